/*
 * Checks colour helpers that return a changed colour or a number or text made from one.
 * Conversions to bytes truncate channel * 255 and do not limit the range, so the expected values
 * depend on that exact rounding. ExpectColor compares the four channels with float tolerance,
 * while packed numbers and texts are compared exactly.
 */
#include "framework/extension/color_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/lang/exceptions.h"

namespace {

using namespace Veko::Extension;
using Engine::Color;
using Engine::String;

// The context goes into the failure trace, which tells apart the many calls made within one test.
// Each channel is checked on its own, so one failure does not hide the others.
void ExpectColor(Color actual, Color expected, const char* context = "") {
    SCOPED_TRACE(context);
    EXPECT_FLOAT_EQ(actual.R, expected.R);
    EXPECT_FLOAT_EQ(actual.G, expected.G);
    EXPECT_FLOAT_EQ(actual.B, expected.B);
    EXPECT_FLOAT_EQ(actual.A, expected.A);
}

TEST(ColorExtensionTest, ChannelSettersClampAndTouchOneChannel) {
    const Color c(0.2f, 0.4f, 0.6f, 0.8f);
    // Only the new value is limited to 0..1; the other three channels must come through unchanged.
    ExpectColor(ColorExtension::SetR(c, 1.5f), {1.0f, 0.4f, 0.6f, 0.8f}, "R above");
    ExpectColor(ColorExtension::SetG(c, -2.0f), {0.2f, 0.0f, 0.6f, 0.8f}, "G below");
    ExpectColor(ColorExtension::SetB(c, 0.25f), {0.2f, 0.4f, 0.25f, 0.8f}, "B inside");
    ExpectColor(ColorExtension::SetA(c, 3.0f), {0.2f, 0.4f, 0.6f, 1.0f}, "A above");
}

TEST(ColorExtensionTest, RgbValueUsesBase255DigitsOfTruncatedBytes) {
    // The digits are weighted by 255 and not 256: 255 * 255 * 255 + 255 * 255 + 255 = 16646655.
    // Half blue is 127.5 and is cut to 127.
    EXPECT_EQ(ColorExtension::GetRgbValue(Color(1, 1, 1, 1)), 16646655);
    EXPECT_EQ(ColorExtension::GetRgbValue(Color(0, 0, 0.5f, 0)), 127);
    EXPECT_EQ(ColorExtension::GetRgbValue(Color(0, 1, 0, 0.3f)), 255 * 255);
    // Alpha plays no part.
    EXPECT_EQ(ColorExtension::GetRgbValue(Color(0.5f, 0.5f, 0.5f, 0)),
              ColorExtension::GetRgbValue(Color(0.5f, 0.5f, 0.5f, 1)));
}

TEST(ColorExtensionTest, Argb32PacksAndUnpacksTheByteForms) {
    EXPECT_EQ(ColorExtension::ToArgb32(Color(1, 0, 0, 1)), 0xFFFF0000u);
    // Alpha 0 takes the top byte, then 127.5 is cut to 7F, 63.75 to 3F, and blue is FF.
    EXPECT_EQ(ColorExtension::ToArgb32(Color(0.5f, 0.25f, 1, 0)), 0x007F3FFFu);
    // All four channels come from the packed value, so nothing of the 0.3 colour is left. Alpha is
    // the top byte, 0x80 = 128.
    const Color unpacked = ColorExtension::FromArgb32(Color(0.3f, 0.3f, 0.3f, 0.3f), 0x80FF8000u);
    ExpectColor(unpacked, {1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f});
    for (uint32_t packed : {0x00000000u, 0x12345678u, 0xFFFFFFFFu, 0x80FF8000u})
        EXPECT_EQ(ColorExtension::ToArgb32(ColorExtension::FromArgb32(Color(), packed)), packed) << std::hex << packed;
    // An HDR channel spills into the neighbouring byte, as documented for out-of-range channels.
    EXPECT_EQ(ColorExtension::ToArgb32(Color(0, 0, 2, 0)), 510u);
}

TEST(ColorExtensionTest, HtmlTextsWriteLowerCaseHexPairs) {
    EXPECT_EQ(ColorExtension::GetHtmlRgb(Color(1, 0.5f, 0, 0.2f)), String("#ff7f00"));
    EXPECT_EQ(ColorExtension::GetHtmlRgba(Color(0, 0, 0, 1)), String("#000000ff"));
    // The products 25.5, 178.5, 12.75 and 127.5 are cut to 25, 178, 12 and 127, which are 19, b2,
    // 0c and 7f. The leading zero of 0c must be kept, or later pairs would shift.
    EXPECT_EQ(ColorExtension::GetHtmlRgba(Color(0.1f, 0.7f, 0.05f, 0.5f)), String("#19b20c7f"));
    // Out-of-range channels write more digits rather than being cut to two.
    EXPECT_EQ(ColorExtension::GetHtmlRgb(Color(2, 0, 0)), String("#1fe0000"));
}

TEST(ColorExtensionTest, HtmlTextsAreReadBackWithOrWithoutHash) {
    const Color base(0.1f, 0.2f, 0.3f, 0.4f);
    // The last channel is the base's own 0.4, because the RGB form leaves alpha alone.
    const Color expected(1.0f, 128.0f / 255.0f, 0.0f, 0.4f);
    ExpectColor(ColorExtension::SetHtmlRgb(base, "#ff8000"), expected, "with hash");
    ExpectColor(ColorExtension::SetHtmlRgb(base, "ff8000"), expected, "without hash");
    // Every hash is removed before the pairs are read, not just a leading one, so this text is the
    // same as FF8000.
    ExpectColor(ColorExtension::SetHtmlRgb(base, "#FF80#00"), expected, "upper case, stray hash");
    ExpectColor(ColorExtension::SetHtmlRgba(base, "#ff800040"), {1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f},
                "rgba");
    const Color round(0.2f, 0.6f, 1.0f, 0.8f);
    // Texts are compared instead of colours, since the trip through bytes may change a float
    // slightly. The text must be stable after one trip.
    EXPECT_EQ(ColorExtension::GetHtmlRgba(ColorExtension::SetHtmlRgba(Color(), ColorExtension::GetHtmlRgba(round))),
              ColorExtension::GetHtmlRgba(round));
}

TEST(ColorExtensionTest, BadHtmlTextsFailWithTheRuntimeErrors) {
    const Color base(0.1f, 0.2f, 0.3f, 0.4f);
    // Four digits leave no blue pair, and six digits leave no alpha pair for the RGBA form, so
    // both run out of range.
    EXPECT_THROW(ColorExtension::SetHtmlRgb(base, "#ff80"), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ColorExtension::SetHtmlRgba(base, "#ff8000"), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ColorExtension::SetHtmlRgb(base, "#ffzz00"), Engine::FormatException);
    // A space or a minus sign within a pair is an error here, though general number parsing often
    // allows them. The pairs are "f " and "-1".
    EXPECT_THROW(ColorExtension::SetHtmlRgb(base, "#f 8000"), Engine::FormatException);
    EXPECT_THROW(ColorExtension::SetHtmlRgb(base, "-18000"), Engine::FormatException);
    EXPECT_THROW(ColorExtension::SetHtmlRgb(base, String()), Engine::NullReferenceException);
}

TEST(ColorExtensionTest, HsvAccessReplacesOneComponentAndKeepsAlpha) {
    const Color red(1, 0, 0, 0.5f);
    // Hue runs from 0 to 1 and not in degrees, so green lies at one third. Saturation is (1 - 0.5)
    // / 1 = 0.5, and value is the largest channel.
    EXPECT_FLOAT_EQ(ColorExtension::GetH(Color(0, 1, 0)), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(ColorExtension::GetS(Color(1, 0.5f, 0.5f)), 0.5f);
    EXPECT_FLOAT_EQ(ColorExtension::GetV(Color(0.2f, 0.7f, 0.4f)), 0.7f);
    ExpectColor(ColorExtension::SetH(red, 2.0f / 3.0f), {0, 0, 1, 0.5f}, "hue to blue");
    // With saturation 0 the hue no longer matters and red turns white, as its value is still 1.
    ExpectColor(ColorExtension::SetS(red, 0.0f), {1, 1, 1, 0.5f}, "no saturation");
    ExpectColor(ColorExtension::SetV(red, 0.5f), {0.5f, 0, 0, 0.5f}, "half value");
    // Not clamped: a value above 1 gives HDR channels.
    ExpectColor(ColorExtension::SetV(red, 2.0f), {2, 0, 0, 0.5f}, "value above 1");
    ExpectColor(ColorExtension::SetHsv(Color(0, 0, 0, 0.25f), 1.0f / 3.0f, 1, 1), {0, 1, 0, 0.25f}, "hsv");
}

TEST(ColorExtensionTest, DerivedColoursAndLevels) {
    const Color c(0.2f, 0.4f, 0.6f, 0.8f);
    // Each colour channel becomes 1 minus itself. Alpha does so only on request: 1 - 0.8 = 0.2.
    ExpectColor(ColorExtension::ComplementaryColor(c), {0.8f, 0.6f, 0.4f, 0.8f}, "alpha kept");
    ExpectColor(ColorExtension::ComplementaryColor(c, true), {0.8f, 0.6f, 0.4f, 0.2f}, "alpha inverted");
    // The gray level is the plain mean, (0.2 + 0.4 + 0.6) / 3 = 0.4. Perceived brightness uses a
    // weight for each channel and takes a square root, so pure green gives the root of its weight.
    EXPECT_FLOAT_EQ(ColorExtension::GrayLevel(c), 0.4f);
    EXPECT_FLOAT_EQ(ColorExtension::GetPerceivedBrightness(Color(1, 1, 1)), 1.0f);
    EXPECT_FLOAT_EQ(ColorExtension::GetPerceivedBrightness(Color(0, 1, 0)), std::sqrt(0.691f));
    // The length is the root of 9 + 16, or 5, and leaves alpha out. A colour too short to divide
    // by gives zero channels but keeps its alpha.
    ExpectColor(ColorExtension::Normalize(Color(3, 0, 4, 0.5f)), {0.6f, 0, 0.8f, 0.5f}, "normalised");
    ExpectColor(ColorExtension::Normalize(Color(0, 0, 0.000001f, 0.5f)), {0, 0, 0, 0.5f}, "too short");
}

TEST(ColorExtensionTest, ClampByNumbersAndByColours) {
    const Color c(-0.5f, 0.5f, 1.5f, 2.0f);
    ExpectColor(ColorExtension::Clamp(c, 0.0f, 1.0f), {0, 0.5f, 1, 1}, "numbers");
    ExpectColor(ColorExtension::Clamp(c, Color(0, 0, 0, 0), Color(1, 1, 1, 1)), {0, 0.5f, 1, 1}, "colours");
    // The bounds are put in order channel by channel, so passing them the wrong way round gives
    // the same result.
    ExpectColor(ColorExtension::Clamp(c, Color(1, 1, 1, 1), Color(0, 0, 0, 0)), {0, 0.5f, 1, 1}, "swapped");
    // Green has its bounds reversed, 0.6 and 0.2, and 0.5 lies between them, so it stays. Red
    // rises to 0, blue falls to 1.2 and alpha to 1.5.
    ExpectColor(ColorExtension::Clamp(c, Color(0, 0.6f, 0, 0), Color(0.1f, 0.2f, 1.2f, 1.5f)),
                {0, 0.5f, 1.2f, 1.5f}, "mixed bounds per channel");
}

}  // namespace
