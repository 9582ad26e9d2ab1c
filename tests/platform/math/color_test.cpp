/*
 * Checks float colors, their byte form and the conversions between them, along with HSV,
 * interpolation and the linear and gamma color spaces. Inputs pass through a conversion and are
 * compared with values worked out by hand, or sent back again to compare with the start. Rounding
 * differs by path: converting to bytes rounds to nearest, while interpolating bytes truncates.
 */
#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"
#include "platform/math/color.h"
#include "platform/math/color32.h"

using namespace Engine;

namespace {

TEST(Color32Test, ConversionClampsScalesAndRoundsHalfToEven) {
    struct Case {
        float channel;
        int expected;
    };
    // 0.5 * 255 = 127.5 goes to the even 128; 1.5 / 255 * 255 = 1.5 goes to 2, 2.5 to 2.
    const Case cases[] = {{0.0f, 0},        {1.0f, 255},       {0.5f, 128},      {-0.3f, 0},
                          {1.7f, 255},      {1.5f / 255, 2},   {2.5f / 255, 2},  {0.2f, 51},
                          {0.999f, 255},    {0.001f, 0},       {0.0019f, 0},     {0.0021f, 1}};
    // The last two cases lie on either side of one half: 0.0019 * 255 = 0.4845 gives 0, and 0.0021
    // * 255 = 0.5355 gives 1.
    for (const auto& c : cases) {
        const Color32 c32 = Color(c.channel, c.channel, c.channel, c.channel);
        EXPECT_EQ(c32.R, c.expected) << c.channel;
        EXPECT_EQ(c32.A, c.expected) << c.channel;
    }
    // NaN fits no range, so a conversion without a rule for it could give any byte. It must become
    // 0.
    EXPECT_EQ(Color32(Color(std::nanf(""), 0, 0, 1)), Color32(0, 0, 0, 255));
    const Color back = Color32(255, 0, 51, 128);
    // Bytes are divided by 255, so 51 gives 0.2, but 128 gives about 0.502: a channel of 0.5
    // doesn't survive the round trip exactly.
    EXPECT_TRUE(back.Equals(Color(1, 0, 0.2f, 128 / 255.0f)));
}

TEST(Color32Test, LerpTruncatesAndText) {
    // Halves are cut off here: 127.5 becomes 127 and 1.5 becomes 1, where the conversion from
    // Color would give 128 and 2.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 10, 3, 255}, 0.5f), Color32(127, 5, 1, 127));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 2.0f), Color32(255, 255, 255, 255));
    EXPECT_EQ(Color32(255, 0, 0, 255).ToString(), "RGBA(255, 0, 0, 255)");
    Color32 c;
    EXPECT_THROW(c[4], IndexOutOfRangeException);
}

TEST(ColorTest, NamedColours) {
    EXPECT_TRUE(Color::Red().Equals({1, 0, 0, 1}));
    EXPECT_TRUE(Color::Clear().Equals({0, 0, 0, 0}));
    EXPECT_TRUE(Color::Grey().Equals(Color::Gray()));
    EXPECT_TRUE(Color::Gray().Equals({0.5f, 0.5f, 0.5f, 1}));
    // The named yellow is a softer shade than full red plus full green.
    EXPECT_EQ(Color32(Color::Yellow()), Color32(255, 235, 4, 255));
    EXPECT_TRUE(Color::Magenta().Equals({1, 0, 1, 1}));
    EXPECT_EQ(Color(1, 0.5f, 0).A, 1.0f);
}

TEST(ColorTest, HsvRoundTripsAndKnownValues) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // For (0.2, 0.4, 0.3) the largest channel is 0.4 and the spread 0.2, so saturation is 0.2 /
    // 0.4 = 0.5. Green leads, so hue is (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12. Greys have no spread,
    // and their hue and saturation are 0.
    const Case cases[] = {{Color::Red(), 0, 1, 1},          {Color::Green(), 1 / 3.0f, 1, 1},
                          {Color::Blue(), 2 / 3.0f, 1, 1},  {Color(1, 0, 1), 5 / 6.0f, 1, 1},
                          {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f}, {Color(0.2f, 0.4f, 0.3f), 5 / 12.0f, 0.5f, 0.4f},
                          {Color::Black(), 0, 0, 0}};
    for (const auto& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
        // HSV carries no alpha, so the color comes back opaque.
        EXPECT_TRUE(Color::HSVToRGB(h, s, v) == Color(c.rgb.R, c.rgb.G, c.rgb.B, 1)) << c.rgb;
    }
    // The hue wraps; without hdr the value is clamped.
    EXPECT_TRUE(Color::HSVToRGB(1.0f + 1 / 3.0f, 1, 1) == Color::Green());
    EXPECT_TRUE(Color::HSVToRGB(-1 / 3.0f, 1, 1) == Color::Blue());
    EXPECT_TRUE(Color::HSVToRGB(0, 1, 2, true) == Color(2, 0, 0, 1));
    EXPECT_TRUE(Color::HSVToRGB(0, 1, 2, false) == Color::Red());
}

TEST(ColorTest, ArithmeticLerpAndDerivedValues) {
    // Scaling by a number includes alpha, which drops from 1 to 0.5.
    EXPECT_TRUE((Color(0.2f, 0.4f, 0.6f, 1) * 0.5f).Equals(Color(0.1f, 0.2f, 0.3f, 0.5f)));
    EXPECT_TRUE((Color::White() * Color(0.5f, 1, 0, 1)).Equals(Color(0.5f, 1, 0, 1)));
    EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 2) == Color::White());
    EXPECT_TRUE(Color::LerpUnclamped(Color::Black(), Color::White(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_NEAR(Color(1, 1, 1).Grayscale(), 1.0f, 1e-6f);
    // Red counts for 0.299 of the brightness, and the three weights add up to 1, so white stays at
    // 1.
    EXPECT_NEAR(Color(1, 0, 0).Grayscale(), 0.299f, 1e-6f);
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f, 0.3f).Linear().R, 0.214041f, 1e-5f);
    // Alpha is coverage, not light, so the curve leaves it alone.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.3f).Linear().A, 0.3f);
    EXPECT_TRUE(Color(0.3f, 0.6f, 0.9f, 1).Linear().Gamma() == Color(0.3f, 0.6f, 0.9f, 1));
    EXPECT_EQ(Color(0.2f, 0.9f, 0.5f).MaxColorComponent(), 0.9f);
    EXPECT_EQ(Color::Red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

}  // namespace
