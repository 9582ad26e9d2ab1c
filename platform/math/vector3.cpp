/*
 * Implements the rotational side of Vector3: interpolating, turning and orthogonalising
 * directions. Slerp and RotateTowards split each vector into length and unit direction, rotate the
 * direction in the plane of both vectors using a perpendicular axis, then scale it to the new
 * length. Vectors too short to have a direction fall back to straight-line movement.
 */
#include "platform/math/vector3.h"

#include <ostream>

#include "platform/math/math_detail.h"
#include "platform/math/math_format.h"

namespace Engine {

namespace {

// Tolerance on the cosine, about 0.08 degrees from parallel or opposite.
constexpr float kParallel = 1e-6f;

// Steps toward to without passing it: 2 toward 5 by 1 gives 3. A negative maxDelta steps away,
// giving 1 for -1.
float ClampedMove(float from, float to, float maxDelta) {
    const float delta = to - from;
    if (delta > 0.0f) return from + Mathf::Min(delta, maxDelta);
    return from - Mathf::Min(-delta, maxDelta);
}

// Unit vector in the plane of the unit vectors a and b, orthogonal to a, pointing toward b.
Vector3 TurnAxis(Vector3 a, Vector3 b, float dot) {
    // For opposite vectors the difference below nearly vanishes and has no usable direction, so
    // any perpendicular will do. Callers deal with nearly equal directions beforehand.
    if (dot < -1.0f + kParallel) return Detail::OrthoNormalVector(a);
    return Vector3::Normalize(b - a * dot);
}

}  // namespace

namespace Detail {

void MathTypesRegistered();
// Keeps the math registrations linked from the static library wherever vectors are used.
[[gnu::used]] static void (*const kLinkMathReflection)() = &MathTypesRegistered;

Vector3 OrthoNormalVector(const Vector3& n) {
    constexpr float kOneOverSqrt2 = 0.70710678f;
    // Expects a unit n. The branch picks the pair of components whose squares sum to at least
    // about 0.5, so the root is never near zero. (0, 0, 1) gives (0, -1, 0).
    if (std::fabs(n.Z) > kOneOverSqrt2) {
        const float k = 1.0f / std::sqrt(n.Y * n.Y + n.Z * n.Z);
        return {0.0f, -n.Z * k, n.Y * k};
    }
    const float k = 1.0f / std::sqrt(n.X * n.X + n.Y * n.Y);
    return {-n.Y * k, n.X * k, 0.0f};
}

}  // namespace Detail

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return X;
        case 1: return Y;
        case 2: return Z;
        default: Detail::ThrowIndex("Invalid Vector3 index!");
    }
}

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lenA = a.Magnitude(), lenB = b.Magnitude();
    if (lenA < kEpsilon || lenB < kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 da = a / lenA, db = b / lenB;
    const float dot = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
    const float length = lenA + (lenB - lenA) * t;
    // Nearly equal directions leave no reliable axis, so they are blended and renormalised.
    if (dot > 1.0f - kParallel) {
        const Vector3 dir = Normalize(LerpUnclamped(da, db, t));
        // A large t can cancel the blend to zero; da then keeps the direction defined.
        return (dir == Zero() ? da : dir) * length;
    }
    // For (2, 0, 0) and (0, 4, 0) with t 0.5, the angle is 45 degrees, the axis (0, 1, 0) and the
    // length 3, giving about (2.12, 2.12, 0).
    const float angle = (dot < -1.0f + kParallel ? Mathf::PI : std::acos(dot)) * t;
    const Vector3 axis = TurnAxis(da, db, dot);
    return (da * std::cos(angle) + axis * std::sin(angle)) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float lenA = current.Magnitude(), lenB = target.Magnitude();
    if (lenA > kEpsilon && lenB > kEpsilon) {
        const Vector3 da = current / lenA, db = target / lenB;
        const float dot = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
        if (dot > 1.0f - kParallel) return MoveTowards(current, target, maxMagnitudeDelta);
        const float angle = std::acos(dot);
        // The inner Min stops at target, the outer Max at the opposite direction. With 90 degrees
        // between them, a request of 120 turns 90 and one of -120 turns -90.
        const float turn = Mathf::Max(Mathf::Min(maxRadiansDelta, angle), angle - Mathf::PI);
        const Vector3 axis = TurnAxis(da, db, dot);
        return (da * std::cos(turn) + axis * std::sin(turn)) * ClampedMove(lenA, lenB, maxMagnitudeDelta);
    }
    return MoveTowards(current, target, maxMagnitudeDelta);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    float mag = normal.Magnitude();
    // The normal must be unit length before the projection below, which does not divide by its
    // squared length.
    normal = mag > kEpsilon ? normal / mag : Right();
    tangent = tangent - normal * Dot(normal, tangent);
    mag = tangent.Magnitude();
    // A tangent parallel to normal leaves almost nothing after the projection, so any
    // perpendicular replaces it.
    tangent = mag < kEpsilon ? Detail::OrthoNormalVector(normal) : tangent / mag;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // Runs after the first two are final, since both projections need unit vectors.
    binormal = binormal - normal * Dot(normal, binormal) - tangent * Dot(tangent, binormal);
    const float mag = binormal.Magnitude();
    // The cross product of two orthogonal unit vectors is already unit length.
    binormal = mag < kEpsilon ? Cross(normal, tangent) : binormal / mag;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return Detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Vector3::Equals(Vector3 other) const {
    return Detail::FloatEquals(X, other.X) && Detail::FloatEquals(Y, other.Y) && Detail::FloatEquals(Z, other.Z);
}

String Vector3::ToString() const { return ToString(String()); }
String Vector3::ToString(const String& format) const { return Detail::FormatFloats({X, Y, Z}, format, "F2"); }

std::ostream& operator<<(std::ostream& os, Vector3 v) { return os << v.ToString(); }

}  // namespace Engine

// Covers the same three components as Equals, so keep the two in step.
std::size_t std::hash<Engine::Vector3>::operator()(Engine::Vector3 v) const noexcept {
    return Engine::Detail::HashFloats(v.X, v.Y, v.Z);
}
