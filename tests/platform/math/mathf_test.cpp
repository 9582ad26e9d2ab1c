/*
 * Pins the scalar math functions, mostly through small tables of inputs and expected results, with
 * loops for functions that evolve over time or are sampled. The damping functions keep their state
 * in a velocity variable owned by the caller, so a test resets it before starting a new motion.
 * The source of the default time step is shared by the process and must be put back after being
 * replaced.
 */
#include "platform/math/mathf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/lang/exceptions.h"

using namespace Engine;

namespace {

// One row for functions of two arguments; the rounding table leaves b at 0 and does not use it.
struct Case3 {
    float a, b, expected;
};

TEST(MathfTest, Constants) {
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad, 0.017453292f);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg, 57.29578f);
    EXPECT_FLOAT_EQ(Mathf::PI, 3.14159274f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);  // the smallest positive float
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(MathfTest, RepeatPingPongAndDeltaAngleTables) {
    // The result stays in [0, length) for negative input too: -1 - floor(-1 / 3) * 3 = 2, and
    // exactly 3 wraps to 0.
    const Case3 repeat[] = {{0, 3, 0}, {2.5f, 3, 2.5f}, {3, 3, 0}, {7, 3, 1}, {-1, 3, 2}, {-3, 3, 0}, {-0.5f, 1, 0.5f}};
    for (const auto& c : repeat) EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
    // The value folds back with period 6: 4 gives 3 - |4 - 3| = 2, and -1 first wraps to 5, giving
    // 3 - |5 - 3| = 1.
    const Case3 pingPong[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 3}, {4, 3, 2}, {6, 3, 0}, {7, 3, 1}, {-1, 3, 1}};
    for (const auto& c : pingPong) EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << " " << c.b;
    // The shortest signed turn lies in (-180, 180]: 0 to 270 is -90, and a half turn is reported
    // as +180 from either side.
    const Case3 delta[] = {{0, 90, 90},   {0, 270, -90}, {350, 10, 20}, {10, 350, -20},
                           {0, 180, 180}, {0, -180, 180}, {720, 0, 0},  {30, 30 + 360 * 3, 0}};
    for (const auto& c : delta) EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " " << c.b;
}

TEST(MathfTest, MoveTowardsAndAngles) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    struct AngleCase {
        float current, target, maxDelta, expected;
    };
    // The step follows the shortest turn, and results are not wrapped: 0 toward 270 gives -30.
    // Once the target is in reach it is returned as given, so 350 toward 10 with a step of 50 is
    // 10, not 370.
    const AngleCase cases[] = {{350, 10, 5, 355}, {350, 10, 50, 10}, {10, 350, 5, 5}, {0, 90, 30, 30}, {0, 270, 30, -30}};
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, 1e-4f) << c.current;
    // Adds half of the 20 degree turn to 350 and leaves the sum unwrapped at 360.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(0, 90, 2.0f), 90.0f, 1e-4f);
}

TEST(MathfTest, InterpolationClampsAndInverts) {
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // An empty range would divide by zero, so it yields 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    // 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f, 1e-6f);
    EXPECT_EQ(Mathf::Clamp(5, 1, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
}

TEST(MathfTest, RoundingGoesHalfToEven) {
    const Case3 cases[] = {{0.5f, 0, 0}, {1.5f, 0, 2}, {2.5f, 0, 2}, {-0.5f, 0, 0}, {-1.5f, 0, -2},
                           {-2.5f, 0, -2}, {2.4f, 0, 2}, {2.6f, 0, 3}, {-2.6f, 0, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.a), c.expected) << c.a;
        EXPECT_EQ(Mathf::RoundToInt(c.a), static_cast<int>(c.expected)) << c.a;
    }
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    // Out of the int range saturates rather than wrapping.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), std::numeric_limits<int32_t>::min());
    // NaN has no integer value and maps to 0.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, SignAbsMinMaxAndApproximately) {
    // Zero counts as positive, so the result is never 0.
    EXPECT_EQ(Mathf::Sign(0), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Abs(-3), 3);
    // The smallest int32_t has no positive counterpart, so the call throws instead of returning a
    // negative number.
    EXPECT_THROW(Mathf::Abs(std::numeric_limits<int32_t>::min()), OverflowException);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    // These differ by one float step near 1, about 1.2e-7; the next pair differs by about 1e-5 and
    // is told apart.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_NEAR(Mathf::Log(8, 2), 3.0f, 1e-6f);
}

TEST(MathfTest, PowersOfTwo) {
    const std::pair<int, int> next[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {1000, 1024}, {1024, 1024}};
    for (auto [value, expected] : next) EXPECT_EQ(Mathf::NextPowerOfTwo(value), expected) << value;
    // Ties go up: 6 is 2 away from both 4 and 8 and gives 8, while 11 is nearer to 8 than to 16.
    const std::pair<int, int> closest[] = {{0, 0}, {1, 1}, {3, 4}, {5, 4}, {6, 8}, {12, 16}, {11, 8}};
    for (auto [value, expected] : closest) EXPECT_EQ(Mathf::ClosestPowerOfTwo(value), expected) << value;
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float velocity = 0, value = 0, previous = 0;
    for (int i = 0; i < 300; ++i) {
        // The velocity is passed by reference and carries the motion from step to step. 300 steps
        // of 0.02 cover 6 seconds, twelve times the smoothing time, which is ample to settle.
        value = Mathf::SmoothDamp(value, 10, velocity, 0.5f, Mathf::Infinity, 0.02f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // Max speed caps the change per second.
    velocity = 0;
    // 5 units per second over 0.1 seconds allows at most 0.5.
    EXPECT_LE(Mathf::SmoothDamp(0, 100, velocity, 1.0f, 5.0f, 0.1f), 0.5f + 1e-4f);
    // Already at the target with no time passing: the velocity stays a number.
    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Angles take the short way: from 350 toward 10 rises past 360.
    velocity = 0;
    float angle = 350;
    for (int i = 0; i < 300; ++i) angle = Mathf::SmoothDampAngle(angle, 10, velocity, 0.3f, Mathf::Infinity, 0.02f);
    // The angle ends at 370, equivalent to 10, because the result is not wrapped.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(MathfTest, SmoothDampWithoutDeltaReadsTheInstalledSource) {
    // Setting a source returns the previous one, which is kept for the last line. With no source
    // installed, the overload without a time step must throw.
    const Mathf::DeltaTimeSource engineSource = Mathf::SetDeltaTimeSource(nullptr);
    float velocity = 0;
    EXPECT_THROW(Mathf::SmoothDamp(0, 1, velocity, 0.1f), InvalidOperationException);
    Mathf::SetDeltaTimeSource([] { return 0.5f; });
    // Two velocities are needed because each call updates its own; sharing one would give the
    // second call a different start.
    float v1 = 0, v2 = 0;
    EXPECT_EQ(Mathf::SmoothDamp(0, 1, v1, 0.3f), Mathf::SmoothDamp(0, 1, v2, 0.3f, Mathf::Infinity, 0.5f));
    Mathf::SetDeltaTimeSource(engineSource);
}

TEST(MathfTest, PerlinNoiseIsSmoothDeterministicAndAboutZeroToOne) {
    // The limits start reversed so that samples can pull them apart; the fractional steps below
    // spread the samples over different positions inside the noise cells.
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        const float x = i * 0.173f, y = i * 0.071f;
        const float n = Mathf::PerlinNoise(x, y);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        EXPECT_NEAR(Mathf::PerlinNoise(x + 0.001f, y), n, 0.01f);
    }
    // The noise may slightly leave 0 to 1, so callers that need a strict range have to clamp.
    EXPECT_GE(lo, -0.05f);
    EXPECT_LE(hi, 1.05f);
    EXPECT_LT(lo, 0.3f);  // it actually varies
    EXPECT_GT(hi, 0.7f);
}

TEST(MathfTest, GammaConversionsRoundTrip) {
    // 0.02 falls in the linear part of the sRGB curve near black, and the larger values in the
    // power part.
    for (float v : {0.0f, 0.02f, 0.2f, 0.5f, 1.0f})
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f);
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
}

}  // namespace
