/*
 * Checks how a gradient turns separate colour and alpha key lists into one colour at a given time.
 * The two lists are evaluated independently and then combined, so they may differ in length and
 * key times. Mode decides whether neighbouring keys are mixed or one is picked.
 */
#include "platform/math/gradient.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

using namespace Engine;

namespace {

TEST(GradientTest, DefaultIsOpaqueWhite) {
    const Gradient g;
    EXPECT_TRUE(g.Evaluate(0.3f) == Color::White());
    EXPECT_EQ(g.Mode(), GradientMode::Blend);
}

TEST(GradientTest, BlendInterpolatesAndClamps) {
    Gradient g;
    // Both lists pair a value with a time and are given out of order on purpose for the colours.
    // Colour rises from black to white while alpha falls from 1 to 0, so time 0.25 gives grey 0.25
    // with alpha 0.75.
    g.SetKeys({{Color::White(), 1.0f}, {Color::Black(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    EXPECT_EQ(g.ColorKeys().front().Time, 0.0f);  // sorted by time
    EXPECT_TRUE(g.Evaluate(0.25f) == Color(0.25f, 0.25f, 0.25f, 0.75f));
    EXPECT_TRUE(g.Evaluate(-1) == Color(0, 0, 0, 1));
    EXPECT_TRUE(g.Evaluate(2) == Color(1, 1, 1, 0));
    // Keys inside 0..1 hold their value out to the ends.
    g.SetKeys({{Color::Red(), 0.2f}, {Color::Blue(), 0.8f}}, {{0.5f, 0.5f}});
    EXPECT_TRUE(g.Evaluate(0.1f) == Color(1, 0, 0, 0.5f));
    // Halfway between the keys: (0.5 - 0.2) / (0.8 - 0.2) = 0.5. The single alpha key applies at
    // every time.
    EXPECT_TRUE(g.Evaluate(0.5f) == Color(0.5f, 0, 0.5f, 0.5f));
    EXPECT_TRUE(g.Evaluate(0.9f) == Color(0, 0, 1, 0.5f));
}

TEST(GradientTest, FixedTakesTheKeyAtOrAfterTheTime) {
    Gradient g;
    g.Mode(GradientMode::Fixed);
    g.SetKeys({{Color::Red(), 0.3f}, {Color::Green(), 0.6f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}});
    EXPECT_TRUE(g.Evaluate(0.0f) == Color::Red());
    EXPECT_TRUE(g.Evaluate(0.3f) == Color::Red());
    // Just past the red key at 0.3 the next key takes over, with no mixing.
    EXPECT_TRUE(g.Evaluate(0.31f) == Color::Green());
    EXPECT_TRUE(g.Evaluate(0.61f) == Color::Blue());
}

TEST(GradientTest, EmptyKeyListsAreRejected) {
    Gradient g;
    EXPECT_THROW(g.SetKeys({}, {{1.0f, 0.0f}}), ArgumentException);
    EXPECT_THROW(g.AlphaKeys({}), ArgumentException);
    // Both failed calls must leave the default keys in place.
    EXPECT_TRUE(g == Gradient());
}

}  // namespace
