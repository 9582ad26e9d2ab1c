/*
 * Indexes, blends and prints byte colours, with LerpUnclamped handing each channel to Blend and
 * the const index operator borrowing the mutable one's switch.
 */
#include "platform/math/color32.h"

#include <ostream>

#include "platform/math/math_detail.h"
#include "platform/math/math_format.h"

namespace Engine {

namespace {

// Truncates toward zero and keeps the low byte, as an unchecked byte cast does.
uint8_t Blend(uint8_t a, uint8_t b, float t) {
    const float value = a + (b - a) * t;
    // Equal channels with an infinite t compute 0 * infinity, and converting the resulting NaN to
    // an integer would be undefined.
    if (std::isnan(value)) return 0;
    // The upper bound is the largest float below 2^31, so the int32_t cast stays defined. From 0
    // to 255, t = 0.5 gives 127, while t = 2 gives 510, whose low byte is 254.
    return static_cast<uint8_t>(static_cast<int32_t>(Mathf::Clamp(value, -2147483648.0f, 2147483520.0f)));
}

}  // namespace

uint8_t& Color32::operator[](int index) {
    switch (index) {
        case 0: return R;
        case 1: return G;
        case 2: return B;
        case 3: return A;
        default: Detail::ThrowIndex("Invalid Color32 index!");
    }
}

uint8_t Color32::operator[](int index) const { return const_cast<Color32&>(*this)[index]; }

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return {Blend(a.R, b.R, t), Blend(a.G, b.G, t), Blend(a.B, b.B, t), Blend(a.A, b.A, t)};
}

String Color32::ToString() const { return ToString(String()); }
String Color32::ToString(const String& format) const { return Detail::FormatInts({R, G, B, A}, format, "RGBA(", ")"); }

std::ostream& operator<<(std::ostream& os, Color32 c) { return os << c.ToString(); }

}  // namespace Engine
