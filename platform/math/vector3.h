#pragma once
// 3D vector of single floats; left-handed, y up, z forward. == is approximate (squared distance
// below 1e-10); Equals and std::hash are exact, so hashed containers key by exact value.
#include <cmath>
#include <cstddef>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace Engine {

struct Vector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static constexpr float kEpsilon = 0.00001f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    constexpr Vector3(float x, float y) : X(x), Y(y), Z(0.0f) {}
    // Implicit both ways, as 2D and 3D vectors mix freely: z is 0 on the way in, dropped on the way out.
    constexpr Vector3(Vector2 v) : X(v.X), Y(v.Y), Z(0.0f) {}
    constexpr operator Vector2() const { return {X, Y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector3 NegativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // 0 is x, 1 is y, 2 is z; IndexOutOfRangeException otherwise.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float x, float y, float z) {
        X = x;
        Y = y;
        Z = z;
    }

    float SqrMagnitude() const { return X * X + Y * Y + Z * Z; }
    float Magnitude() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    static float SqrMagnitude(Vector3 v) { return v.SqrMagnitude(); }
    static float Magnitude(Vector3 v) { return v.Magnitude(); }
    // The vector divided by its length; zero when the length is below 1e-5.
    Vector3 Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    static Vector3 Normalize(Vector3 v) {
        const float mag = v.Magnitude();
        return mag > kEpsilon ? Vector3(v.X / mag, v.Y / mag, v.Z / mag) : Zero();
    }
    void Scale(Vector3 scale) {
        X *= scale.X;
        Y *= scale.Y;
        Z *= scale.Z;
    }

    static float Dot(Vector3 a, Vector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    static float Distance(Vector3 a, Vector3 b) {
        const float dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.X, b.X), Mathf::Min(a.Y, b.Y), Mathf::Min(a.Z, b.Z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.X, b.X), Mathf::Max(a.Y, b.Y), Mathf::Max(a.Z, b.Z)};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 to = target - current;
        const float sqDist = to.SqrMagnitude();
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
        const float dist = std::sqrt(sqDist);
        return current + to / dist * maxDistanceDelta;
    }
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength) {
        const float sqr = vector.SqrMagnitude();
        if (sqr > maxLength * maxLength) return vector / std::sqrt(sqr) * maxLength;
        return vector;
    }
    // Zero when onNormal is zero.
    static Vector3 Project(Vector3 vector, Vector3 onNormal) {
        const float sqrMag = Dot(onNormal, onNormal);
        if (sqrMag < Mathf::Epsilon) return Zero();
        return onNormal * (Dot(vector, onNormal) / sqrMag);
    }
    // The vector itself when planeNormal is zero.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
        const float sqrMag = Dot(planeNormal, planeNormal);
        if (sqrMag < Mathf::Epsilon) return vector;
        return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
    }
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
        return inNormal * (-2.0f * Dot(inNormal, inDirection)) + inDirection;
    }
    // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // Angle from -> to, positive when turning clockwise about axis (seen along axis); -180..180.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        const float cx = from.Y * to.Z - from.Z * to.Y;
        const float cy = from.Z * to.X - from.X * to.Z;
        const float cz = from.X * to.Y - from.Y * to.X;
        return Angle(from, to) * Mathf::Sign(axis.X * cx + axis.Y * cy + axis.Z * cz);
    }

    // Spherical interpolation of direction with linear interpolation of length; t clamped.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    // Turns current toward target by at most maxRadiansDelta and changes its length by at most
    // maxMagnitudeDelta. A negative angle turns away, stopping at the opposite direction.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
    // Normalises normal (x axis when zero) and makes tangent (and binormal) unit and orthogonal to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);

    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Mathf::DeltaTime());
    }

    // Exact comparison (NaN equals NaN), as hashed containers need.
    bool Equals(Vector3 other) const;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.X, -a.Y, -a.Z}; }
    friend Vector3 operator*(Vector3 a, float d) { return {a.X * d, a.Y * d, a.Z * d}; }
    friend Vector3 operator*(float d, Vector3 a) { return {a.X * d, a.Y * d, a.Z * d}; }
    friend Vector3 operator/(Vector3 a, float d) { return {a.X / d, a.Y / d, a.Z / d}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    friend bool operator==(Vector3 a, Vector3 b) {
        const float dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
        return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
    }

    // "(1.00, 2.00, 3.00)"; a format applies to each component ("F3", "0.0").
    String ToString() const;
    String ToString(const String& format) const;
};

std::ostream& operator<<(std::ostream& os, Vector3 v);

}  // namespace Engine

template <>
struct std::hash<Engine::Vector3> {
    std::size_t operator()(Engine::Vector3 v) const noexcept;
};
template <>
struct std::equal_to<Engine::Vector3> {
    bool operator()(Engine::Vector3 a, Engine::Vector3 b) const noexcept { return a.Equals(b); }
};
