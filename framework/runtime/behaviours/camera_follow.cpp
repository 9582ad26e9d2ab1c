/*
 * Every engine callback leads to the same follow step, and UpdateMode lets just one of them
 * through, with the delta time that belongs to it. The step moves the object first and turns it
 * second, so a look-at goal is measured from the new position. Both halves work out a full result
 * and then put the old value back on the axes that are switched off.
 */
#include "framework/runtime/behaviours/camera_follow.h"

#include "platform/engine/time.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

namespace Veko::Behaviours {

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
Vector3 KeepAxes(Vector3 next, Vector3 current, bool x, bool y, bool z) {
    if (!x) next.X = current.X;
    if (!y) next.Y = current.Y;
    if (!z) next.Z = current.Z;
    return next;
}
}  // namespace

void CameraFollow::UpdateInternal(float deltaTime) {
    if (!Target) return;
    Engine::Transform& self = *Transform();

    // The offset is added in world axes, so it does not swing round when the target turns.
    const Vector3 desired = Target->Position() + Position;
    const Vector3 here = self.Position();
    // The modes read MoveSpeed differently. With speed 5 and a step of 0.02 s, Lerp covers 10
    // percent of the remaining distance, while MoveTowards covers a fixed 0.1 units.
    const Vector3 moved = MoveInterpolationMode == InterpolationType::Lerp
                              ? Vector3::Lerp(here, desired, Mathf::Clamp01(MoveSpeed * deltaTime))
                              : Vector3::MoveTowards(here, desired, MoveSpeed * deltaTime);
    self.Position(KeepAxes(moved, here, EnablePosX, EnablePosY, EnablePosZ));

    // In Normal mode Rotation is itself the goal; the other modes add it to the angles they derive
    // from the target.
    Vector3 goal = Rotation;
    switch (RotateMode) {
        case RotateType::Normal: break;
        case RotateType::LookAtTarget:
            goal = Quaternion::LookRotation(Target->Position() - self.Position()).EulerAngles() + Rotation;
            break;
        case RotateType::KeepTargetForward: goal = Target->EulerAngles() + Rotation; break;
    }
    const Vector3 angles = self.EulerAngles();
    // Lerp blends quaternions, while MoveTowards treats the angles as plain numbers: from 350 to a
    // goal of 10 it goes down through 340 degrees rather than up through 20.
    const Vector3 turned = RotateInterpolationMode == InterpolationType::Lerp
                               ? Quaternion::Lerp(self.Rotation(), Quaternion::Euler(goal), Mathf::Clamp01(RotateSpeed * deltaTime)).EulerAngles()
                               : Vector3::MoveTowards(angles, goal, RotateSpeed * deltaTime);  // no wrapping of angles
    self.EulerAngles(KeepAxes(turned, angles, EnableRotX, EnableRotY, EnableRotZ));
}

void CameraFollow::OnValidate() {
    // With a delta time of 1, a Lerp speed of 1 or more lands on the goal at once, and 0.5 goes
    // halfway.
    if (Target) UpdateInternal(1.0f);
}

void CameraFollow::Update() {
    if (UpdateMode == UpdateType::Frame) UpdateInternal(Engine::Time::DeltaTime());
}
void CameraFollow::LateUpdate() {
    if (UpdateMode == UpdateType::LateFrame) UpdateInternal(Engine::Time::DeltaTime());
}
void CameraFollow::FixedUpdate() {
    if (UpdateMode == UpdateType::PhysicsStep) UpdateInternal(Engine::Time::FixedDeltaTime());
}

}  // namespace Veko::Behaviours
