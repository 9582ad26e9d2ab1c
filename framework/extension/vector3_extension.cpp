/*
 * Measures distances to points and segments, and clamps, flips or reduces 3D vectors by component,
 * without shared state. The segment distance works purely from the three side lengths of the
 * triangle formed by the point and both ends, and the 2D form lifts its points into 3D to reuse
 * it.
 */
#include "framework/extension/vector3_extension.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace Veko::Extension::Vector3Extension {

using Engine::Mathf;
using Engine::Vector2;
using Engine::Vector3;

float Distance2Point(Vector3 vector, Vector3 point) { return Vector3::Distance(vector, point); }

float Distance2Line(Vector2 point, Vector2 linePoint1, Vector2 linePoint2) {
    return Distance2Line(Vector3(point), Vector3(linePoint1), Vector3(linePoint2));
}

float Distance2Line(Vector3 point, Vector3 linePoint1, Vector3 linePoint2) {
    constexpr float kTiny = 0.000001f;
    const float a = Vector3::Distance(linePoint1, linePoint2);
    const float b = Vector3::Distance(linePoint1, point);
    const float c = Vector3::Distance(linePoint2, point);
    if (b <= kTiny || c <= kTiny) return 0.0f;
    // The angle at an end is obtuse (or right) when the point lies beyond that end.
    if (a <= kTiny || c * c >= a * a + b * b) return b;
    // Mirror case for the far end: for a segment from (0, 0, 0) to (4, 0, 0) and the point (6, 0,
    // 0), b * b = 36 exceeds 16 + 4, so the result is c = 2.
    if (b * b >= a * a + c * c) return c;
    const float s = (a + b + c) * 0.5f;
    // Heron's formula; rounding can make the product slightly negative for a point on the line.
    const float area = std::sqrt(Mathf::Max(s * (s - a) * (s - b) * (s - c), 0.0f));
    // The height follows from area = a * height / 2: sides a = 5, b = 3, c = 4 give s = 6, area 6
    // and height 2.4. The earlier return for a tiny a keeps this divisor above zero.
    return 2.0f * area / a;
}

Vector3 Clamp01(Vector3 vector) { return Clamp(vector, 0.0f, 1.0f); }

Vector3 Clamp(Vector3 vector, float min, float max) {
    return {Mathf::Clamp(vector.X, min, max), Mathf::Clamp(vector.Y, min, max), Mathf::Clamp(vector.Z, min, max)};
}

Vector3 Clamp(Vector3 vector, Vector3 min, Vector3 max) {
    return {Mathf::Clamp(vector.X, min.X, max.X), Mathf::Clamp(vector.Y, min.Y, max.Y),
            Mathf::Clamp(vector.Z, min.Z, max.Z)};
}

Vector3 Flip(Vector3 vector) { return -vector; }
Vector3 FlipX(Vector3 vector) { return {-vector.X, vector.Y, vector.Z}; }
Vector3 FlipY(Vector3 vector) { return {vector.X, -vector.Y, vector.Z}; }
Vector3 FlipZ(Vector3 vector) { return {vector.X, vector.Y, -vector.Z}; }

Vector2 GetXy(Vector3 vector) { return {vector.X, vector.Y}; }
Vector2 GetYz(Vector3 vector) { return {vector.Y, vector.Z}; }
Vector2 GetXz(Vector3 vector) { return {vector.X, vector.Z}; }

}  // namespace Veko::Extension::Vector3Extension
