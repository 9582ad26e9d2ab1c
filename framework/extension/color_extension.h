#pragma once
// Colour helpers: channel setters that clamp, HSV access, the packed and HTML forms, clamping.
// Every operation returns a new colour (or a number or text); nothing is changed in place.
//
// The byte form of a channel is channel × 255 truncated toward zero. Channels outside 0..1 give
// byte forms outside 0..255: ToArgb32 merges them into neighbouring bits and the HTML texts
// write them with more digits. A channel too large for an int (or NaN) has the byte form
// -2147483648, as the hardware's truncation gives.
#include <cstdint>

#include "platform/lang/string.h"
#include "platform/math/color.h"

namespace Veko::Extension::ColorExtension {

// The colour with one channel set to value clamped to 0..1.
Engine::Color SetR(Engine::Color color, float value);
Engine::Color SetG(Engine::Color color, float value);
Engine::Color SetB(Engine::Color color, float value);
Engine::Color SetA(Engine::Color color, float value);

// R × 65025 + G × 255 + B of the byte forms (base-255 digits); alpha is ignored.
int32_t GetRgbValue(Engine::Color color);

float GetH(Engine::Color color);
float GetS(Engine::Color color);
float GetV(Engine::Color color);
// Through HSV: one component replaced (not clamped), converted back; alpha kept.
Engine::Color SetH(Engine::Color color, float value);
Engine::Color SetS(Engine::Color color, float value);
Engine::Color SetV(Engine::Color color, float value);
Engine::Color SetHsv(Engine::Color color, float h, float s, float v);

Engine::Color ComplementaryColor(Engine::Color color, bool inverseAlpha = false);
// (r + g + b) / 3.
float GrayLevel(Engine::Color color);
// √(0.241 r² + 0.691 g² + 0.068 b²).
float GetPerceivedBrightness(Engine::Color color);

// A << 24 | R << 16 | G << 8 | B of the byte forms.
uint32_t ToArgb32(Engine::Color color);
// Bytes 24-31 alpha, 16-23 red, 8-15 green, 0-7 blue, each / 255; the colour given is unused.
Engine::Color FromArgb32(Engine::Color color, uint32_t argb32);

// "#rrggbb" / "#rrggbbaa" of the byte forms, lower-case, at least two digits each.
Engine::String GetHtmlRgb(Engine::Color color);
Engine::String GetHtmlRgba(Engine::Color color);
// Every "#" is removed, then the hex pairs at 0, 2, 4 (and 6) are read as bytes / 255; alpha
// is kept by SetHtmlRgb. Text too short is ArgumentOutOfRangeException, a pair that is not
// hexadecimal FormatException, null text NullReferenceException.
Engine::Color SetHtmlRgb(Engine::Color color, const Engine::String& html);
Engine::Color SetHtmlRgba(Engine::Color color, const Engine::String& html);

// (r, g, b) normalised as a 3D vector (zero below length 1e-5); alpha kept.
Engine::Color Normalize(Engine::Color color);
// Each of the four channels clamped to min..max.
Engine::Color Clamp(Engine::Color color, float min, float max);
// Each channel clamped between the smaller and the larger of the bounds' channels.
Engine::Color Clamp(Engine::Color color, Engine::Color min, Engine::Color max);

}  // namespace Veko::Extension::ColorExtension
