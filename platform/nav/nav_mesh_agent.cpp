/*
 * Steers agents in a straight line over the ground plane, one step per frame. Awake enters the
 * agent in a shared registry whose callback runs Advance in the pre-render phase. SetDestination
 * stores the goal and raises hasPath_; Advance then derives heading, speed and position from it
 * and writes the transform if updatePosition_ is set. Disabling, Warp and ResetPath drop the path
 * and velocity.
 */
#include "platform/engine/phase_registry.h"
#include "platform/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/math/quaternion.h"

namespace Engine {
namespace {
// Agents move after LateUpdate, so scripts see this frame's steering in the next one.
PhaseRegistry<NavMeshAgent>& Agents() {
    // Created on first use and shared by all agents. Registered agents may be disabled, so the
    // callback checks that before stepping.
    static PhaseRegistry<NavMeshAgent> agents(HostPhase::PreRender, [](NavMeshAgent& a) {
        if (a.IsActiveAndEnabled()) a.Advance(Time::DeltaTime());
    });
    return agents;
}
// Removes height, so slopes and height differences affect neither distance nor heading.
Vector3 Flat(Vector3 v) { return Vector3(v.X, 0.0f, v.Z); }
}  // namespace

void NavMeshAgent::ComponentAwake() {
    Agents().Add(*this);
}

void NavMeshAgent::ComponentEnabled() { position_ = Owner().TransformRef().Position(); }

void NavMeshAgent::ComponentDisabled() {
    ResetPath();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsActiveAndEnabled()) return false;
    // With updatePosition_ off, position_ is the agent's own simulated position and must not be
    // overwritten from the transform.
    if (updatePosition_) position_ = Owner().TransformRef().Position();
    destination_ = target;
    hasPath_ = true;
    return true;
}

float NavMeshAgent::RemainingDistance() const {
    if (!hasPath_) return 0.0f;
    return Flat(destination_ - position_).Magnitude();
}

bool NavMeshAgent::Warp(Vector3 position) {
    ResetPath();
    position_ = position;
    // Written even when updatePosition_ is off, so the transform and position_ agree after a warp.
    Owner().TransformRef().Position(position);
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = Vector3::Zero();
}

void NavMeshAgent::Advance(float dt) {
    if (dt <= 0.0f) return;
    Engine::Transform& t = Owner().TransformRef();
    // Picks up moves that other code made to the transform since the last step.
    if (updatePosition_) position_ = t.Position();
    const float remaining = RemainingDistance();
    float current = velocity_.Magnitude();
    // Arriving clears the velocity but keeps hasPath_, so an agent moved away from its goal sets
    // off again. With a stopping distance of zero or more, this also keeps remaining above zero
    // for the division below.
    if (!hasPath_ || remaining <= stoppingDistance_) {
        velocity_ = Vector3::Zero();
        return;
    }
    if (isStopped_) {  // brakes along its current heading
        current = std::max(0.0f, current - acceleration_ * dt);
        velocity_ = current > 0.0f ? velocity_.Normalized() * current : Vector3::Zero();
        position_ += velocity_ * dt;
        if (updatePosition_) t.Position(position_);
        return;
    }
    const Vector3 heading = Flat(destination_ - position_) / remaining;
    float target = speed_;
    // Brake so that the agent comes to rest where it should stop.
    if (autoBraking_ && acceleration_ > 0.0f) target = std::min(target, std::sqrt(2.0f * acceleration_ * std::max(0.0f, remaining - stoppingDistance_)));
    // Speeding up is limited by the acceleration, but a lower target takes effect at once so the
    // braking curve is followed.
    current = current < target ? std::min(target, current + acceleration_ * dt) : target;
    // Capped at the remaining distance so a long frame cannot carry the agent past its goal.
    const float step = std::min(current * dt, remaining);
    position_ += heading * step;
    velocity_ = heading * current;
    if (step >= remaining) {
        // Sets x and z exactly, removing rounding error, and keeps the agent's own height.
        position_ = Vector3(destination_.X, position_.Y, destination_.Z);
        velocity_ = Vector3::Zero();
    }
    if (updatePosition_) t.Position(position_);
    if (updateRotation_ && angularSpeed_ > 0.0f)
        t.Rotation(Quaternion::RotateTowards(t.Rotation(), Quaternion::LookRotation(heading), angularSpeed_ * dt));
}
}  // namespace Engine
