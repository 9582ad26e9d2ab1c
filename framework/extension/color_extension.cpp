/*
 * Edits colours and converts them to and from HSV, packed integers and HTML text. Colours are
 * passed by value, so each operation returns a new one and leaves the caller's untouched. Integer
 * and text output goes through one truncating byte conversion, text input through one pair parser,
 * and HSV edits convert there and back while carrying the alpha along.
 */
#include "framework/extension/color_extension.h"

#include <algorithm>
#include <cmath>

#include "platform/lang/culture_info.h"
#include "platform/lang/number_format.h"
#include "platform/lang/number_parse.h"

namespace Veko::Extension::ColorExtension {

using Engine::Color;
using Engine::Mathf;
using Engine::String;

namespace {

// Truncation toward zero; out-of-range values and NaN give the integer minimum instead of
// undefined behaviour, matching what the hardware conversion yields.
int32_t ByteForm(float channel) {
    // The fraction is dropped, not rounded: 0.5 gives 127.5 and then 127.
    const float scaled = channel * 255.0f;
    // The range test is negated so that NaN, which fails every comparison, also takes this return.
    if (!(scaled > -2147483648.0f && scaled < 2147483648.0f)) return INT32_MIN;
    return static_cast<int32_t>(scaled);
}

Color WithChannel(Color color, int index, float value) {
    // Indexes 0 to 3 are R, G, B and A. The value is limited to 0 to 1 here, unlike in the HSV
    // setters.
    color[index] = Mathf::Clamp01(value);
    return color;
}

struct Hsv {
    float H, S, V;
};

Hsv ToHsv(Color color) {
    Hsv hsv{};
    Color::RGBToHSV(color, hsv.H, hsv.S, hsv.V);
    return hsv;
}

Color FromHsv(Hsv hsv, float alpha) {
    Color result = Color::HSVToRGB(hsv.H, hsv.S, hsv.V);
    // The HSV triple holds no alpha, so the caller's has to be put back after the conversion.
    result.A = alpha;
    return result;
}

String Hex2(int32_t byteForm) {
    // Two digits is a minimum width: 127 gives "7f", but 510, from a channel of 2.0, gives "1fe".
    // The HTML forms therefore have their fixed length only for channels within 0 to 1.
    return Engine::NumberFormatter::Format(byteForm, u"x2", Engine::NumberFormatInfo::InvariantInfo());
}

// The runtime's errors: Substring past the end, then a strict hexadecimal parse.
float HexPair(const String& text, int32_t start) {
    const uint8_t value = Engine::Byte::Parse(text.Substring(start, 2), Engine::NumberStyles::AllowHexSpecifier,
                                              Engine::NumberFormatInfo::InvariantInfo());
    return static_cast<float>(value) / 255.0f;
}

String WithoutHash(const String& html) {
    if (html.IsNull()) throw Engine::NullReferenceException();
    // Removes each # wherever it stands, so the text works with or without the prefix.
    return html.Replace(String("#"), String(""));
}

}  // namespace

Color SetR(Color color, float value) { return WithChannel(color, 0, value); }
Color SetG(Color color, float value) { return WithChannel(color, 1, value); }
Color SetB(Color color, float value) { return WithChannel(color, 2, value); }
Color SetA(Color color, float value) { return WithChannel(color, 3, value); }

int32_t GetRgbValue(Color color) {
    // Unsigned arithmetic: HDR channels may overflow, which must wrap rather than be undefined.
    const uint32_t r = static_cast<uint32_t>(ByteForm(color.R));
    const uint32_t g = static_cast<uint32_t>(ByteForm(color.G));
    const uint32_t b = static_cast<uint32_t>(ByteForm(color.B));
    // The weights are 255 squared and 255, not byte shifts, so this is not a packed colour: white
    // gives 16646655.
    return static_cast<int32_t>(r * 65025u + g * 255u + b);
}

float GetH(Color color) { return ToHsv(color).H; }
float GetS(Color color) { return ToHsv(color).S; }
float GetV(Color color) { return ToHsv(color).V; }

Color SetH(Color color, float value) {
    Hsv hsv = ToHsv(color);
    hsv.H = value;
    return FromHsv(hsv, color.A);
}
Color SetS(Color color, float value) {
    Hsv hsv = ToHsv(color);
    hsv.S = value;
    return FromHsv(hsv, color.A);
}
Color SetV(Color color, float value) {
    Hsv hsv = ToHsv(color);
    hsv.V = value;
    return FromHsv(hsv, color.A);
}
Color SetHsv(Color color, float h, float s, float v) { return FromHsv({h, s, v}, color.A); }

Color ComplementaryColor(Color color, bool inverseAlpha) {
    // Nothing is clamped, so a channel of 1.5 becomes -0.5.
    return {1.0f - color.R, 1.0f - color.G, 1.0f - color.B, inverseAlpha ? 1.0f - color.A : color.A};
}

float GrayLevel(Color color) { return (color.R + color.G + color.B) / 3.0f; }

float GetPerceivedBrightness(Color color) {
    // The weights add up to 1, so white gives 1. Pure green gives about 0.83, against 0.33 from
    // GrayLevel.
    return std::sqrt(0.241f * color.R * color.R + 0.691f * color.G * color.G + 0.068f * color.B * color.B);
}

uint32_t ToArgb32(Color color) {
    // Each channel must lie within 0 to 1, since the byte forms are not masked and a larger one
    // would spill into its neighbour. Opaque red gives 0xFFFF0000.
    return static_cast<uint32_t>(ByteForm(color.A)) << 24 | static_cast<uint32_t>(ByteForm(color.R)) << 16 |
           static_cast<uint32_t>(ByteForm(color.G)) << 8 | static_cast<uint32_t>(ByteForm(color.B));
}

// The colour argument is unused, so the result depends on argb32 alone: 0x80FF0000 gives red 1 and
// alpha 128/255, about 0.502.
Color FromArgb32(Color, uint32_t argb32) {
    const auto channel = [argb32](int shift) { return static_cast<float>((argb32 >> shift) & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

String GetHtmlRgb(Color color) {
    return String("#") + Hex2(ByteForm(color.R)) + Hex2(ByteForm(color.G)) + Hex2(ByteForm(color.B));
}

String GetHtmlRgba(Color color) { return GetHtmlRgb(color) + Hex2(ByteForm(color.A)); }

Color SetHtmlRgb(Color color, const String& html) {
    const String text = WithoutHash(html);
    // Reads the first six digits and ignores what follows, so an alpha pair in the text does not
    // replace the colour's own.
    return {HexPair(text, 0), HexPair(text, 2), HexPair(text, 4), color.A};
}

Color SetHtmlRgba(Color, const String& html) {
    const String text = WithoutHash(html);
    // All eight digits are needed; a six-digit text fails at the fourth pair.
    return {HexPair(text, 0), HexPair(text, 2), HexPair(text, 4), HexPair(text, 6)};
}

Color Normalize(Color color) {
    // Scales the three colour channels as a vector and leaves alpha out: (3, 4, 0) becomes (0.6,
    // 0.8, 0).
    const Engine::Vector3 rgb = Engine::Vector3(color.R, color.G, color.B).Normalized();
    return {rgb.X, rgb.Y, rgb.Z, color.A};
}

Color Clamp(Color color, float min, float max) {
    // The loop covers alpha as well as the three colour channels.
    for (int i = 0; i < 4; ++i) color[i] = Mathf::Clamp(color[i], min, max);
    return color;
}

Color Clamp(Color color, Color min, Color max) {
    // The bounds are ordered for each channel separately, so a min of 0.8 with a max of 0.2 still
    // limits to 0.2 to 0.8.
    for (int i = 0; i < 4; ++i) color[i] = Mathf::Clamp(color[i], std::min(min[i], max[i]), std::max(min[i], max[i]));
    return color;
}

}  // namespace Veko::Extension::ColorExtension
