/*
 * Provides exact integer vector arithmetic for grid coordinates. Values widen to Vector2 without a
 * cast, while the way back goes through the rounding helpers, so the caller picks the direction.
 * Sums and products stay in 32 bits, and their results must fit, since signed overflow is
 * undefined.
 */
#pragma once
// 2D vector of 32-bit integers; == is exact.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace Engine {

// A declaration is enough for the conversion operator below and avoids including the 3D header.
struct Vector3Int;

struct Vector2Int {
    int32_t X = 0;
    int32_t Y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x, int32_t y) : X(x), Y(y) {}
    // Widening to the float vector is implicit; the way back rounds explicitly (FloorToInt ...).
    constexpr operator Vector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
    // Explicit, so a 2D value becomes 3D only on request; z is set to 0.
    explicit operator Vector3Int() const;

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // 0 is x, 1 is y; IndexOutOfRangeException otherwise.
    int32_t& operator[](int index);
    int32_t operator[](int index) const;

    void Set(int32_t x, int32_t y) {
        X = x;
        Y = y;
    }
    // The sum must fit in int32_t: (46340, 0) gives 2147395600 and fits, while 46341 squared is
    // already too large.
    int32_t SqrMagnitude() const { return X * X + Y * Y; }
    // The sum is formed in integers before the cast, so the range limit of SqrMagnitude applies
    // here as well. (3, 4) gives 5.
    float Magnitude() const { return std::sqrt(static_cast<float>(X * X + Y * Y)); }
    void Scale(Vector2Int scale) {
        X *= scale.X;
        Y *= scale.Y;
    }
    // Each component clamped to min..max of its axis.
    void Clamp(Vector2Int min, Vector2Int max) {
        // The maximum is applied last and wins if the limits cross: min 5, max 3 and X 4 give 5,
        // then 3.
        X = Mathf::Min(max.X, Mathf::Max(min.X, X));
        Y = Mathf::Min(max.Y, Mathf::Max(min.Y, Y));
    }

    // Subtracts in integers first, so the difference and its squares must fit too. (1, 1) to (4,
    // 5) gives 5.
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    static Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.X, b.X), Mathf::Min(a.Y, b.Y)}; }
    static Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.X, b.X), Mathf::Max(a.Y, b.Y)}; }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.X * b.X, a.Y * b.Y}; }
    // Rounds toward negative infinity, so -1.5 becomes -2, where a plain cast would give -1. This
    // keeps grid cells the same size on both sides of zero.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.X), Mathf::FloorToInt(v.Y)}; }
    // Rounds toward positive infinity: 1.2 becomes 2 and -1.5 becomes -1.
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.X), Mathf::CeilToInt(v.Y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.X), Mathf::RoundToInt(v.Y)}; }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.X, -a.Y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.X * b.X, a.Y * b.Y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int32_t d) { return {a.X * d, a.Y * d}; }
    friend constexpr Vector2Int operator*(int32_t d, Vector2Int a) { return {a.X * d, a.Y * d}; }
    // Integer division, truncating toward zero.
    friend Vector2Int operator/(Vector2Int a, int32_t d);
    Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
    Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

    // "(1, 2)"; a format applies to each component ("D3").
    String ToString() const;
    String ToString(const String& format) const;
};

std::ostream& operator<<(std::ostream& os, Vector2Int v);

}  // namespace Engine

// No equal_to specialisation is needed, because operator== is already exact and fits a hash of the
// components.
template <>
struct std::hash<Engine::Vector2Int> {
    std::size_t operator()(Engine::Vector2Int v) const noexcept;
};
