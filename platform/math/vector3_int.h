/*
 * Defines a small value type for grid-like coordinates, passed by value and mostly computed inline
 * in 32-bit integer arithmetic. Float vectors enter through the floor, ceil and round functions,
 * which name the rounding at the call site, and leave through an implicit conversion. Compound
 * operators delegate to the binary ones, so the arithmetic is written once. Equality is
 * member-wise and the std::hash specialisation at the end matches it, so the type can serve as a
 * key in unordered containers.
 */
#pragma once
// 3D vector of 32-bit integers; == is exact.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/mathf.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3.h"

namespace Engine {

struct Vector3Int {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t x, int32_t y, int32_t z = 0) : X(x), Y(y), Z(z) {}
    // Implicit, so an integer vector can be passed where a float one is expected; components
    // beyond 16777216 in magnitude may be rounded, as a float has 24 bits of precision.
    constexpr operator Vector3() const {
        return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
    }
    // Explicit because Z is dropped.
    explicit constexpr operator Vector2Int() const { return {X, Y}; }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // 0 is x, 1 is y, 2 is z; IndexOutOfRangeException otherwise.
    int32_t& operator[](int index);
    // Returns a copy, so a const vector cannot be changed through an index.
    int32_t operator[](int index) const;

    void Set(int32_t x, int32_t y, int32_t z) {
        X = x;
        Y = y;
        Z = z;
    }
    // The sum is formed in int32_t and must fit it: (30000, 30000, 0) gives 1800000000, which is
    // still below the limit of 2147483647.
    int32_t SqrMagnitude() const { return X * X + Y * Y + Z * Z; }
    // The conversion to float comes after the integer sum, so the range limit of SqrMagnitude
    // applies here too.
    float Magnitude() const { return std::sqrt(static_cast<float>(X * X + Y * Y + Z * Z)); }
    void Scale(Vector3Int scale) {
        X *= scale.X;
        Y *= scale.Y;
        Z *= scale.Z;
    }
    // Each component clamped to min..max of its axis.
    void Clamp(Vector3Int min, Vector3Int max) {
        // The upper bound is applied last, so it wins if the bounds are crossed: with min 5, max 3
        // and X 4 the inner step gives 5 and the result is 3.
        X = Mathf::Min(max.X, Mathf::Max(min.X, X));
        Y = Mathf::Min(max.Y, Mathf::Max(min.Y, Y));
        Z = Mathf::Min(max.Z, Mathf::Max(min.Z, Z));
    }

    // Subtracts in integers first, so the difference is exact before the square root is taken in
    // float.
    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }
    static Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.X, b.X), Mathf::Min(a.Y, b.Y), Mathf::Min(a.Z, b.Z)};
    }
    static Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.X, b.X), Mathf::Max(a.Y, b.Y), Mathf::Max(a.Z, b.Z)};
    }
    static Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    static Vector3Int FloorToInt(Vector3 v) {
        // Rounds towards negative infinity, unlike a cast: -1.5 becomes -2, while CeilToInt gives
        // -1.
        return {Mathf::FloorToInt(v.X), Mathf::FloorToInt(v.Y), Mathf::FloorToInt(v.Z)};
    }
    static Vector3Int CeilToInt(Vector3 v) { return {Mathf::CeilToInt(v.X), Mathf::CeilToInt(v.Y), Mathf::CeilToInt(v.Z)}; }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.X), Mathf::RoundToInt(v.Y), Mathf::RoundToInt(v.Z)};
    }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.X, -a.Y, -a.Z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, int32_t d) { return {a.X * d, a.Y * d, a.Z * d}; }
    friend constexpr Vector3Int operator*(int32_t d, Vector3Int a) { return {a.X * d, a.Y * d, a.Z * d}; }
    // Integer division, truncating toward zero.
    friend Vector3Int operator/(Vector3Int a, int32_t d);
    // Builds the sum from a copy before assigning, so v += v works as expected.
    Vector3Int& operator+=(Vector3Int b) { return *this = *this + b; }
    Vector3Int& operator-=(Vector3Int b) { return *this = *this - b; }
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;

    // "(1, 2, 3)"; a format applies to each component ("D3").
    String ToString() const;
    String ToString(const String& format) const;
};

std::ostream& operator<<(std::ostream& os, Vector3Int v);

}  // namespace Engine

// Lets std::unordered_map and std::unordered_set take the vector as a key without a custom hasher.
template <>
struct std::hash<Engine::Vector3Int> {
    std::size_t operator()(Engine::Vector3Int v) const noexcept;
};
