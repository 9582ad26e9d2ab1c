/*
 * Stateless geometry helpers, first for 2D and then for 3D vectors. Functions that return false
 * when there is no single answer still assign their output parameters. FloatPrecision is an
 * absolute tolerance, so it does not grow with the coordinates. Several 3D functions expect
 * directions or normals of unit length and do not normalise them.
 */
#include "framework/runtime/maths/math_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/lang/exceptions.h"
#include "platform/math/quaternion.h"

namespace Veko::Maths::MathUtil {

using Engine::Vector2;
using Engine::Vector3;

namespace {
constexpr float Pi = 3.1415927f;
constexpr float Rad2Deg = 57.29578f;

// Rounding can take a product of lengths that should be zero just below it.
float SqrtNonNegative(float value) { return std::sqrt(std::max(value, 0.0f)); }
}  // namespace

// --- 2D ---

Vector2 AddVectorLength(Vector2 vector, float length) { return vector.Normalized() * (vector.Magnitude() + length); }
// A negative length reverses the direction, which ProjectPointOnPlane and LinePlaneIntersection
// rely on.
Vector2 SetVectorLength(Vector2 vector, float length) { return vector.Normalized() * length; }
Vector2 Abs(Vector2 vector2) { return {std::abs(vector2.X), std::abs(vector2.Y)}; }

float SqrDistance(Vector2 from, Vector2 to) {
    const float dx = from.X - to.X;
    const float dy = from.Y - to.Y;
    return dy * dy + dx * dx;
}

// Measures to the segment, not to the endless line. If the angle at one end is right or obtuse,
// that end is nearest; otherwise the height follows from the area by Heron's formula. Ends (0, 0)
// and (6, 0) with the point (3, 4) give sides 6, 5 and 5, s = 8, area 12 and distance 4.
float DistancePointToLine(Vector2 vector, Vector2 linePoint1, Vector2 linePoint2) {
    const float a = (linePoint1 - linePoint2).Magnitude();
    const float b = (linePoint1 - vector).Magnitude();
    const float c = (linePoint2 - vector).Magnitude();
    if (c <= FloatPrecision) return 0.0f;
    if (b <= FloatPrecision) return 0.0f;
    if (a <= FloatPrecision || c * c >= a * a + b * b) return b;
    if (b * b >= a * a + c * c) return c;
    const float s = (a + b + c) / 2.0f;
    const float area = SqrtNonNegative(s * (s - a) * (s - b) * (s - c));
    return 2.0f * area / a;
}

// On the segment, the distances to both ends add up to its length. Doubles are used because the
// test subtracts nearly equal values.
bool IsPointOnSegment(Vector2 point, Vector2 p1, Vector2 p2) {
    auto length = [](Vector2 from, Vector2 to) {
        const double dx = static_cast<double>(from.X) - to.X;
        const double dy = static_cast<double>(from.Y) - to.Y;
        return std::sqrt(dx * dx + dy * dy);
    };
    return std::abs(length(point, p1) + length(point, p2) - length(p1, p2)) < FloatPrecision;
}

// Solves p1 + r * t = p3 + s * u with 2D cross products; touching ends count, but collinear
// segments give false even when they overlap. For (0, 0)-(4, 4) and (0, 4)-(4, 0) the denominator
// is -32, t and u are 0.5, and the crossing is (2, 2).
bool LineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection) {
    intersection = Vector2(0.0f, 0.0f);
    const Vector2 r = p2 - p1;
    const Vector2 s = p4 - p3;
    const float denominator = r.X * s.Y - r.Y * s.X;
    if (std::abs(denominator) <= FloatPrecision) return false;
    const Vector2 q = p3 - p1;
    const float t = (q.X * s.Y - q.Y * s.X) / denominator;
    const float u = (q.X * r.Y - q.Y * r.X) / denominator;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return false;
    intersection = p1 + r * t;
    return true;
}

// Both 0 and 360 can come out: -30 becomes 330 and 720 becomes 360. NaN fails both loop conditions
// and is returned unchanged.
float ClampAngle360(float angle) {
    // A step that changes nothing would loop for ever (infinities, and magnitudes past 2^32).
    auto step = [](float value, float by) {
        const float next = value + by;
        if (next == value) throw Engine::ArgumentOutOfRangeException("angle", "The angle is too large to bring into [0, 360].");
        return next;
    };
    while (angle < 0.0f) angle = step(angle, 360.0f);
    while (angle > 360.0f) angle = step(angle, -360.0f);
    return angle;
}

// Turns origin around point, with positive angles clockwise when Y points up: (1, 0) around (0, 0)
// by 90 gives about (0, -1).
Vector2 Rotate(Vector2 origin, Vector2 point, float angle) {
    if (origin == point) return origin;
    const float dx = origin.X - point.X;
    const float dy = origin.Y - point.Y;
    const float r = std::sqrt(dx * dx + dy * dy);
    float theta = std::atan(dy / dx);
    // atan covers only half a circle, so the quadrant is restored from the position: an offset of
    // (-1, 1) gives -45 degrees, and adding Pi makes 135.
    if (origin.Y > point.Y && theta < 0.0f) theta += Pi;
    if (origin.Y < point.Y && theta > 0.0f) theta += Pi;
    if (origin.Y < point.Y && theta < 0.0f) theta += 2.0f * Pi;
    if (origin.X > point.X && std::abs(dy) < FloatPrecision) theta = 0.0f;
    if (origin.X < point.X && std::abs(dy) < FloatPrecision) theta = Pi;
    theta = theta + angle * -2.0f * Pi / 360.0f;
    return {point.X + r * std::cos(theta), point.Y + r * std::sin(theta)};
}

// Tells whether point lies in the strip between the line through a and b and its parallel through
// c. For a sloped ab, measure gives the Y intercept of the parallel through p, so the three
// intercepts can be compared.
bool IsPointInIntercept(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    auto measure = [&](Vector2 p) {
        if (std::abs(a.X - b.X) < FloatPrecision) return p.X;
        if (std::abs(a.Y - b.Y) < FloatPrecision) return p.Y;
        const float k = (a.Y - b.Y) / (a.X - b.X);
        return p.Y - k * p.X;
    };
    const float m = measure(point);
    const float ma = measure(a);
    const float mc = measure(c);
    return std::min(ma, mc) <= m && m <= std::max(ma, mc);
}

// The three strips, one for each side, overlap exactly in the triangle, border included.
bool IsPointInTriangle(Vector2 point, Vector2 a, Vector2 b, Vector2 c) {
    return IsPointInIntercept(point, a, b, c) && IsPointInIntercept(point, a, c, b) && IsPointInIntercept(point, b, c, a);
}

// Counts the edges crossed by a ray towards positive X; an odd count means inside. Points on an
// edge are settled before that count matters, and an empty polygon gives false.
bool IsPointInPolygon(Vector2 point, std::span<const Vector2> polygonPoints, bool containEdge) {
    const size_t n = polygonPoints.size();
    bool inside = false;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 pi = polygonPoints[i];
        const Vector2 pj = polygonPoints[i == 0 ? n - 1 : i - 1];
        if (IsPointOnSegment(point, pi, pj)) return containEdge;
        // The y test differs only when pi.Y != pj.Y, so the division is safe.
        if ((point.Y < pj.Y) != (point.Y < pi.Y) && point.X < (point.Y - pi.Y) * (pi.X - pj.X) / (pi.Y - pj.Y) + pi.X) inside = !inside;
    }
    return inside;
}

// The shoelace formula on X and Z; Y is ignored, so this is the area projected onto the XZ plane.
// The absolute value makes the winding irrelevant.
float PolygonArea(std::span<const Vector3> polygonPoints) {
    const size_t n = polygonPoints.size();
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vector3 p = polygonPoints[i];
        const Vector3 q = polygonPoints[(i + 1) % n];
        sum += p.X * q.Z - q.X * p.Z;
    }
    return std::abs(sum) / 2.0f;
}

// --- 3D ---

Vector3 AddVectorLength(Vector3 vector, float length) { return vector.Normalized() * (vector.Magnitude() + length); }
Vector3 SetVectorLength(Vector3 vector, float length) { return vector.Normalized() * length; }
Vector3 Abs(Vector3 vector3) { return {std::abs(vector3.X), std::abs(vector3.Y), std::abs(vector3.Z)}; }

float SqrDistance(Vector3 from, Vector3 to) {
    const float dx = from.X - to.X;
    const float dy = from.Y - to.Y;
    const float dz = from.Z - to.Z;
    return dy * dy + dx * dx + dz * dz;
}

// Unlike the 2D overload, measures to the endless line: Pythagoras on v and its projection gives
// the remaining side.
float DistancePointToLine(Vector3 point, Vector3 p1, Vector3 p2) {
    const Vector3 v = point - p1;
    const Vector3 projection = Vector3::Project(v, p2 - p1);
    return SqrtNonNegative(v.SqrMagnitude() - projection.SqrMagnitude());
}

// Signed: positive on the side planeNormal points to. It is a true distance only for a unit
// normal.
float DistancePointToPlane(Vector3 point, Vector3 planePoint, Vector3 planeNormal) {
    return Vector3::Dot(planeNormal, point - planePoint);
}

Vector3 NearestPointToLine(Vector3 p1, Vector3 p2, Vector3 point) {
    const Vector3 d = (p2 - p1).Normalized();
    return p1 + d * Vector3::Dot(point - p1, d);
}

Vector3 NearestPointToLineSegment(Vector3 p1, Vector3 p2, Vector3 point) {
    const Vector3 line = p2 - p1;
    const Vector3 d = line.Normalized();
    // Limits the result to the segment: with a length of 10, a projection at 12 gives p2.
    const float factor = std::clamp(Vector3::Dot(point - p1, d), 0.0f, line.Magnitude());
    return p1 + d * factor;
}

bool NearestPointsOnLines(Vector3 p1, Vector3 v1, Vector3 p2, Vector3 v2, Vector3& closestPoint1, Vector3& closestPoint2) {
    closestPoint1 = Vector3::Zero();
    closestPoint2 = Vector3::Zero();
    const float a = Vector3::Dot(v1, v1);
    const float b = Vector3::Dot(v1, v2);
    const float e = Vector3::Dot(v2, v2);
    // This is the squared length of the cross product of v1 and v2, so it nears 0 for parallel
    // lines. The directions need no unit length.
    const float d = a * e - b * b;
    if (!(std::abs(d) > FloatPrecision)) return false;
    const Vector3 r = p1 - p2;
    const float c = Vector3::Dot(v1, r);
    const float f = Vector3::Dot(v2, r);
    closestPoint1 = p1 + v1 * ((b * f - c * e) / d);
    closestPoint2 = p2 + v2 * ((a * f - b * c) / d);
    return true;
}

// Gives 1 at or before p1, 0 up to p2 and 2 past it. The length comparison assumes a point on the
// line, so ProjectPointOnLineSegment projects first.
int32_t PointOnWhichSideOfLineSegment(Vector3 p1, Vector3 p2, Vector3 point) {
    const Vector3 line = p2 - p1;
    const Vector3 pv = point - p1;
    if (Vector3::Dot(pv, line) <= 0.0f) return 1;
    return pv.Magnitude() <= line.Magnitude() ? 0 : 2;
}

// lineVector must have unit length, or the offset is scaled by its squared length.
Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVector, Vector3 point) {
    return linePoint + lineVector * Vector3::Dot(point - linePoint, lineVector);
}

Vector3 ProjectPointOnLineSegment(Vector3 p1, Vector3 p2, Vector3 point) {
    const Vector3 q = ProjectPointOnLine(p1, (p2 - p1).Normalized(), point);
    switch (PointOnWhichSideOfLineSegment(p1, p2, q)) {
        case 0:
            return q;
        case 1:
            return p1;
        default:
            return p2;
    }
}

Vector3 ProjectPointOnPlane(Vector3 planePoint, Vector3 planeNormal, Vector3 point) {
    return point + SetVectorLength(planeNormal, -DistancePointToPlane(point, planePoint, planeNormal));
}

Vector3 ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector) { return vector - planeNormal * Vector3::Dot(vector, planeNormal); }

// The parallel test compares the dot product with 1, so v1 and v2 must have unit length.
bool LineIntersection(Vector3 p1, Vector3 v1, Vector3 p2, Vector3 v2, Vector3& intersection) {
    intersection = Vector3::Zero();
    // Parallel either way: opposite directions have no single crossing either.
    if (std::abs(std::abs(Vector3::Dot(v1, v2)) - 1.0f) <= FloatPrecision) return false;
    const Vector3 u = p2 - p1;
    const Vector3 c12 = Vector3::Cross(v1, v2);
    const Vector3 c32 = Vector3::Cross(u, v2);
    // The triple product is zero when both lines share a plane; skew lines stop here.
    const float planar = Vector3::Dot(u, c12);
    if (planar >= FloatPrecision || planar <= -FloatPrecision) return false;
    const float sqr = c12.SqrMagnitude();
    if (!(sqr > 0.0f)) return false;
    intersection = p1 + v1 * (Vector3::Dot(c32, c12) / sqr);
    return true;
}

// The results count multiples of v1 from p1 and of v2 from p2. The X axis from the origin and a
// line along Y from (3, -2, 0) give 3 and 2.
bool LineIntersection(Vector3 p1, Vector3 v1, Vector3 p2, Vector3 v2, float& len1, float& len2) {
    len1 = std::numeric_limits<float>::infinity();
    len2 = std::numeric_limits<float>::infinity();
    const Vector3 u = p2 - p1;
    const Vector3 c12 = Vector3::Cross(v1, v2);
    const Vector3 c32 = Vector3::Cross(u, v2);
    const Vector3 c31 = Vector3::Cross(u, v1);
    const float planar = Vector3::Dot(u, c12);
    if (planar >= FloatPrecision || planar <= -FloatPrecision) return false;
    // Parallel lines have no crossing; dividing by the zero cross product would answer not-a-number.
    const float sqr = c12.SqrMagnitude();
    if (!(sqr > 0.0f)) return false;
    len1 = Vector3::Dot(c32, c12) / sqr;
    len2 = Vector3::Dot(c31, c12) / sqr;
    return true;
}

bool PlaneIntersection(Vector3 planePoint1, Vector3 planeNormal1, Vector3 planePoint2, Vector3 planeNormal2, Vector3& linePoint,
                       Vector3& lineVector) {
    linePoint = Vector3::Zero();
    lineVector = Vector3::Cross(planeNormal1, planeNormal2);
    // ldir lies in the second plane at right angles to the shared line, so following it from
    // planePoint2 leads to the first plane. If the planes are nearly parallel, lineVector keeps
    // the cross product although false is returned.
    const Vector3 ldir = Vector3::Cross(planeNormal2, lineVector);
    const float denom = Vector3::Dot(planeNormal1, ldir);
    if (!(std::abs(denom) > 0.006f)) return false;
    const float t = Vector3::Dot(planeNormal1, planePoint1 - planePoint2) / denom;
    linePoint = planePoint2 + ldir * t;
    return true;
}

bool LinePlaneIntersection(Vector3 linePoint, Vector3 lineVector, Vector3 planePoint, Vector3 planeNormal, Vector3& intersection) {
    intersection = Vector3::Zero();
    const float num = Vector3::Dot(planePoint - linePoint, planeNormal);
    const float den = Vector3::Dot(lineVector, planeNormal);
    if (!(std::abs(den) > FloatPrecision)) return false;
    // num / den counts multiples of lineVector but is used as a length, so lineVector must be a
    // unit vector. The length of planeNormal cancels out.
    intersection = linePoint + SetVectorLength(lineVector, num / den);
    return true;
}

float Angle(Vector3 vector1, Vector3 vector2) {
    // Clamped: rounding can take the dot of two equal unit vectors just above 1.
    const float dot = std::clamp(Vector3::Dot(vector1.Normalized(), vector2.Normalized()), -1.0f, 1.0f);
    return std::acos(dot) * Rad2Deg;
}

// Positive when the cross product points along normal. Scaling vector1 or vector2 by a positive
// factor scales both atan2 arguments alike, so only normal needs unit length.
float AngleSigned(Vector3 vector1, Vector3 vector2, Vector3 normal) {
    return std::atan2(Vector3::Dot(normal, Vector3::Cross(vector1, vector2)), Vector3::Dot(vector1, vector2)) * Rad2Deg;
}

// Unlike Angle, the result is in radians, and both vectors must have unit length for the dot
// product to be a cosine.
float AngleVectorPlane(Vector3 vector, Vector3 planeNormal) {
    const double dot = Vector3::Dot(vector, planeNormal);
    return HalfPi - static_cast<float>(std::acos(dot));
}

// The order of the points decides the side: swapping p2 and p3 reverses the normal.
Vector3 PlaneFrom3Points(Vector3 p1, Vector3 p2, Vector3 p3) { return Vector3::Cross(p2 - p1, p3 - p1).Normalized(); }

Vector3 Rotate(Vector3 origin, Vector3 point, Vector3 axis, float angle) {
    return point + Engine::Quaternion::AngleAxis(angle, axis) * (origin - point);
}

}  // namespace Veko::Maths::MathUtil
