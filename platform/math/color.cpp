/*
 * Indexes, converts, compares and prints colours. The two HSV routines share one layout of six hue
 * sectors, so the channel order in HSVToRGB has to agree with the offsets in RGBToHSV. Equality
 * goes through Vector4, and text goes through the shared Detail formatter, which the stream
 * operator reaches by way of ToString.
 */
#include "platform/math/color.h"

#include <ostream>

#include "platform/math/math_detail.h"
#include "platform/math/math_format.h"

namespace Engine {

float& Color::operator[](int index) {
    switch (index) {
        case 0: return R;
        case 1: return G;
        case 2: return B;
        case 3: return A;
        default: Detail::ThrowIndex("Invalid Color index!");
    }
}

// Reuses the switch above by casting const away; the reference is only read, so a const colour
// stays unchanged.
float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

Color Color::Linear() const {
    return {Mathf::GammaToLinearSpace(R), Mathf::GammaToLinearSpace(G), Mathf::GammaToLinearSpace(B), A};
}

Color Color::Gamma() const {
    return {Mathf::LinearToGammaSpace(R), Mathf::LinearToGammaSpace(G), Mathf::LinearToGammaSpace(B), A};
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c(v, v, v, 1.0f);
    if (s != 0.0f && v != 0.0f) {
        // The hue is an angle: it wraps rather than falling off the colour wheel.
        const float sector = (h - std::floor(h)) * 6.0f;
        // For h = 0.25 and s = v = 1 the sector is 1.5, so whole is 1, f is 0.5 and case 1 yields
        // (0.5, 1, 0).
        const float whole = std::floor(sector);
        const float f = sector - whole;
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        // A tiny negative hue can round to exactly 1 when wrapped, which makes whole 6; the
        // remainder brings it back to sector 0 (red) instead of the default branch.
        switch (static_cast<int>(whole) % 6) {
            case 0: c = {v, t, p, 1.0f}; break;
            case 1: c = {q, v, p, 1.0f}; break;
            case 2: c = {p, v, t, 1.0f}; break;
            case 3: c = {p, q, v, 1.0f}; break;
            case 4: c = {t, p, v, 1.0f}; break;
            default: c = {v, p, q, 1.0f}; break;
        }
    }
    if (!hdr) {
        c.R = Mathf::Clamp01(c.R);
        c.G = Mathf::Clamp01(c.G);
        c.B = Mathf::Clamp01(c.B);
    }
    return c;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    // The dominant channel picks the sector of the hue wheel.
    float offset, dominant, one, two;
    if (rgb.B > rgb.G && rgb.B > rgb.R) {
        offset = 4.0f, dominant = rgb.B, one = rgb.R, two = rgb.G;
    } else if (rgb.G > rgb.R) {
        offset = 2.0f, dominant = rgb.G, one = rgb.B, two = rgb.R;
    } else {
        offset = 0.0f, dominant = rgb.R, one = rgb.G, two = rgb.B;
    }
    v = dominant;
    // Black has no hue or saturation, and leaving here avoids a division by zero below.
    if (dominant == 0.0f) {
        h = s = 0.0f;
        return;
    }
    const float diff = dominant - Mathf::Min(one, two);
    if (diff != 0.0f) {
        s = diff / dominant;
        h = offset + (one - two) / diff;
    } else {
        s = 0.0f;
        h = offset + (one - two);
    }
    h /= 6.0f;
    // Red-dominant colours with more blue than green come out negative: (1, 0, 0.5) gives -0.5 /
    // 6, which wraps to about 0.917.
    if (h < 0.0f) h += 1.0f;
}

bool Color::Equals(Color other) const { return Vector4(*this).Equals(Vector4(other)); }

String Color::ToString() const { return ToString(String()); }
String Color::ToString(const String& format) const { return Detail::FormatFloats({R, G, B, A}, format, "F3", "RGBA(", ")"); }

std::ostream& operator<<(std::ostream& os, Color c) { return os << c.ToString(); }

}  // namespace Engine
