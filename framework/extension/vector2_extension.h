#pragma once
// 2D vector helpers, plus the distance to an infinite line and the turn of a 3D point about a
// pivot. Every operation returns a new value.
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Veko::Extension::Vector2Extension {

// Distance from the point to the infinite line through the two points; the distance to
// linePoint1 when they coincide. The 3D form serves points in space.
float Distance2Line(Engine::Vector2 point, Engine::Vector2 linePoint1, Engine::Vector2 linePoint2);
float Distance2Line(Engine::Vector3 point, Engine::Vector3 linePoint1, Engine::Vector3 linePoint2);

// origin turned by angle degrees about axis through the pivot point.
Engine::Vector3 Rotate(Engine::Vector3 origin, Engine::Vector3 point, Engine::Vector3 axis, float angle);

Engine::Vector2 Flip(Engine::Vector2 vector);
Engine::Vector2 FlipX(Engine::Vector2 vector);
Engine::Vector2 FlipY(Engine::Vector2 vector);

Engine::Vector2 Clamp01(Engine::Vector2 vector);
// Each component clamped to min..max.
Engine::Vector2 Clamp(Engine::Vector2 vector, float min, float max);
// Each component clamped to its own bounds, taken as given (not swapped).
Engine::Vector2 Clamp(Engine::Vector2 vector, Engine::Vector2 min, Engine::Vector2 max);

}  // namespace Veko::Extension::Vector2Extension
