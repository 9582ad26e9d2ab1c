/*
 * Provides float vector arithmetic as small value operations that return new vectors, with a few
 * members that change the object in place. Lengths build on the squared magnitude, and many
 * helpers compare squares first to avoid a square root. Two notions of equality live side by side:
 * a tolerant one for operator== and an exact one that the standard hash containers pick up through
 * the specialisations at the end.
 */
#pragma once
// 2D vector of single floats. == is approximate (squared distance below 1e-10); Equals and
// std::hash are exact, so hashed containers key by exact value.
#include <cmath>
#include <cstddef>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/mathf.h"

namespace Engine {

struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;

    // Serves as the shortest length that can be normalised and, squared, as the tolerance of
    // operator==.
    static constexpr float kEpsilon = 0.00001f;
    // Compared in Angle with the product of two lengths, hence far smaller than kEpsilon.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 NegativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // 0 is x, 1 is y; IndexOutOfRangeException otherwise.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float x, float y) {
        X = x;
        Y = y;
    }

    float SqrMagnitude() const { return X * X + Y * Y; }
    float Magnitude() const { return std::sqrt(X * X + Y * Y); }
    static float SqrMagnitude(Vector2 v) { return v.SqrMagnitude(); }
    // The vector divided by its length; zero when the length is below 1e-5.
    Vector2 Normalized() const {
        // (3, 4) has length 5 and gives (0.6, 0.8). The threshold prevents division by zero, and a
        // NaN length fails the test too and gives zero.
        const float mag = Magnitude();
        return mag > kEpsilon ? Vector2(X / mag, Y / mag) : Zero();
    }
    void Normalize() { *this = Normalized(); }
    void Scale(Vector2 scale) {
        X *= scale.X;
        Y *= scale.Y;
    }

    static float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.X, b.X), Mathf::Min(a.Y, b.Y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.X, b.X), Mathf::Max(a.Y, b.Y)}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // With t outside 0..1 this extrapolates: from 0 to 10 with t 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 to = target - current;
        const float sqDist = to.SqrMagnitude();
        // Returning target within reach prevents overshoot, and the zero test protects the
        // division below. The sign is tested separately because squaring would hide it: a negative
        // delta moves away from target.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
        const float dist = std::sqrt(sqDist);
        // From (0, 0) toward (3, 4) with delta 2, the distance is 5 and the result (1.2, 1.6).
        return current + to / dist * maxDistanceDelta;
    }
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength) {
        const float sqr = vector.SqrMagnitude();
        // Comparing squares takes the root only when shortening is needed. A zero vector never
        // gets here, so the division has a nonzero length.
        if (sqr > maxLength * maxLength) return vector / std::sqrt(sqr) * maxLength;
        return vector;
    }
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        // Expects a unit normal. Direction (1, -1) against normal (0, 1) has dot -1, so factor is
        // 2 and the result is (1, 1).
        const float factor = -2.0f * Dot(inNormal, inDirection);
        return {factor * inNormal.X + inDirection.X, factor * inNormal.Y + inDirection.Y};
    }
    // The vector turned 90 degrees counter-clockwise.
    static Vector2 Perpendicular(Vector2 inDirection) { return {-inDirection.Y, inDirection.X}; }
    // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        // The root of the product of squared lengths is the product of both lengths, with one
        // square root instead of two.
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the quotient slightly beyond 1, where acos would return NaN.
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // Counter-clockwise positive, -180..180.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives 1, so the angle is +90.
        return Angle(from, to) * Mathf::Sign(from.X * to.Y - from.Y * to.X);
    }
    // currentVelocity is passed by reference as running state: keep one variable per damped value
    // and hand it back on the next call.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity) {
        // Takes the time step from Mathf::DeltaTime(), so call it once per step for each damped
        // value.
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Mathf::DeltaTime());
    }

    // Exact comparison (NaN equals NaN), as hashed containers need.
    bool Equals(Vector2 other) const;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    // Multiplies component by component; use Dot for the scalar product.
    friend Vector2 operator*(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    // A zero divisor component gives infinity or NaN under IEEE floats, not an exception.
    friend Vector2 operator/(Vector2 a, Vector2 b) { return {a.X / b.X, a.Y / b.Y}; }
    friend Vector2 operator-(Vector2 a) { return {-a.X, -a.Y}; }
    friend Vector2 operator*(Vector2 a, float d) { return {a.X * d, a.Y * d}; }
    friend Vector2 operator*(float d, Vector2 a) { return {a.X * d, a.Y * d}; }
    friend Vector2 operator/(Vector2 a, float d) { return {a.X / d, a.Y / d}; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    friend bool operator==(Vector2 a, Vector2 b) {
        // A gap of 0.000005 on one axis squares to 2.5e-11 and counts as equal. NaN compares
        // unequal, and so do matching infinities, because their difference is NaN.
        const float dx = a.X - b.X, dy = a.Y - b.Y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }

    // "(1.00, 2.00)"; a format applies to each component ("F3", "0.0").
    String ToString() const;
    String ToString(const String& format) const;
};

std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace Engine

template <>
struct std::hash<Engine::Vector2> {
    std::size_t operator()(Engine::Vector2 v) const noexcept;
};
// Without this, hashed containers would fall back on the tolerant operator==, under which two
// equal keys could have different hashes.
template <>
struct std::equal_to<Engine::Vector2> {
    bool operator()(Engine::Vector2 a, Engine::Vector2 b) const noexcept { return a.Equals(b); }
};
