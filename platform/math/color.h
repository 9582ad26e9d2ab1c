#pragma once
// RGBA colour of single floats, nominally 0..1 (HDR values above 1 are kept). == is approximate,
// as for Vector4; Equals and std::hash are exact.
#include <cstddef>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/mathf.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace Engine {

struct Color {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : R(r), G(g), B(b), A(a) {}
    constexpr Color(float r, float g, float b) : R(r), G(g), B(b), A(1.0f) {}
    constexpr Color(Vector4 v) : R(v.X), G(v.Y), B(v.Z), A(v.W) {}
    constexpr operator Vector4() const { return {R, G, B, A}; }

    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // The engine's yellow is a warm one, not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // 0..3 are r, g, b, a; IndexOutOfRangeException otherwise.
    float& operator[](int index);
    float operator[](int index) const;

    // Luma of the colour (0.299 r + 0.587 g + 0.114 b).
    float Grayscale() const { return 0.299f * R + 0.587f * G + 0.114f * B; }
    float MaxColorComponent() const { return Mathf::Max(Mathf::Max(R, G), B); }
    // sRGB conversions of r, g, b; alpha is unchanged.
    Color Linear() const;
    Color Gamma() const;

    static Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(Color a, Color b, float t) {
        return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
    }

    // Hue, saturation and value, each 0..1. The hue wraps (1.25 is 0.25); without hdr the
    // channels are clamped to 0..1. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);

    bool Equals(Color other) const;

    friend constexpr Color operator+(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }
    friend constexpr Color operator-(Color a, Color b) { return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A}; }
    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
    friend constexpr Color operator*(Color a, float d) { return {a.R * d, a.G * d, a.B * d, a.A * d}; }
    friend constexpr Color operator*(float d, Color a) { return a * d; }
    friend constexpr Color operator/(Color a, float d) { return {a.R / d, a.G / d, a.B / d, a.A / d}; }
    Color& operator+=(Color b) { return *this = *this + b; }
    Color& operator-=(Color b) { return *this = *this - b; }
    Color& operator*=(Color b) { return *this = *this * b; }
    Color& operator*=(float d) { return *this = *this * d; }
    friend bool operator==(Color a, Color b) { return Vector4(a) == Vector4(b); }

    // "RGBA(1.000, 0.000, 0.000, 1.000)"; a format applies to each channel.
    String ToString() const;
    String ToString(const String& format) const;
};

std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace Engine

template <>
struct std::hash<Engine::Color> {
    std::size_t operator()(Engine::Color c) const noexcept { return std::hash<Engine::Vector4>()(c); }
};
template <>
struct std::equal_to<Engine::Color> {
    bool operator()(Engine::Color a, Engine::Color b) const noexcept { return a.Equals(b); }
};
