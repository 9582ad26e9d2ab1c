#pragma once
// A 2D rigid body in the x-y plane of its transform; as in 3D, its shape is the union of the
// enabled colliders on its object and on descendants without a body of their own, transforms
// moved by code are pushed before each step and dynamic bodies write their pose back after it.
#include <memory>

#include "platform/engine/component.h"
#include "platform/physics/physics2d_types.h"

namespace Engine {

namespace Detail {
struct Body2DState;
}

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const noexcept { return bodyType_; }
    void BodyType(RigidbodyType2D value);
    bool IsKinematic() const noexcept { return bodyType_ == RigidbodyType2D::Kinematic; }
    void IsKinematic(bool value) { BodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // Positive and finite, or ArgumentOutOfRangeException.
    float Mass() const noexcept { return mass_; }
    void Mass(float value);
    // Finite, or ArgumentOutOfRangeException.
    float GravityScale() const noexcept { return gravityScale_; }
    void GravityScale(float value);
    // 0 or more and finite, or ArgumentOutOfRangeException.
    float Drag() const noexcept { return drag_; }
    void Drag(float value);
    float AngularDrag() const noexcept { return angularDrag_; }
    void AngularDrag(float value);
    bool FreezeRotation() const noexcept { return freezeRotation_; }
    void FreezeRotation(bool value);

    // Units per second; angular velocity in degrees per second.
    Vector2 Velocity() const;
    void Velocity(Vector2 value);
    float AngularVelocity() const;
    void AngularVelocity(float value);
    // World position (x, y) and rotation (degrees about z); setting them teleports body and transform.
    Vector2 Position() const;
    void Position(Vector2 value);
    float Rotation() const;
    void Rotation(float value);
    // Moves to the pose at the next step: a kinematic body travels there, a dynamic one is placed.
    void MovePosition(Vector2 position);
    void MoveRotation(float angle);

    // Ignored by kinematic and static bodies.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    Detail::Body2DState& State() const noexcept { return *state_; }

protected:
    void ComponentEnabled() override;
    void ComponentDisabled() override;
    void ComponentDestroyed() override;

private:
    // Teleports the body to its transform's pose.
    void Follow(const Engine::Transform& t);

    std::unique_ptr<Detail::Body2DState> state_;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
};

}  // namespace Engine
