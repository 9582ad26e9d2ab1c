/*
 * Connects a 2D body component to Box2D in the same way as the 3D one: it registers its
 * Body2DState with the shared Physics2DWorld while enabled, and reads and writes the Box2D body
 * when there is one or the stored state when there is not. Angles are degrees on the public side
 * and radians in Box2D, so they are converted at this border. Pose setters change the transform
 * and then call Follow to bring the body along, while the move methods on a registered body only
 * store a target. Forces affect dynamic bodies only.
 */
#include "platform/physics/rigidbody2d.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/math/quaternion.h"
#include "platform/physics/detail/physics2d_world.h"
#include "platform/physics/detail/physics_world.h"

namespace Engine {

namespace {

// Pi / 180: multiplying turns degrees into radians and dividing turns them back, so 180 degrees
// becomes about 3.14159.
constexpr float kDeg2Rad = 0.017453292f;

Detail::Physics2DWorld& World() { return Detail::Physics2DWorld::Get(); }

float NonNegative(float value) {
    // The negated test also catches NaN, which a plain value < 0 would let through.
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        throw ArgumentOutOfRangeException("value", "The value must be 0 or more and finite.");
    }
    return value;
}

}  // namespace

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<Detail::Body2DState>()) { state_->Owner = this; }

// The world must let go of the state before the unique_ptr frees it. This can follow earlier
// Unregister calls, so a repeated call must be harmless.
Rigidbody2D::~Rigidbody2D() { World().Unregister(*state_); }

void Rigidbody2D::ComponentEnabled() { World().Register(*state_); }
void Rigidbody2D::ComponentDisabled() { World().Unregister(*state_); }
void Rigidbody2D::ComponentDestroyed() { World().Unregister(*state_); }

void Rigidbody2D::BodyType(RigidbodyType2D value) {
    bodyType_ = value;
    World().ApplyBodySettings(*state_);
}

void Rigidbody2D::Mass(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw ArgumentOutOfRangeException("value", "The mass must be above 0 and finite.");
    }
    mass_ = value;
    // The flag goes up before ApplyBodySettings, so that call already sees that the mass data is
    // out of date.
    state_->MassDirty = true;
    World().ApplyBodySettings(*state_);
}

void Rigidbody2D::GravityScale(float value) {
    gravityScale_ = Detail::CheckFinite(value, "value");
    World().ApplyBodySettings(*state_);
}

void Rigidbody2D::Drag(float value) {
    drag_ = NonNegative(value);
    World().ApplyBodySettings(*state_);
}

void Rigidbody2D::AngularDrag(float value) {
    angularDrag_ = NonNegative(value);
    World().ApplyBodySettings(*state_);
}

void Rigidbody2D::FreezeRotation(bool value) {
    freezeRotation_ = value;
    state_->MassDirty = true;  // Box2D drops the rotational inertia of a fixed body
    World().ApplyBodySettings(*state_);
}

Vector2 Rigidbody2D::Velocity() const {
    return state_->Body != nullptr ? Detail::FromB2(state_->Body->GetLinearVelocity()) : state_->Velocity;
}

void Rigidbody2D::Velocity(Vector2 value) {
    Detail::CheckFinite(Vector3(value), "value");
    if (state_->Body != nullptr) {
        state_->Body->SetLinearVelocity(Detail::ToB2(value));
    } else {
        state_->Velocity = value;
    }
}

float Rigidbody2D::AngularVelocity() const {
    // The stored AngularVelocity is already in degrees, so only the Box2D value is converted. The
    // setter mirrors this.
    return state_->Body != nullptr ? state_->Body->GetAngularVelocity() / kDeg2Rad : state_->AngularVelocity;
}

void Rigidbody2D::AngularVelocity(float value) {
    Detail::CheckFinite(value, "value");
    if (state_->Body != nullptr) {
        state_->Body->SetAngularVelocity(value * kDeg2Rad);
    } else {
        state_->AngularVelocity = value;
    }
}

Vector2 Rigidbody2D::Position() const {
    if (state_->Body != nullptr) return Detail::FromB2(state_->Body->GetPosition());
    const Vector3 p = Owner().TransformRef().Position();
    return Vector2(p.X, p.Y);
}

float Rigidbody2D::Rotation() const {
    const float radians = state_->Body != nullptr ? state_->Body->GetAngle()
                                                  : Detail::Physics2DWorld::FrameOf(Owner().TransformRef()).q.GetAngle();
    return radians / kDeg2Rad;
}

void Rigidbody2D::Position(Vector2 value) {
    Detail::CheckFinite(Vector3(value), "value");
    Engine::Transform& t = Owner().TransformRef();
    // The depth z is kept, since the 2D body knows only x and y.
    t.Position(Vector3(value.X, value.Y, t.Position().Z));
    Follow(t);
}

void Rigidbody2D::Rotation(float value) {
    Detail::CheckFinite(value, "value");
    Engine::Transform& t = Owner().TransformRef();
    const float current = Detail::Physics2DWorld::FrameOf(t).q.GetAngle() / kDeg2Rad;
    // Only the difference is applied, as a turn about the world z axis, so any tilt about other
    // axes is kept. Going from 30 to 90 degrees puts a turn of 60 in front of the present
    // rotation.
    t.Rotation(Quaternion::AngleAxis(value - current, Vector3::Forward()) * t.Rotation());
    Follow(t);
}

// Call this after the transform has changed, because the frame is read from it. The pushed values
// then record the pose the body was given and must match the teleport.
void Rigidbody2D::Follow(const Engine::Transform& t) {
    Detail::Body2DState& b = *state_;
    const b2Transform frame = Detail::Physics2DWorld::FrameOf(t);
    World().Teleport(b, frame.p, frame.q.GetAngle());
    b.PushedPosition = frame.p;
    b.PushedAngle = frame.q.GetAngle();
}

void Rigidbody2D::MovePosition(Vector2 position) {
    Detail::CheckFinite(Vector3(position), "position");
    if (!state_->Registered) {
        Engine::Transform& t = Owner().TransformRef();
        t.Position(Vector3(position.X, position.Y, t.Position().Z));
        return;
    }
    state_->HasMovePosition = true;
    state_->MovePosition = Detail::ToB2(position);
    // The target is a whole pose, so the half that was not asked for is filled with the present
    // angle. A rotation already requested by MoveRotation is left alone, which lets the two calls
    // come in either order.
    if (!state_->HasMoveRotation) state_->MoveRotation = Rotation() * kDeg2Rad;
}

void Rigidbody2D::MoveRotation(float angle) {
    Detail::CheckFinite(angle, "angle");
    if (!state_->Registered) {
        Rotation(angle);
        return;
    }
    state_->HasMoveRotation = true;
    state_->MoveRotation = angle * kDeg2Rad;
    // Mirrors MovePosition: the present position completes the target unless a move is already
    // waiting.
    if (!state_->HasMovePosition) state_->MovePosition = Detail::ToB2(Position());
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    Detail::CheckFinite(Vector3(force), "force");
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    Detail::Body2DState& b = *state_;
    if (b.Body == nullptr) {
        if (mode == ForceMode2D::Force) b.PendingForce += force;
        else b.Velocity += force / mass_;
        return;
    }
    if (mode == ForceMode2D::Force) {
        // The last argument wakes a sleeping body, which would otherwise ignore the force.
        b.Body->ApplyForceToCenter(Detail::ToB2(force), true);
    } else {
        b.Body->ApplyLinearImpulseToCenter(Detail::ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    Detail::CheckFinite(Vector3(force), "force");
    Detail::CheckFinite(Vector3(position), "position");
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    Detail::Body2DState& b = *state_;
    if (b.Body == nullptr) {
        // With no body there is nothing to measure an arm from, so the push counts as central and
        // adds no turn.
        AddForce(force, mode);
        return;
    }
    if (mode == ForceMode2D::Force) {
        b.Body->ApplyForce(Detail::ToB2(force), Detail::ToB2(position), true);
    } else {
        b.Body->ApplyLinearImpulse(Detail::ToB2(force), Detail::ToB2(position), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    Detail::CheckFinite(torque, "torque");
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    Detail::Body2DState& b = *state_;
    if (b.Body == nullptr) {
        // Only a lasting torque can wait. An angular impulse would need the rotational inertia,
        // which comes with the body, so it is dropped.
        if (mode == ForceMode2D::Force) b.PendingTorque += torque;
        return;
    }
    if (mode == ForceMode2D::Force) {
        b.Body->ApplyTorque(torque, true);
    } else {
        b.Body->ApplyAngularImpulse(torque, true);
    }
}

void Rigidbody2D::Sleep() {
    state_->WantSleep = true;
    // Box2D also clears the velocities and gathered forces of a body put to sleep this way.
    if (state_->Body != nullptr) state_->Body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    state_->WantSleep = false;
    if (state_->Body != nullptr) state_->Body->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    return state_->Body != nullptr ? !state_->Body->IsAwake() : state_->WantSleep;
}

}  // namespace Engine
