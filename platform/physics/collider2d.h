#pragma once
// Base of the 2D colliders. As in 3D: simulated while enabled and active, part of the body on its
// object or nearest ancestor, static without one; the transform's scale applies.
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/bounds.h"
#include "platform/physics/physics2d_types.h"

namespace Engine {

namespace Detail {
struct Collider2DState;

// What a 2D collider class describes, in its own (unscaled) local space, offset included.
struct Collider2DShape {
    enum class Kind { Box, Circle, Polygon, Edge };
    Kind Type = Kind::Box;
    Vector2 Offset;
    Vector2 Size{1, 1};
    float Radius = 0.5f;
    const std::vector<std::vector<Vector2>>* Paths = nullptr;  // polygon paths
    const std::vector<Vector2>* Points = nullptr;              // edge chain
};
}  // namespace Detail

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool IsTrigger() const noexcept { return isTrigger_; }
    void IsTrigger(bool value) { isTrigger_ = value; }
    Vector2 Offset() const noexcept { return offset_; }
    // Non-finite values are refused with ArgumentOutOfRangeException.
    void Offset(Vector2 value);

    Ref<Engine::Rigidbody2D> AttachedRigidbody() const;
    // World-space box (z from the transform, zero depth); zero while not simulated.
    Engine::Bounds Bounds() const;
    // Whether the world point lies inside the collider (false while not simulated).
    bool OverlapPoint(Vector2 point) const;

    virtual Detail::Collider2DShape Shape() const = 0;
    Detail::Collider2DState& State() const noexcept { return *state_; }

protected:
    Collider2D();
    void ShapeChanged();
    void ComponentEnabled() override;
    void ComponentDisabled() override;
    void ComponentDestroyed() override;
    Detail::Collider2DShape BaseShape(Detail::Collider2DShape::Kind kind) const;

private:
    std::unique_ptr<Detail::Collider2DState> state_;
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace Engine
