#pragma once
// A 3D rigid body. Its shape is the compound of the enabled colliders on its object and on
// descendants that have no body of their own. It is simulated while its object is active in a
// loaded scene; until then (and in between) its settings are kept and applied when it joins.
//
// Each physics step the body's transform is read first (a transform moved by code teleports a
// dynamic body and drives a kinematic one, which pushes what it meets) and a dynamic body writes
// its pose back after the step.
#include <memory>

#include "platform/engine/component.h"
#include "platform/math/quaternion.h"
#include "platform/physics/physics_types.h"

namespace Engine {

namespace Detail {
struct BodyState;
class PhysicsWorld;
}

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Positive and finite, or ArgumentOutOfRangeException.
    float Mass() const noexcept { return mass_; }
    void Mass(float value);
    // Linear and angular drag: 0 or more and finite, or ArgumentOutOfRangeException.
    float Drag() const noexcept { return drag_; }
    void Drag(float value);
    float AngularDrag() const noexcept { return angularDrag_; }
    void AngularDrag(float value);
    bool UseGravity() const noexcept { return useGravity_; }
    void UseGravity(bool value);
    // A kinematic body ignores forces and gravity; it moves only when its pose is set.
    bool IsKinematic() const noexcept { return isKinematic_; }
    void IsKinematic(bool value);
    RigidbodyConstraints Constraints() const noexcept { return constraints_; }
    void Constraints(RigidbodyConstraints value);
    bool FreezeRotation() const noexcept { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
    void FreezeRotation(bool value);
    Engine::CollisionDetectionMode CollisionDetectionMode() const noexcept { return detection_; }
    void CollisionDetectionMode(Engine::CollisionDetectionMode value);
    RigidbodyInterpolation Interpolation() const noexcept { return interpolation_; }
    void Interpolation(RigidbodyInterpolation value) { interpolation_ = value; }
    // Mass-normalised kinetic energy below which the body may fall asleep (0 or more).
    float SleepThreshold() const noexcept { return sleepThreshold_; }
    void SleepThreshold(float value);

    // World-space linear velocity (units per second) and angular velocity (radians per second).
    Vector3 Velocity() const;
    void Velocity(Vector3 value);
    Vector3 AngularVelocity() const;
    void AngularVelocity(Vector3 value);

    // World pose of the body (the transform's pose between steps). Setting it teleports the body
    // and its transform.
    Vector3 Position() const;
    void Position(Vector3 value);
    Quaternion Rotation() const;
    void Rotation(Quaternion value);
    // Moves the body to the pose at the next step: a kinematic body travels there (pushing what
    // it meets), a dynamic one is placed there.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Centre of mass relative to the transform's origin, in the body's rotated frame (world
    // units). Computed from the colliders until set.
    Vector3 CenterOfMass() const;
    void CenterOfMass(Vector3 value);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;

    // Forces are ignored by kinematic bodies. Force and Acceleration act over the next step;
    // Impulse and VelocityChange change the velocity at once.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce(Vector3(x, y, z), mode); }
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddTorque(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddTorque(Vector3(x, y, z), mode); }
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // A push away from explosionPosition, fading linearly to nothing at explosionRadius (a radius
    // of 0 or less: no fading, any distance). upwardsModifier lowers the apparent centre of the
    // explosion, lifting the push.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    // Velocity of the body at a world point.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // A sleeping body is not simulated until something wakes it (a contact, a force, a move).
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    Detail::BodyState& State() const noexcept { return *state_; }

protected:
    void ComponentEnabled() override;
    void ComponentDisabled() override;
    void ComponentDestroyed() override;

private:
    friend class Detail::PhysicsWorld;
    void ApplyForce(Vector3 force, Vector3 at, bool atPoint, ForceMode mode);

    std::unique_ptr<Detail::BodyState> state_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float sleepThreshold_ = 0.005f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    Engine::CollisionDetectionMode detection_ = Engine::CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
};

}  // namespace Engine
