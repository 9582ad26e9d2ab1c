/*
 * Tests two-, three- and four-component vectors: comparison, length, angles, projection, blending,
 * damping, conversion and text. Equals is used where a result must be exact, == where float noise
 * is acceptable, and Near where a tolerance is stated or rounding is expected. Many cases probe
 * the inputs that would otherwise divide by zero or leave a direction undefined, and pin down the
 * value returned there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "math_test_util.h"
#include "platform/lang/exceptions.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

using namespace Engine;
using MathTest::Near;

namespace {

TEST(Vector3Test, EqualityIsApproximateButHashingIsExact) {
    const Vector3 a(1, 2, 3);
    EXPECT_TRUE(a == Vector3(1, 2, 3.000005f));   // squared difference 2.5e-11
    EXPECT_FALSE(a == Vector3(1, 2, 3.00002f));   // 4e-10
    EXPECT_TRUE(a != Vector3(1, 2, 3.00002f));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1, 2.000005f));
    EXPECT_FALSE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.00002f));
    EXPECT_FALSE(a.Equals(Vector3(1, 2, 3.000005f)));
    // Equals is exact but follows float comparison, in which 0 and -0 are the same value.
    EXPECT_TRUE(Vector3(0, 0, 0).Equals(Vector3(-0.0f, 0, 0)));
    std::unordered_set<Vector3> set{a, Vector3(1, 2, 3.000005f), Vector3(-0.0f, 0, 0), Vector3::Zero()};
    // The two nearly equal vectors remain separate entries, while the two zeros collapse into one.
    // That needs -0 and 0 to hash alike.
    EXPECT_EQ(set.size(), 3u);
}

TEST(Vector3Test, NormalizeGivesZeroBelowTheThreshold) {
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f}, 1e-6f));
    // The cutoff is a length between 0.000009 and 0.00002. Shorter vectors become zero, since
    // dividing by so small a length would mostly amplify noise.
    EXPECT_TRUE(Vector3(0, 0.000009f, 0).Normalized().Equals(Vector3::Zero()));
    EXPECT_EQ(Vector3(0, 0.00002f, 0).Normalized(), Vector3::Up());
    EXPECT_TRUE(Vector2(0.000009f, 0).Normalized().Equals(Vector2::Zero()));
    EXPECT_TRUE(Vector4(0.000009f, 0, 0, 0).Normalized().Equals(Vector4::Zero()));
    Vector3 v(0, 10, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::Up());
}

TEST(Vector3Test, AnglesAreInDegrees) {
    EXPECT_NEAR(Vector3::Angle(Vector3::Right(), Vector3::Forward()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-2, 0, 0}), 180.0f, 1e-4f);
    // A zero vector has no direction, so the angle is defined as 0 and no NaN escapes.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    // Clockwise about up (seen from above in a left-handed frame) is positive: forward to right.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-4f);
    // In two dimensions the positive sense is counter-clockwise, from right to up, unlike the
    // clockwise one seen from above in the checks before.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
}

TEST(Vector3Test, ProjectionsAndReflection) {
    const Vector3 v(1, 2, 3);
    // The normal need not have unit length: the dot product 10 over the squared length 25 is 0.4,
    // and 0.4 times (0, 5, 0) gives (0, 2, 0).
    EXPECT_TRUE(Near(Vector3::Project(v, {0, 5, 0}), {0, 2, 0}));
    EXPECT_TRUE(Vector3::Project(v, Vector3::Zero()).Equals(Vector3::Zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, {0, 5, 0}), {1, 0, 3}));
    // Nothing can be projected onto a zero normal, so nothing is subtracted and v comes back
    // unchanged.
    EXPECT_TRUE(Vector3::ProjectOnPlane(v, Vector3::Zero()).Equals(v));
    // Reflection takes twice the part along the normal away: that part is -1, so Y becomes -1 + 2
    // = 1.
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right()));
    EXPECT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 1}, 2), {0, 0, 1}));
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
    EXPECT_TRUE(Near(Vector3::Min({1, 5, 3}, {2, 3, 4}), {1, 3, 3}));
    EXPECT_TRUE(Near(Vector3::Max({1, 5, 3}, {2, 3, 4}), {2, 5, 4}));
}

TEST(Vector3Test, InterpolationAndMovement) {
    const Vector3 a(0, 0, 0), b(10, 0, 0);
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.25f), {2.5f, 0, 0}));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 2), b));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2), {20, 0, 0}));
    EXPECT_TRUE(Near(Vector3::MoveTowards(a, b, 3), {3, 0, 0}));
    // The step of 30 is longer than the distance of 10, so the result is the target itself, exact
    // enough for Equals.
    EXPECT_TRUE(Vector3::MoveTowards(a, b, 30).Equals(b));
    // Slerp turns the direction and blends the length.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Right(), Vector3::Forward() * 3, 0.5f),
                     Vector3(0.70710678f, 0, 0.70710678f) * 2));
    // Opposite directions leave the turning plane open. The checks therefore ask just for unit
    // length and a right angle to the start, not for a particular vector.
    const Vector3 half = Vector3::Slerp(Vector3::Up(), Vector3::Down(), 0.5f);
    EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::Up()), 0.0f, 1e-5f);
    // RotateTowards: 45 degrees of a 90 degree turn, length moves by at most 1.
    const Vector3 turned = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 4, Mathf::PI / 4, 1);
    // The length goes from 1 towards 4 but may change by 1, so it ends at 2. The angle limit is in
    // radians, unlike the degrees that Angle returns.
    EXPECT_TRUE(Near(turned, Vector3(0.70710678f, 0, 0.70710678f) * 2));
    // Both limits are larger than needed, and the result must stop at the target.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), 10, 10), Vector3::Right()));
}

TEST(Vector3Test, OrthoNormalizeBuildsAnOrthonormalBasis) {
    Vector3 n(0, 2, 0), t(1, 1, 0), b(3, 3, 3);
    // The arguments are changed in place, and order matters: n is only normalized, t loses its
    // part along n, and b loses its parts along both. So (3, 3, 3) shrinks to (0, 0, 3) and
    // becomes forward.
    Vector3::OrthoNormalize(n, t, b);
    EXPECT_TRUE(Near(n, Vector3::Up()));
    EXPECT_TRUE(Near(t, Vector3::Right()));
    EXPECT_TRUE(Near(b, Vector3::Forward()));
    Vector3 n2(0, 0, 1), t2(0, 0, 5);  // parallel tangent still gets an orthogonal unit vector
    Vector3::OrthoNormalize(n2, t2);
    EXPECT_NEAR(t2.Magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-6f);
}

TEST(Vector3Test, SmoothDampConvergesWithoutOvershoot) {
    Vector3 position(0, 0, 0), velocity;
    const Vector3 target(10, 0, 0);
    float previous = 0;
    for (int i = 0; i < 200; ++i) {
        // The call updates velocity by reference, so the same variable has to be passed on each
        // step. 200 steps of 0.02 make 4 seconds, over 13 times the smoothing time.
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_LE(position.X, 10.0f);
        ASSERT_GE(position.X, previous);
        previous = position.X;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
    // Max speed caps the step.
    Vector3 v2;
    const Vector3 step = Vector3::SmoothDamp(Vector3::Zero(), {100, 0, 0}, v2, 1.0f, 5.0f, 0.1f);
    // A speed limit of 5 over 0.1 seconds allows a step of 0.5; the rest is slack for rounding.
    EXPECT_LE(step.X, 0.5f + 1e-4f);
    Vector2 v2d;
    // With a delta time of zero, deriving velocity from distance over time would be 0 / 0.
    // Position and velocity must stay as they are.
    EXPECT_TRUE(Vector2::SmoothDamp({1, 1}, {1, 1}, v2d, 0.3f, Mathf::Infinity, 0.0f).Equals(Vector2(1, 1)));
    EXPECT_TRUE(v2d.Equals(Vector2::Zero()));
}

TEST(Vector3Test, ConversionsBetweenSizes) {
    // Conversions are implicit. Going up in size fills the new components with 0, going down drops
    // the last ones.
    const Vector3 v3 = Vector2(1, 2);
    EXPECT_TRUE(v3.Equals(Vector3(1, 2, 0)));
    const Vector2 v2 = Vector3(1, 2, 3);
    EXPECT_TRUE(v2.Equals(Vector2(1, 2)));
    const Vector4 v4 = Vector3(1, 2, 3);
    EXPECT_TRUE(v4.Equals(Vector4(1, 2, 3, 0)));
    const Vector3 back = Vector4(1, 2, 3, 4);
    EXPECT_TRUE(back.Equals(Vector3(1, 2, 3)));
}

TEST(Vector3Test, IndexerAndText) {
    Vector3 v(1, 2, 3);
    v[2] = 7;
    EXPECT_EQ(v.Z, 7.0f);
    EXPECT_THROW(v[3], IndexOutOfRangeException);
    EXPECT_THROW(Vector2()[2], IndexOutOfRangeException);
    EXPECT_THROW(Vector4()[-1], IndexOutOfRangeException);
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    // -0.001 rounds to zero and loses its sign. 1.005f is stored slightly below 1.005, so it
    // rounds down to 1.00.
    EXPECT_EQ(Vector3(-0.001f, 1.005f, 2.5f).ToString(), "(0.00, 1.00, 2.50)");
    EXPECT_EQ(Vector3(1.23456f, 0, -2).ToString("F3"), "(1.235, 0.000, -2.000)");
    // The # digit is optional, so 1.5 keeps its decimal and 2 shows none.
    EXPECT_EQ(Vector2(1.5f, 2).ToString("0.#"), "(1.5, 2)");
    EXPECT_EQ(Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)");
    EXPECT_THROW(Vector3().ToString("Q"), FormatException);
}

TEST(Vector2Test, OperatorsAndHelpers) {
    EXPECT_TRUE((Vector2(1, 2) * Vector2(3, 4)).Equals(Vector2(3, 8)));
    EXPECT_TRUE((Vector2(3, 8) / Vector2(3, 4)).Equals(Vector2(1, 2)));
    EXPECT_TRUE(Vector2::Perpendicular({1, 0}).Equals(Vector2(0, 1)));
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, Vector2::Up()), Vector2(1, 1)));
    EXPECT_NEAR(Vector2::Distance({0, 0}, {3, 4}), 5.0f, 1e-6f);
    // The distance is 5, so a step of 2.5 ends halfway.
    EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f) == Vector2(1.5f, 2));
    Vector3 v(1, 1, 1);
    v += Vector3(1, 0, 0);
    v *= 2;
    EXPECT_TRUE(v.Equals(Vector3(4, 2, 2)));
    EXPECT_TRUE((-v / 2).Equals(Vector3(-2, -1, -1)));
}

}  // namespace
