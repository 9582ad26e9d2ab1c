/*
 * Tests rotations held as X, Y, Z, W components: building them from angles, axes or directions,
 * reading them back, blending, inverting, comparing and printing. Expected values are either
 * worked out by hand or reached by a second route through the same API, which ties the routes to
 * one convention. Near serves for component values, and SameRotation where a result may describe
 * the same turn with other numbers. The tests share no state, so their order does not matter.
 */
#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

#include "math_test_util.h"
#include "platform/lang/exceptions.h"

using namespace Engine;
using MathTest::Near;
using MathTest::SameRotation;

namespace {

// The sine and cosine of 45 degrees. A quaternion stores half the turn, so both components of a 90
// degree rotation have this size.
constexpr float kHalfSqrt2 = 0.70710678f;

TEST(QuaternionTest, EulerMatchesHandWorkedValues) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0), {0, kHalfSqrt2, 0, kHalfSqrt2}));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0), {kHalfSqrt2, 0, 0, kHalfSqrt2}));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90), {0, 0, kHalfSqrt2, kHalfSqrt2}));
    // W can be checked by hand from the half angles 15, 22.5 and 30: the product of the cosines
    // (0.772840) plus the product of the sines (0.049523) gives 0.822363.
    EXPECT_TRUE(Near(Quaternion::Euler(30, 45, 60), {0.391911f, 0.200555f, 0.360422f, 0.822363f}));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // A product acts from right to left on a vector, so the 60 degree roll comes first and the 45
    // degree yaw last. Swapping factors would give another rotation.
    const Quaternion composed = Quaternion::AngleAxis(45, Vector3::Up()) * Quaternion::AngleAxis(30, Vector3::Right()) *
                                Quaternion::AngleAxis(60, Vector3::Forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), composed));
}

TEST(QuaternionTest, RotatesLeftHandedYUp) {
    // Positive yaw turns forward to the right, positive pitch turns it down, positive roll turns right to up.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up()));
    EXPECT_TRUE(Near(Quaternion::Identity() * Vector3(1, 2, 3), {1, 2, 3}));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Pitch stays inside 0 to 90 or 270 to 360 here, and yaw and roll below 360. Within those
    // ranges a rotation has one set of angles, so the result can be compared number by number.
    // 89.5 and 275 come close to the poles, where precision drops.
    const Vector3 angles[] = {{0, 0, 0},     {30, 45, 60},  {10, 350, 20}, {300, 10, 200},
                              {45, 180, 90}, {89.5f, 30, 10}, {275, 359, 1}, {0, 0, 359.5f}};
    for (const Vector3& a : angles) {
        const Vector3 back = Quaternion::Euler(a).EulerAngles();
        EXPECT_TRUE(Near(back, a, 2e-3f)) << "from " << a;
    }
}

TEST(QuaternionTest, EulerAnglesAreInZeroTo360AndDescribeTheSameRotation) {
    // These inputs lie outside the ranges above or exactly on a pole, so other angles may come
    // back. A pitch of 120, for example, is the same rotation as (60, 180, 180), which is why the
    // check below compares rotations.
    const Vector3 angles[] = {{-30, -45, -60}, {120, 0, 0}, {200, 400, -720}, {90, 30, 0}, {-90, 10, 20}};
    for (const Vector3& a : angles) {
        const Quaternion q = Quaternion::Euler(a);
        const Vector3 e = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f) << a;
            // The bound is strict because adding 360 to a tiny negative angle rounds to exactly
            // 360.0f, which has to be reported as 0.
            EXPECT_LT(e[i], 360.0f) << a;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-5f)) << "from " << a << " got " << e;
    }
    // Gimbal lock: z is folded into y.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 0).EulerAngles(), {90, 30, 0}, 2e-3f));
}

TEST(QuaternionTest, LookRotationMatchesHandWorkedValues) {
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Right()), {0, kHalfSqrt2, 0, kHalfSqrt2}));
    // Halfway between forward and right is a yaw of 45 degrees, so the components are the sine and
    // cosine of 22.5.
    EXPECT_TRUE(Near(Quaternion::LookRotation({1, 0, 1}), {0, 0.3826834f, 0, 0.9238795f}));
    // Looking straight up is a pitch of -90, hence the negative X. The up hint has to be given, as
    // a vertical one would be parallel to the view direction.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up(), Vector3::Back()), {-kHalfSqrt2, 0, 0, kHalfSqrt2}));
    // Up toward +x rolls the frame a quarter turn clockwise about forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()), {0, 0, -kHalfSqrt2, kHalfSqrt2}));
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpInPlane) {
    // The two vectors are not perpendicular (their dot product is -0.3), so the frame's up has to
    // be a tilted version of the hint.
    const Vector3 forward(2, -1, 3), up(0.2f, 1, 0.1f);
    const Quaternion q = Quaternion::LookRotation(forward, up);
    EXPECT_TRUE(Near(q * Vector3::Forward(), forward.Normalized()));
    // Perpendicular to the cross product means lying in the plane of forward and up. Two opposite
    // directions satisfy that, and the next check picks the one on the hint's side.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::Up(), Vector3::Cross(forward, up)), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(q * Vector3::Up(), up), 0.0f);
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
    // A zero vector has no direction to look along, so the result falls back to no rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Up along forward: forward is still honoured.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionIntoTheOther) {
    // The opposite pairs matter most: their cross product is zero and gives no turning axis, so
    // one has to be chosen. The last pair differs in length alone.
    const std::pair<Vector3, Vector3> cases[] = {{Vector3::Right(), Vector3::Up()},
                                                 {{1, 2, 3}, {-3, 0.5f, 2}},
                                                 {Vector3::Up(), Vector3::Down()},
                                                 {{1, 1, 0}, {-1, -1, 0}},
                                                 {Vector3::Forward(), Vector3::Forward() * 5}};
    for (const auto& [from, to] : cases) {
        const Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Rotation keeps length, so both sides are normalized before comparing.
        EXPECT_TRUE(Near(q * from.Normalized(), to.Normalized())) << from << " -> " << to;
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(QuaternionTest, InterpolationMidpoints) {
    const Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(Near(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Lerp is left out at a quarter of the way: normalizing a point on the chord would give about
    // 21.6 degrees instead of 22.5. At the midpoint both methods agree by symmetry.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 0.25f) * Vector3::Forward(), Quaternion::Euler(0, 22.5f, 0) * Vector3::Forward()));
    // Clamped and unclamped forms.
    EXPECT_TRUE(Near(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(Near(Quaternion::Lerp(a, b, -1.0f), a));
    // The shorter way: -b is the same rotation as b.
    const Quaternion negB{-b.X, -b.Y, -b.Z, -b.W};
    // The dot product of a and negB is negative. Without flipping one of them the blend would take
    // the 270 degree way round and end 135 degrees off in the other direction.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(QuaternionTest, AngleRotateTowardsAndInverse) {
    const Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // Exact zero is demanded on purpose: a dot product one float step below 1 would already turn
    // into about 0.04 degrees through acos.
    EXPECT_EQ(Quaternion::Angle(b, b), 0.0f);
    EXPECT_TRUE(Near(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
    // A step of 200 exceeds the 90 degrees that remain, so the turn ends on b and does not run
    // past it.
    EXPECT_TRUE(Near(Quaternion::RotateTowards(a, b, 200), b));
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * q, Quaternion::Identity()));
    // A non-unit quaternion still inverts.
    const Quaternion scaled{q.X * 2, q.Y * 2, q.Z * 2, q.W * 2};
    // The squared length of scaled is 4, so the conjugate alone would give W = 4 here. The inverse
    // has to divide by that square.
    EXPECT_TRUE(Near(Quaternion::Inverse(scaled) * scaled, Quaternion::Identity()));
}

TEST(QuaternionTest, AngleAxisRoundTrip) {
    const Quaternion q = Quaternion::AngleAxis(120, {1, 1, 0});
    float angle;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3(1, 1, 0).Normalized()));
    // With no turn there is no axis to recover, so a fixed one, right, is reported with angle 0.
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::Right());
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, ComponentsAreKeptAsGivenAndCompareByDot) {
    const Quaternion raw(0, 0, 0, 2);
    EXPECT_EQ(raw.W, 2.0f);
    EXPECT_EQ(raw.Normalized().W, 1.0f);
    EXPECT_EQ(Quaternion().Normalized(), Quaternion::Identity());
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The dot product is the cosine of half the angle between the two. For 0.01 degrees it is 1 -
    // 3.8e-9, which a float rounds to 1; for the 1 degree below it is 1 - 3.8e-5, which counts as
    // different.
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
    EXPECT_FALSE(q == Quaternion(-q.X, -q.Y, -q.Z, -q.W));  // same rotation, opposite sign
    EXPECT_FALSE(q.Equals(Quaternion::Euler(10, 20, 30.01f)));
}

TEST(QuaternionTest, IndexerAndText) {
    Quaternion q(1, 2, 3, 4);
    q[3] = 5;
    // The sum is 1 + 2 + 3 + 5, so the write through index 3 reached W.
    EXPECT_EQ(q[0] + q[1] + q[2] + q[3], 11.0f);
    EXPECT_THROW(q[4], IndexOutOfRangeException);
    EXPECT_THROW(q[-1], IndexOutOfRangeException);
    EXPECT_EQ(Quaternion::Identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
    EXPECT_EQ(Quaternion(0.5f, 0, 0, 1).ToString("F1"), "(0.5, 0.0, 0.0, 1.0)");
}

}  // namespace
