/*
 * Measures distance to an infinite line, turns points about a pivot, and flips or clamps vectors
 * by component, all without shared state. The 2D distance lifts its points into 3D and defers to
 * the 3D overload.
 */
#include "framework/extension/vector2_extension.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"

namespace Veko::Extension::Vector2Extension {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;

float Distance2Line(Vector2 point, Vector2 linePoint1, Vector2 linePoint2) {
    return Distance2Line(Vector3(point), Vector3(linePoint1), Vector3(linePoint2));
}

float Distance2Line(Vector3 point, Vector3 linePoint1, Vector3 linePoint2) {
    // Pythagoras on the offset from linePoint1: with v = (3, 4, 0) and a line along X, the
    // projection is (3, 0, 0), giving sqrt(25 - 9) = 4.
    const Vector3 v = point - linePoint1;
    const Vector3 projection = Vector3::Project(v, linePoint2 - linePoint1);
    // Rounding can leave a tiny negative difference for a point on the line.
    return std::sqrt(Mathf::Max(v.SqrMagnitude() - projection.SqrMagnitude(), 0.0f));
}

Vector3 Rotate(Vector3 origin, Vector3 point, Vector3 axis, float angle) {
    // The pivot is subtracted before the turn and added back after it, because a quaternion
    // rotates about the coordinate origin.
    return point + Engine::Quaternion::AngleAxis(angle, axis) * (origin - point);
}

Vector2 Flip(Vector2 vector) { return -vector; }
Vector2 FlipX(Vector2 vector) { return {-vector.X, vector.Y}; }
Vector2 FlipY(Vector2 vector) { return {vector.X, -vector.Y}; }

Vector2 Clamp01(Vector2 vector) { return Clamp(vector, 0.0f, 1.0f); }

Vector2 Clamp(Vector2 vector, float min, float max) {
    return {Mathf::Clamp(vector.X, min, max), Mathf::Clamp(vector.Y, min, max)};
}

Vector2 Clamp(Vector2 vector, Vector2 min, Vector2 max) {
    return {Mathf::Clamp(vector.X, min.X, max.X), Mathf::Clamp(vector.Y, min.Y, max.Y)};
}

}  // namespace Veko::Extension::Vector2Extension
