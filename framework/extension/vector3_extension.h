#pragma once
// 3D vector helpers, plus the distance to a segment. Every operation returns a new value.
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Veko::Extension::Vector3Extension {

float Distance2Point(Engine::Vector3 vector, Engine::Vector3 point);

// Distance from the point to the segment between the two points, from the triangle's sides:
// 0 when the point is (nearly) an end point, the distance to the nearer end beyond either end,
// else the height over the segment. The 3D form serves points in space.
float Distance2Line(Engine::Vector2 point, Engine::Vector2 linePoint1, Engine::Vector2 linePoint2);
float Distance2Line(Engine::Vector3 point, Engine::Vector3 linePoint1, Engine::Vector3 linePoint2);

Engine::Vector3 Clamp01(Engine::Vector3 vector);
// Each component clamped to min..max.
Engine::Vector3 Clamp(Engine::Vector3 vector, float min, float max);
// Each component clamped to its own bounds, taken as given (not swapped).
Engine::Vector3 Clamp(Engine::Vector3 vector, Engine::Vector3 min, Engine::Vector3 max);

Engine::Vector3 Flip(Engine::Vector3 vector);
Engine::Vector3 FlipX(Engine::Vector3 vector);
Engine::Vector3 FlipY(Engine::Vector3 vector);
Engine::Vector3 FlipZ(Engine::Vector3 vector);

Engine::Vector2 GetXy(Engine::Vector3 vector);
Engine::Vector2 GetYz(Engine::Vector3 vector);
Engine::Vector2 GetXz(Engine::Vector3 vector);

}  // namespace Veko::Extension::Vector3Extension
