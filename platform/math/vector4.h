/*
 * Defines a four-float value type with inline arithmetic, interpolation and normalisation.
 * Lengths, distances and the tolerant == all reduce to Dot, and the instance forms of Normalize
 * and Scale forward to the static ones. Two notions of equality live side by side: == accepts a
 * small distance for everyday comparisons, while Equals, std::equal_to and std::hash work together
 * for keyed containers. A change to one of those three has to be carried through to the others.
 */
#pragma once
// 4D vector of single floats. == is approximate (squared distance below 1e-10); Equals and
// std::hash are exact.
#include <cmath>
#include <cstddef>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace Engine {

struct Vector4 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 0.0f;

    // Serves as a length threshold in Normalize and, squared, as the squared-distance threshold in
    // ==.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    // Leaves W at 0, so a point that needs W = 1 must use the four-argument form.
    constexpr Vector4(float x, float y, float z) : X(x), Y(y), Z(z), W(0.0f) {}
    constexpr Vector4(float x, float y) : X(x), Y(y), Z(0.0f), W(0.0f) {}
    // Implicit both ways with the smaller vectors: missing components are 0, extra ones dropped.
    constexpr Vector4(Vector3 v) : X(v.X), Y(v.Y), Z(v.Z), W(0.0f) {}
    constexpr Vector4(Vector2 v) : X(v.X), Y(v.Y), Z(0.0f), W(0.0f) {}
    // Drops W without dividing by it, so this is no perspective divide.
    constexpr operator Vector3() const { return {X, Y, Z}; }
    constexpr operator Vector2() const { return {X, Y}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 PositiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 NegativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // 0..3 are x, y, z, w; IndexOutOfRangeException otherwise.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float x, float y, float z, float w) {
        X = x;
        Y = y;
        Z = z;
        W = w;
    }

    // Avoids the square root, which makes it the cheaper choice for comparing lengths.
    float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
    static float SqrMagnitude(Vector4 v) { return v.SqrMagnitude(); }
    static float Magnitude(Vector4 v) { return v.Magnitude(); }
    // The vector divided by its length; zero when the length is below 1e-5.
    Vector4 Normalized() const { return Normalize(*this); }
    // Changes this vector in place, while Normalized returns a new one and leaves this one alone.
    void Normalize() { *this = Normalize(*this); }
    static Vector4 Normalize(Vector4 v) {
        const float mag = v.Magnitude();
        // The test also fails for a NaN length, so that case returns zero as well. For (3, 4, 0,
        // 0) the length is 5 and the result (0.6, 0.8, 0, 0).
        return mag > kEpsilon ? v / mag : Zero();
    }
    void Scale(Vector4 scale) { *this = Scale(*this, scale); }

    static float Dot(Vector4 a, Vector4 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    // Needs a non-zero b, because its squared length is the divisor. Projecting (2, 3, 0, 0) on
    // (4, 0, 0, 0) gives 8 / 16 = 0.5 and so (2, 0, 0, 0); the length of b cancels out.
    static Vector4 Project(Vector4 a, Vector4 b) { return b * (Dot(a, b) / Dot(b, b)); }
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z, a.W * b.W}; }
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.X, b.X), Mathf::Min(a.Y, b.Y), Mathf::Min(a.Z, b.Z), Mathf::Min(a.W, b.W)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.X, b.X), Mathf::Max(a.Y, b.Y), Mathf::Max(a.Z, b.Z), Mathf::Max(a.W, b.W)};
    }
    // Clamping t to 0..1 keeps the result between a and b; callers that want to extrapolate use
    // LerpUnclamped.
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        // With t = 1.5 a component going from 0 to 10 reaches 15.
        return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t, a.W + (b.W - a.W) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 to = target - current;
        const float sqDist = to.SqrMagnitude();
        // Compares squares to put off the square root, and returns target itself so the end is
        // reached exactly without overshoot. The zero test also protects the division below. The
        // sign test is needed because squaring would hide a negative delta, which is meant to fall
        // through.
        if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) return target;
        // From the origin towards (3, 4, 0, 0) with a delta of 1, the distance is 5 and the result
        // (0.6, 0.8, 0, 0). A negative delta moves away from the target.
        return current + to / std::sqrt(sqDist) * maxDistanceDelta;
    }

    // Exact comparison (NaN equals NaN), as hashed containers need.
    bool Equals(Vector4 other) const;

    friend Vector4 operator+(Vector4 a, Vector4 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, a.W + b.W}; }
    friend Vector4 operator-(Vector4 a, Vector4 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, a.W - b.W}; }
    friend Vector4 operator-(Vector4 a) { return {-a.X, -a.Y, -a.Z, -a.W}; }
    friend Vector4 operator*(Vector4 a, float d) { return {a.X * d, a.Y * d, a.Z * d, a.W * d}; }
    friend Vector4 operator*(float d, Vector4 a) { return a * d; }
    friend Vector4 operator/(Vector4 a, float d) { return {a.X / d, a.Y / d, a.Z / d, a.W / d}; }
    Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // Being a tolerance, this is not transitive: a may equal b and b equal c while a differs from
    // c. A NaN component makes the comparison false.
    friend bool operator==(Vector4 a, Vector4 b) { return SqrMagnitude(a - b) < kEpsilon * kEpsilon; }

    // "(1.00, 2.00, 3.00, 4.00)"; a format applies to each component.
    String ToString() const;
    String ToString(const String& format) const;
};

std::ostream& operator<<(std::ostream& os, Vector4 v);

}  // namespace Engine

template <>
struct std::hash<Engine::Vector4> {
    std::size_t operator()(Engine::Vector4 v) const noexcept;
};
// Unordered containers compare keys with std::equal_to, which would otherwise use the tolerant ==.
// Two keys could then count as equal yet have different hashes, so the exact Equals is used
// instead.
template <>
struct std::equal_to<Engine::Vector4> {
    bool operator()(Engine::Vector4 a, Engine::Vector4 b) const noexcept { return a.Equals(b); }
};
