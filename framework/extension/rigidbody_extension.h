#pragma once
// 3D rigid-body helpers (the extension library's own; the tween library's class of the same
// short name is unrelated): stopping a body, and per-component access to its pose and motion.
// Setters read the value once, replace one component and write it back once; adders add to one
// component. Pose writes move the body straight there. A missing or destroyed body is the
// null-reference error; operations giving a body return the one they were given.
#include "platform/engine/ref.h"
#include "platform/physics/rigidbody.h"

namespace Veko::Extension::RigidbodyExtension {

using Body = Engine::Ref<Engine::Rigidbody>;

// Velocity, then angular velocity, set to zero.
Body ClearMomentum(const Body& rigidbody);

Body SetPositionX(const Body& rigidbody, float x);
Body SetPositionY(const Body& rigidbody, float y);
Body SetPositionZ(const Body& rigidbody, float z);
float GetPositionX(const Body& rigidbody);
float GetPositionY(const Body& rigidbody);
float GetPositionZ(const Body& rigidbody);

// The quaternion is written back as it is, not normalised.
Body SetRotationX(const Body& rigidbody, float x);
Body SetRotationY(const Body& rigidbody, float y);
Body SetRotationZ(const Body& rigidbody, float z);
Body SetRotationW(const Body& rigidbody, float w);
float GetRotationX(const Body& rigidbody);
float GetRotationY(const Body& rigidbody);
float GetRotationZ(const Body& rigidbody);
float GetRotationW(const Body& rigidbody);

// Degrees: the current rotation's euler angles with one replaced, turned back into a rotation.
Body SetEulerAnglesX(const Body& rigidbody, float x);
Body SetEulerAnglesY(const Body& rigidbody, float y);
Body SetEulerAnglesZ(const Body& rigidbody, float z);
float GetEulerAnglesX(const Body& rigidbody);
float GetEulerAnglesY(const Body& rigidbody);
float GetEulerAnglesZ(const Body& rigidbody);

Body SetVelocityX(const Body& rigidbody, float x);
Body SetVelocityY(const Body& rigidbody, float y);
Body SetVelocityZ(const Body& rigidbody, float z);
float GetVelocityX(const Body& rigidbody);
float GetVelocityY(const Body& rigidbody);
float GetVelocityZ(const Body& rigidbody);
Body AddVelocityX(const Body& rigidbody, float x);
Body AddVelocityY(const Body& rigidbody, float y);
Body AddVelocityZ(const Body& rigidbody, float z);

Body SetAngularVelocityX(const Body& rigidbody, float x);
Body SetAngularVelocityY(const Body& rigidbody, float y);
Body SetAngularVelocityZ(const Body& rigidbody, float z);
float GetAngularVelocityX(const Body& rigidbody);
float GetAngularVelocityY(const Body& rigidbody);
float GetAngularVelocityZ(const Body& rigidbody);
Body AddAngularVelocityX(const Body& rigidbody, float x);
Body AddAngularVelocityY(const Body& rigidbody, float y);
Body AddAngularVelocityZ(const Body& rigidbody, float z);

}  // namespace Veko::Extension::RigidbodyExtension
