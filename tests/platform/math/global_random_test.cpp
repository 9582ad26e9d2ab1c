/*
 * Checks the process-wide random generator, whose draws all advance one shared state. The fixture
 * reseeds that state before each test, so a test sees the same sequence whatever ran earlier.
 * Adding, removing or reordering a draw shifts the values that later draws in the same test
 * receive.
 */
#include "platform/math/global_random.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/lang/exceptions.h"

using namespace Engine;

namespace {

class GlobalRandomTest : public ::testing::Test {
protected:
    // A fixed seed also makes the statistical checks repeatable: they pass or fail the same way on
    // each run.
    void SetUp() override { GlobalRandom::InitState(1234); }
};

TEST_F(GlobalRandomTest, SameSeedSameSequenceAndStateReplays) {
    const float a = GlobalRandom::Value();
    const int32_t b = GlobalRandom::Range(0, 1000);
    // The state is captured after two draws and before the third, so restoring it later must
    // reproduce c and not a.
    const RandomState saved = GlobalRandom::State();
    const Vector3 c = GlobalRandom::InsideUnitSphere();
    GlobalRandom::InitState(1234);
    EXPECT_EQ(GlobalRandom::Value(), a);
    EXPECT_EQ(GlobalRandom::Range(0, 1000), b);
    GlobalRandom::State(saved);
    EXPECT_TRUE(GlobalRandom::InsideUnitSphere().Equals(c));
    GlobalRandom::InitState(4321);
    EXPECT_NE(GlobalRandom::Value(), a);
    // A default-constructed state was not produced by the generator and is refused.
    EXPECT_THROW(GlobalRandom::State(RandomState{}), ArgumentException);
}

TEST_F(GlobalRandomTest, RangesStayInBounds) {
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const float v = GlobalRandom::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = GlobalRandom::Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        const int32_t n = GlobalRandom::Range(-3, 3);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 3);  // max is exclusive
        seen.insert(n);
    }
    // The integers -3 to 2 are six values, and 2000 draws are plenty for each to turn up.
    EXPECT_EQ(seen.size(), 6u);
    // An empty or reversed range gives back the first argument instead of failing.
    EXPECT_EQ(GlobalRandom::Range(5, 5), 5);
    EXPECT_EQ(GlobalRandom::Range(5, 2), 5);
    // The span here is 2^32 - 1, too large for int32_t, so the width has to be computed in a wider
    // or unsigned type.
    const int32_t wide = GlobalRandom::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    EXPECT_LT(wide, std::numeric_limits<int32_t>::max());
}

TEST_F(GlobalRandomTest, GeometricDraws) {
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(GlobalRandom::InsideUnitSphere().Magnitude(), 1.0f + 1e-5f);
        ASSERT_LE(GlobalRandom::InsideUnitCircle().Magnitude(), 1.0f + 1e-5f);
        ASSERT_NEAR(GlobalRandom::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        const Quaternion q = GlobalRandom::Rotation();
        // The dot product of a quaternion with itself is its squared length, so 1 means it is a
        // valid rotation.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        const Quaternion u = GlobalRandom::RotationUniform();
        ASSERT_NEAR(Quaternion::Dot(u, u), 1.0f, 1e-5f);
    }
}

TEST_F(GlobalRandomTest, ColorHsvRespectsRanges) {
    for (int i = 0; i < 200; ++i) {
        // The arguments are minimum and maximum pairs for hue, saturation, value and alpha. With
        // saturation 0 the hue has no effect, so the three channels must match exactly.
        const Color c = GlobalRandom::ColorHSV(0, 1, 0, 0, 0.5f, 0.5f, 0.2f, 0.4f);  // greys of value 0.5
        ASSERT_NEAR(c.R, 0.5f, 1e-6f);
        ASSERT_EQ(c.R, c.G);
        ASSERT_EQ(c.G, c.B);
        ASSERT_GE(c.A, 0.2f);
        ASSERT_LE(c.A, 0.4f);
    }
    const Color c = GlobalRandom::ColorHSV();
    EXPECT_EQ(c.A, 1.0f);
}

}  // namespace
