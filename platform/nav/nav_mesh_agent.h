#pragma once
// A navigation agent without a navigation mesh: its path is the straight line on the ground plane
// (x and z; the height stays) from where it stands to its destination, found at once (a path is
// never pending). Each frame it speeds up by Acceleration up to Speed, brakes so that it comes to
// rest at the destination (AutoBraking), turns towards its heading at AngularSpeed, and stops once
// the remaining distance is at most StoppingDistance.
#include "platform/engine/behaviour.h"
#include "platform/math/vector3.h"

namespace Engine {
class NavMeshAgent : public Behaviour {
public:
    Vector3 Destination() const noexcept { return destination_; }
    void Destination(Vector3 value) { SetDestination(value); }
    // False (nothing changes) when the agent is disabled or inactive.
    bool SetDestination(Vector3 target);
    float Speed() const noexcept { return speed_; }
    void Speed(float value) noexcept { speed_ = value < 0.0f ? 0.0f : value; }
    // Degrees per second.
    float AngularSpeed() const noexcept { return angularSpeed_; }
    void AngularSpeed(float value) noexcept { angularSpeed_ = value; }
    float Acceleration() const noexcept { return acceleration_; }
    void Acceleration(float value) noexcept { acceleration_ = value < 0.0f ? 0.0f : value; }
    float StoppingDistance() const noexcept { return stoppingDistance_; }
    void StoppingDistance(float value) noexcept { stoppingDistance_ = value; }
    bool AutoBraking() const noexcept { return autoBraking_; }
    void AutoBraking(bool value) noexcept { autoBraking_ = value; }
    bool UpdatePosition() const noexcept { return updatePosition_; }
    void UpdatePosition(bool value) noexcept { updatePosition_ = value; }
    bool UpdateRotation() const noexcept { return updateRotation_; }
    void UpdateRotation(bool value) noexcept { updateRotation_ = value; }
    // While set the agent brakes and holds its path.
    bool IsStopped() const noexcept { return isStopped_; }
    void IsStopped(bool value) noexcept { isStopped_ = value; }

    // Ground distance left along the path; 0 without a path.
    float RemainingDistance() const;
    bool HasPath() const noexcept { return hasPath_; }
    bool PathPending() const noexcept { return false; }
    Vector3 Velocity() const noexcept { return velocity_; }
    void Velocity(Vector3 value) noexcept { velocity_ = value; }
    // Where the agent stands (its transform's position when UpdatePosition).
    Vector3 NextPosition() const noexcept { return position_; }

    // Moves the agent there at once, dropping its path and speed.
    bool Warp(Vector3 position);
    void ResetPath();

    // Engine access: one step of dt seconds.
    void Advance(float dt);

protected:
    void ComponentAwake() override;
    void ComponentEnabled() override;
    void ComponentDisabled() override;

private:
    Vector3 destination_;
    Vector3 position_;
    Vector3 velocity_;
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool isStopped_ = false;
    bool hasPath_ = false;
};
}  // namespace Engine
