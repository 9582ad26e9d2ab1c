#pragma once
// RGBA colour of bytes. From a Color each channel is clamped to 0..1, scaled by 255 and
// rounded half to even; to a Color each is divided by 255. == is exact.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "platform/lang/string.h"
#include "platform/math/color.h"

namespace Engine {

struct Color32 {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : R(r), G(g), B(b), A(a) {}
    Color32(Color c) : R(ToByte(c.R)), G(ToByte(c.G)), B(ToByte(c.B)), A(ToByte(c.A)) {}
    constexpr operator Color() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }

    // 0..3 are r, g, b, a; IndexOutOfRangeException otherwise.
    uint8_t& operator[](int index);
    uint8_t operator[](int index) const;

    // Each channel a + (b - a) * t, truncated toward zero; t clamped for Lerp.
    static Color32 Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

    friend constexpr bool operator==(Color32 a, Color32 b) = default;

    // "RGBA(255, 0, 0, 255)"; a format applies to each channel.
    String ToString() const;
    String ToString(const String& format) const;

    // NaN reads as 0.
    static uint8_t ToByte(float channel) {
        if (std::isnan(channel)) return 0;
        return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
};

std::ostream& operator<<(std::ostream& os, Color32 c);

}  // namespace Engine

template <>
struct std::hash<Engine::Color32> {
    std::size_t operator()(Engine::Color32 c) const noexcept {
        return (static_cast<std::size_t>(c.R) << 24) | (static_cast<std::size_t>(c.G) << 16) |
               (static_cast<std::size_t>(c.B) << 8) | c.A;
    }
};
