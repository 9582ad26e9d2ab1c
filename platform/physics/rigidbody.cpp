/*
 * Connects a 3D body component to Bullet: it holds the settings, checks new values and passes
 * changes to the shared PhysicsWorld. Enabling registers the BodyState with that world; disabling
 * or destroying takes it out. Velocity and force calls act on the Bullet body when there is one
 * and otherwise on values stored in the state. Some changes go to the world at once through
 * ApplyBodySettings or TeleportBody, while others only set Dirty or a HasMove flag for the world
 * to act on later. Pose setters write the transform first and then the body, so both hold the same
 * pose.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/physics/detail/physics_world.h"

namespace Engine {

namespace {

Detail::PhysicsWorld& World() { return Detail::PhysicsWorld::Get(); }

float NonNegative(float value, const char* name) {
    // The negated comparison also rejects NaN, for which every ordered comparison is false;
    // isfinite then stops positive infinity.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw ArgumentOutOfRangeException(name, "The value must be 0 or more and finite.");
    }
    return value;
}

// The world inertia tensor times v (torque for an angular acceleration v).
btVector3 InertiaTimes(const btRigidBody& body, const btVector3& v) {
    // Bullet keeps the inverse tensor, so it is inverted back to get the inertia. With a
    // determinant of 0 there is no inverse to take, and the result is no torque.
    const btMatrix3x3& inv = body.getInvInertiaTensorWorld();
    if (inv.determinant() == 0.0f) return btVector3(0, 0, 0);
    return inv.inverse() * v;
}

}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<Detail::BodyState>()) { state_->Owner = this; }

// Unregister must run before state_ is freed, or the world could be left with a pointer to dead
// memory. ComponentDisabled and ComponentDestroyed may have called it already, so it has to accept
// a body that is no longer registered.
Rigidbody::~Rigidbody() { World().Unregister(*state_); }

void Rigidbody::ComponentEnabled() { World().Register(*state_); }
void Rigidbody::ComponentDisabled() { World().Unregister(*state_); }
void Rigidbody::ComponentDestroyed() { World().Unregister(*state_); }

void Rigidbody::Mass(float value) {
    // 0 is refused too, because ApplyForce divides by the mass.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw ArgumentOutOfRangeException("value", "The mass must be above 0 and finite.");
    }
    mass_ = value;
    World().ApplyBodySettings(*state_);
}

void Rigidbody::Drag(float value) { drag_ = NonNegative(value, "value"); }
void Rigidbody::AngularDrag(float value) { angularDrag_ = NonNegative(value, "value"); }

void Rigidbody::UseGravity(bool value) {
    useGravity_ = value;
    World().ApplyBodySettings(*state_);
}

void Rigidbody::IsKinematic(bool value) {
    // Setting the same value again must not mark the body dirty, as that would re-add it for
    // nothing.
    if (value == isKinematic_) return;
    isKinematic_ = value;
    state_->Dirty = true;  // re-added to the world as the other kind
}

void Rigidbody::Constraints(RigidbodyConstraints value) {
    constraints_ = value;
    World().ApplyBodySettings(*state_);
}

void Rigidbody::FreezeRotation(bool value) {
    const int32_t rotation = int32_t(RigidbodyConstraints::FreezeRotation);
    // Only the rotation bits are set or cleared, so frozen position axes stay frozen. Going
    // through Constraints passes the result on to the world.
    Constraints(RigidbodyConstraints(value ? (int32_t(constraints_) | rotation) : (int32_t(constraints_) & ~rotation)));
}

void Rigidbody::CollisionDetectionMode(Engine::CollisionDetectionMode value) {
    detection_ = value;
    World().ApplyBodySettings(*state_);
}

void Rigidbody::SleepThreshold(float value) {
    sleepThreshold_ = NonNegative(value, "value");
    World().ApplyBodySettings(*state_);
}

Vector3 Rigidbody::Velocity() const {
    return state_->Body ? Detail::FromBt(state_->Body->getLinearVelocity()) : state_->Velocity;
}

void Rigidbody::Velocity(Vector3 value) {
    Detail::CheckFinite(value, "value");
    if (state_->Body) {
        state_->Body->setLinearVelocity(Detail::ToBt(value));
        // Setting a velocity in Bullet does not wake a sleeping body, so a non-zero one calls
        // WakeUp. A zero velocity leaves a sleeping body asleep.
        if (!isKinematic_ && !value.Equals(Vector3())) WakeUp();
    } else {
        state_->Velocity = value;
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return state_->Body ? Detail::FromBt(state_->Body->getAngularVelocity()) : state_->AngularVelocity;
}

void Rigidbody::AngularVelocity(Vector3 value) {
    Detail::CheckFinite(value, "value");
    if (state_->Body) {
        state_->Body->setAngularVelocity(Detail::ToBt(value));
        if (!isKinematic_ && !value.Equals(Vector3())) WakeUp();
    } else {
        state_->AngularVelocity = value;
    }
}

Vector3 Rigidbody::Position() const {
    const Detail::BodyState& b = *state_;
    if (!b.InWorld) return Owner().TransformRef().Position();
    const btTransform& w = b.Body->getWorldTransform();
    // Bullet places a body by its centre of mass, so the rotated offset Com is taken off to get
    // back to the transform's origin. With no rotation, a Bullet origin of (0, 5, 0) and a Com of
    // (0, 1, 0) give (0, 4, 0).
    return Detail::FromBt(w.getOrigin()) - Detail::FromBt(w.getRotation()) * b.Com;
}

Quaternion Rigidbody::Rotation() const {
    if (!state_->InWorld) return Owner().TransformRef().Rotation();
    return Detail::FromBt(state_->Body->getWorldTransform().getRotation());
}

void Rigidbody::Position(Vector3 value) {
    Detail::CheckFinite(value, "value");
    Engine::Transform& t = Owner().TransformRef();
    t.Position(value);
    Detail::BodyState& b = *state_;
    // The pose is read back from the transform, so body and transform agree on what was really
    // stored. PushedPos and PushedRot record it as already handed over; keep them in step with
    // each teleport.
    World().TeleportBody(b, t.Position(), t.Rotation());
    b.PushedPos = t.Position();
    b.PushedRot = t.Rotation();
}

void Rigidbody::Rotation(Quaternion value) {
    Detail::CheckFinite(value, "value");
    Engine::Transform& t = Owner().TransformRef();
    t.Rotation(value);
    Detail::BodyState& b = *state_;
    World().TeleportBody(b, t.Position(), t.Rotation());
    b.PushedPos = t.Position();
    b.PushedRot = t.Rotation();
}

void Rigidbody::MovePosition(Vector3 position) {
    Detail::CheckFinite(position, "position");
    // An unregistered body has no step to wait for, so the transform moves at once. Otherwise only
    // the target is stored, and a later call before the step replaces it.
    if (!state_->Registered) {
        Owner().TransformRef().Position(position);
        return;
    }
    state_->HasMovePosition = true;
    state_->MovePosition = position;
    state_->WantSleep = false;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    Detail::CheckFinite(rotation, "rotation");
    if (!state_->Registered) {
        Owner().TransformRef().Rotation(rotation);
        return;
    }
    state_->HasMoveRotation = true;
    state_->MoveRotation = rotation.Normalized();
    state_->WantSleep = false;
}

// A centre set by the user is returned straight away, even while Dirty is still waiting to be
// handled.
Vector3 Rigidbody::CenterOfMass() const { return state_->ComSet ? state_->ComUser : state_->Com; }

void Rigidbody::CenterOfMass(Vector3 value) {
    state_->ComUser = Detail::CheckFinite(value, "value");
    state_->ComSet = true;
    state_->Dirty = true;
}

void Rigidbody::ResetCenterOfMass() {
    state_->ComSet = false;
    state_->Dirty = true;
}

Vector3 Rigidbody::WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }

void Rigidbody::ApplyForce(Vector3 force, Vector3 at, bool atPoint, ForceMode mode) {
    Detail::CheckFinite(force, "force");
    if (isKinematic_) return;
    Detail::BodyState& b = *state_;
    // The arm runs from the centre of mass to the point of attack and is zero for a central force,
    // which therefore causes no turning.
    const Vector3 arm = atPoint ? at - WorldCenterOfMass() : Vector3();
    const bool continuous = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // The two modes that ignore mass are turned into a plain force or impulse. With mass 2, an
    // acceleration of 3 becomes a force of 6, and a velocity change of 3 becomes an impulse of 6,
    // which divided by the mass gives 3 again.
    const Vector3 scaled = (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? force * mass_ : force;
    // Without a body, lasting forces add up in the state together with their torque, while
    // impulses go straight into the stored linear velocity.
    if (!b.Body) {
        if (continuous) {
            b.PendingForce += scaled;
            b.PendingTorque += Vector3::Cross(arm, scaled);
        } else {
            b.Velocity += scaled / mass_;
        }
        return;
    }
    if (continuous) {
        b.Body->applyForce(Detail::ToBt(scaled), Detail::ToBt(arm));
    } else {
        b.Body->applyImpulse(Detail::ToBt(scaled), Detail::ToBt(arm));
    }
    // Bullet's apply calls do not wake the body, so a sleeping one would not react without this.
    WakeUp();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { ApplyForce(force, Vector3(), false, mode); }

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { ApplyForce(Rotation() * force, Vector3(), false, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    ApplyForce(force, Detail::CheckFinite(position, "position"), true, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    Detail::CheckFinite(torque, "torque");
    if (isKinematic_) return;
    Detail::BodyState& b = *state_;
    if (!b.Body) {
        // Only plain torques wait for the body; the others need its inertia.
        if (mode == ForceMode::Force) b.PendingTorque += torque;
        return;
    }
    const btVector3 t = Detail::ToBt(torque);
    switch (mode) {
        case ForceMode::Force: b.Body->applyTorque(t); break;
        // The wanted angular acceleration is multiplied by the inertia, so the body's shape and
        // mass cancel out.
        case ForceMode::Acceleration: b.Body->applyTorque(InertiaTimes(*b.Body, t)); break;
        case ForceMode::Impulse: b.Body->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            // The angular factor is 0 on locked axes. This line bypasses Bullet's torque calls, so
            // it has to apply the factor itself.
            b.Body->setAngularVelocity(b.Body->getAngularVelocity() + t * b.Body->getAngularFactor());
            break;
    }
    WakeUp();
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    Detail::CheckFinite(explosionForce, "explosionForce");
    Detail::CheckFinite(explosionPosition, "explosionPosition");
    Detail::CheckFinite(explosionRadius, "explosionRadius");
    Detail::CheckFinite(upwardsModifier, "upwardsModifier");
    const Vector3 center = WorldCenterOfMass();
    const float distance = Vector3::Distance(center, explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // At distance 4 with radius 10 the push keeps 1 - 4 / 10 = 0.6 of its strength. The distance
    // is measured from the real explosion position; the lowered point below only affects the
    // direction.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    const Vector3 from = explosionPosition - Vector3::Up() * upwardsModifier;
    const Vector3 direction = (center - from).Normalized();
    // A body centred on the lowered point has no direction to be pushed in, so it gets no force.
    if (direction.Equals(Vector3())) return;
    ApplyForce(direction * (explosionForce * falloff), Vector3(), false, mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // The turning part is the cross product of angular velocity and arm: (0, 2, 0) with an arm of
    // (1, 0, 0) adds (0, 0, -2).
    return Velocity() + Vector3::Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void Rigidbody::Sleep() {
    Detail::BodyState& b = *state_;
    b.WantSleep = true;
    if (!b.Body) {
        b.Velocity = b.AngularVelocity = Vector3();
        return;
    }
    b.Body->setLinearVelocity(btVector3(0, 0, 0));
    b.Body->setAngularVelocity(btVector3(0, 0, 0));
    // A kinematic body is not put into Bullet's sleeping state; for it WantSleep alone records the
    // request, and IsSleeping reads that flag.
    if (!isKinematic_) b.Body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    Detail::BodyState& b = *state_;
    b.WantSleep = false;
    if (b.Body && !isKinematic_) {
        // The state is forced only when the body sleeps, so other activation states are not
        // overwritten. The activate call also restarts the timer that leads to sleep.
        if (b.Body->getActivationState() == ISLAND_SLEEPING) b.Body->forceActivationState(ACTIVE_TAG);
        b.Body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    const Detail::BodyState& b = *state_;
    if (!b.Body || isKinematic_) return b.WantSleep;
    return b.Body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
