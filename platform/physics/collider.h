#pragma once
// Base of the 3D colliders. A collider takes part in the simulation while it is enabled and its
// object is active in a loaded scene. It belongs to the rigid body on its own object or on the
// nearest ancestor that has one (the body's shape is the compound of all its colliders); a
// collider without such a body is static. The transform's scale applies to the shape.
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/bounds.h"
#include "platform/physics/physics_types.h"

namespace Engine {

class Rigidbody;

namespace Detail {
struct ColliderState;
class PhysicsWorld;

// What a collider class describes, in its own (unscaled) local space.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Hull };
    Kind Type = Kind::Box;
    Vector3 Center;
    Vector3 Size{1, 1, 1};  // box: full size; hull without points: the box of the mesh bounds
    float Radius = 0.5f;
    float Height = 2.0f;
    int32_t Direction = 1;  // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* Points = nullptr;  // hull points (empty or null: use the box)
};
}  // namespace Detail

class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTrigger*) and takes no part in contacts.
    bool IsTrigger() const noexcept { return isTrigger_; }
    void IsTrigger(bool value);

    // The body this collider belongs to; empty for a static collider or while not simulated.
    Ref<Engine::Rigidbody> AttachedRigidbody() const;
    // World-space box around the collider, from its current transform; zero while the collider
    // is disabled or its object inactive.
    Engine::Bounds Bounds() const;
    // The point of the collider nearest to position (position itself when inside), from the
    // current transform. The position itself while the collider is disabled or inactive.
    Vector3 ClosestPoint(Vector3 position) const;
    Vector3 ClosestPointOnBounds(Vector3 position) const;
    // Casts a ray against this collider only.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    // The shape this class describes (physics internals).
    virtual Detail::ColliderShape Shape() const = 0;
    Detail::ColliderState& State() const noexcept { return *state_; }

protected:
    Collider();
    // Subclasses call this from every setter that changes the shape.
    void ShapeChanged();

    void ComponentEnabled() override;
    void ComponentDisabled() override;
    void ComponentDestroyed() override;

private:
    std::unique_ptr<Detail::ColliderState> state_;
    bool isTrigger_ = false;
};

}  // namespace Engine
