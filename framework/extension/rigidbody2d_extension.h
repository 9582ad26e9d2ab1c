#pragma once
// 2D rigid-body helpers (the tween library's class of the same short name is unrelated):
// per-component access to position and velocity. Setters read the value once, replace one
// component and write it back once; adders add to one component. A missing or destroyed body
// is the null-reference error; operations giving a body return the one they were given.
#include "platform/engine/ref.h"
#include "platform/physics/rigidbody2d.h"

namespace Veko::Extension::Rigidbody2DExtension {

using Body = Engine::Ref<Engine::Rigidbody2D>;

Body SetPositionX(const Body& rigidbody, float x);
Body SetPositionY(const Body& rigidbody, float y);
float GetPositionX(const Body& rigidbody);
float GetPositionY(const Body& rigidbody);

Body SetVelocityX(const Body& rigidbody, float x);
Body SetVelocityY(const Body& rigidbody, float y);
float GetVelocityX(const Body& rigidbody);
float GetVelocityY(const Body& rigidbody);
Body AddVelocityX(const Body& rigidbody, float x);
Body AddVelocityY(const Body& rigidbody, float y);

}  // namespace Veko::Extension::Rigidbody2DExtension
