#pragma once
// Rotation as a quaternion (x, y, z, w). Built from four components it is not normalised.
// Euler angles are degrees applied in the order z, then x, then y (left-handed, y up, z forward).
// == holds when the dot product is above 0.999999 (q and -q compare unequal); Equals is exact.
#include <cmath>
#include <cstddef>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/mathf.h"
#include "platform/math/vector3.h"

namespace Engine {

struct Quaternion {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 0.0f;

    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // 0..3 are x, y, z, w; IndexOutOfRangeException otherwise.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float x, float y, float z, float w) {
        X = x;
        Y = y;
        Z = z;
        W = w;
    }

    static float Dot(Quaternion a, Quaternion b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W; }

    // Unit length; identity when the length is (nearly) zero.
    static Quaternion Normalize(Quaternion q) {
        const float mag = std::sqrt(Dot(q, q));
        if (mag < Mathf::Epsilon) return Identity();
        return {q.X / mag, q.Y / mag, q.Z / mag, q.W / mag};
    }
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // The inverse rotation: the conjugate divided by the squared length.
    static Quaternion Inverse(Quaternion q) {
        const float sqr = Dot(q, q);
        if (sqr == 0.0f) return {-q.X, -q.Y, -q.Z, q.W};
        const float inv = 1.0f / sqr;
        return {-q.X * inv, -q.Y * inv, -q.Z * inv, q.W * inv};
    }

    // Rotation by z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z) {
        const float hx = x * (Mathf::Deg2Rad * 0.5f), hy = y * (Mathf::Deg2Rad * 0.5f), hz = z * (Mathf::Deg2Rad * 0.5f);
        const float sx = std::sin(hx), cx = std::cos(hx);
        const float sy = std::sin(hy), cy = std::cos(hy);
        const float sz = std::sin(hz), cz = std::cos(hz);
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                cy * cx * cz + sy * sx * sz};
    }
    static Quaternion Euler(Vector3 euler) { return Euler(euler.X, euler.Y, euler.Z); }
    // Degrees, each in 0..360, such that Euler(EulerAngles()) is this rotation.
    Vector3 EulerAngles() const;
    void EulerAngles(Vector3 value) { *this = Euler(value); }

    // Rotation of angle degrees about axis (normalised here); identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Angle in degrees (0..360) and unit axis; the x axis for a rotation of (nearly) nothing.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Rotation whose forward is forward and whose up lies in the plane of forward and up;
    // identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::Up()) { *this = LookRotation(view, up); }
    // Shortest rotation turning the direction from into the direction to.
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }

    // Normalised component blend along the shorter way; t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
        const float s = Dot(a, b) < 0.0f ? -t : t;
        const float u = 1.0f - t;
        return Normalize({a.X * u + b.X * s, a.Y * u + b.Y * s, a.Z * u + b.Z * s, a.W * u + b.W * s});
    }
    // Spherical interpolation along the shorter arc; t clamped.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from toward to by at most maxDegreesDelta (a negative value turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Angle in degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b) {
        const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
        return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
    }

    // Exact comparison (NaN equals NaN), as hashed containers need.
    bool Equals(Quaternion other) const;

    // Rotation rhs followed by lhs.
    friend Quaternion operator*(Quaternion lhs, Quaternion rhs) {
        return {lhs.W * rhs.X + lhs.X * rhs.W + lhs.Y * rhs.Z - lhs.Z * rhs.Y,
                lhs.W * rhs.Y + lhs.Y * rhs.W + lhs.Z * rhs.X - lhs.X * rhs.Z,
                lhs.W * rhs.Z + lhs.Z * rhs.W + lhs.X * rhs.Y - lhs.Y * rhs.X,
                lhs.W * rhs.W - lhs.X * rhs.X - lhs.Y * rhs.Y - lhs.Z * rhs.Z};
    }
    Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
    // The point rotated by the rotation.
    friend Vector3 operator*(Quaternion q, Vector3 p) {
        const float x = q.X * 2.0f, y = q.Y * 2.0f, z = q.Z * 2.0f;
        const float xx = q.X * x, yy = q.Y * y, zz = q.Z * z;
        const float xy = q.X * y, xz = q.X * z, yz = q.Y * z;
        const float wx = q.W * x, wy = q.W * y, wz = q.W * z;
        return {(1.0f - (yy + zz)) * p.X + (xy - wz) * p.Y + (xz + wy) * p.Z,
                (xy + wz) * p.X + (1.0f - (xx + zz)) * p.Y + (yz - wx) * p.Z,
                (xz - wy) * p.X + (yz + wx) * p.Y + (1.0f - (xx + yy)) * p.Z};
    }
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }

    // "(0.00000, 0.00000, 0.00000, 1.00000)"; a format applies to each component.
    String ToString() const;
    String ToString(const String& format) const;
};

std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace Engine

template <>
struct std::hash<Engine::Quaternion> {
    std::size_t operator()(Engine::Quaternion q) const noexcept;
};
template <>
struct std::equal_to<Engine::Quaternion> {
    bool operator()(Engine::Quaternion a, Engine::Quaternion b) const noexcept { return a.Equals(b); }
};
