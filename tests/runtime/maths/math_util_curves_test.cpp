/*
 * Checks MathUtil's point generators, curves, easing functions, angle interpolation, tolerance
 * comparison and number scaling against values worked out by hand. The tests share no state and
 * can run in any order. Where ASSERT_EQ checks a size, it stops the test before the lines below
 * could index past a short result. Several cases pin down edge behaviour, such as integer angle
 * steps, zero segments and factors outside 0 to 1, which callers may rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/runtime/maths/math_util.h"
#include "platform/lang/exceptions.h"

namespace Veko::Maths {
namespace {

using Engine::Vector2;
using Engine::Vector3;
namespace M = MathUtil;

constexpr float Tol = 1e-4f;

// Compares by component with an absolute tolerance. The checks are non-fatal, so one failure still
// reports the other components.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = Tol) {
    EXPECT_NEAR(actual.X, expected.X, tol);
    EXPECT_NEAR(actual.Y, expected.Y, tol);
    EXPECT_NEAR(actual.Z, expected.Z, tol);
}

TEST(MathUtilCurvesTest, CircleAndEllipsePoints) {
    const Vector3 c(1, 2, 3);
    const auto circle = M::GetCirclePoints(c, 1, 4);
    ASSERT_EQ(circle.size(), 4u);
    // Four points mean a step of 360 / 4 = 90 degrees, starting at +x and turning towards +z in
    // the horizontal plane.
    ExpectNear(circle[0], c + Vector3(1, 0, 0));
    ExpectNear(circle[1], c + Vector3(0, 0, 1));
    ExpectNear(circle[2], c + Vector3(-1, 0, 0));
    ExpectNear(circle[3], c + Vector3(0, 0, -1));

    const auto ellipse = M::GetEllipsePoints(Vector3(), 1, 2, 4);
    ASSERT_EQ(ellipse.size(), 4u);
    // The two radii lie along x and z: at 90 degrees only the z radius 2 counts, at 180 only the x
    // radius 1.
    ExpectNear(ellipse[1], Vector3(0, 0, 2));
    ExpectNear(ellipse[2], Vector3(-1, 0, 0));

    // 7 does not divide 360: the integer step 51 gives an eighth point.
    EXPECT_THROW(M::GetCirclePoints(c, 1, 7), Engine::IndexOutOfRangeException);
    // The integer step 360 / 400 is 0, so the angle could never advance to 360. The call must end
    // in an index error, not an endless loop.
    EXPECT_THROW(M::GetCirclePoints(c, 1, 400), Engine::IndexOutOfRangeException);
    // Zero points fail earlier, in the integer division 360 / 0.
    EXPECT_THROW(M::GetCirclePoints(c, 1, 0), Engine::DivideByZeroException);
}

TEST(MathUtilCurvesTest, SphereVertices) {
    const Vector3 c(0, 1, 0);
    const auto sphere = M::GetSphereVertices(c, 2, 1);
    // One ring gives 1 top vertex + 360 ring vertices + 1 centre = 362. The top comes first and
    // the centre last.
    ASSERT_EQ(sphere.size(), 362u);
    ExpectNear(sphere.front(), Vector3(0, 3, 0));
    ExpectNear(sphere.back(), c);
    // Polar step 1 degree, azimuth 90 degrees.
    const float s = std::sin(0.017453292f), co = std::cos(0.017453292f);
    // Index 0 is the top, so the ring starts at 1 and advances one degree per vertex; 1 + 90 is
    // the vertex towards +z.
    ExpectNear(sphere[1 + 90], c + 2.0f * Vector3(0, co, s));
    EXPECT_EQ(M::GetSphereVertices(c, 1, 3).size(), 2u + 3u * 360u);
}

TEST(MathUtilCurvesTest, SectorPoints) {
    // Edge straight along +x: start angle 0, an arc of 90 degrees in 3-degree steps.
    const auto sector = M::GetSectorPoints(Vector3(), Vector3(2, 0, 0), 90);
    // The centre plus 90 / 3 + 1 = 31 arc points, both ends of the arc included.
    ASSERT_EQ(sector.size(), 32u);
    ExpectNear(sector[0], Vector3());
    ExpectNear(sector[1], Vector3(2, 0, 0));
    ExpectNear(sector[31], Vector3(0, 0, 2));
    // A raised edge point lifts the arc: y = |cos(θ − 45°)·1 − 1| + 1.
    const auto raised = M::GetSectorPoints(Vector3(), Vector3(1, 1, 0), 90);
    // At θ = 0 this is |0.7071 - 1| + 1, about 1.293, so even the first arc point lies above the
    // given edge point's height of 1.
    EXPECT_NEAR(raised[1].Y, std::fabs(std::cos(-45.0f * 0.017453292f) - 1.0f) + 1.0f, Tol);
    // A negative arc: the centre and zero vectors.
    const auto negative = M::GetSectorPoints(Vector3(5, 5, 5), Vector3(6, 5, 5), -1);
    // The same count as above: -1 / 3 is 0 in integer division, which leaves 0 + 2 entries. Only
    // the centre is filled in.
    ASSERT_EQ(negative.size(), 2u);
    ExpectNear(negative[0], Vector3(5, 5, 5));
    ExpectNear(negative[1], Vector3());
}

TEST(MathUtilCurvesTest, CatmullRomAndBezier) {
    const Vector3 p1(0, 0, 0), p2(1, 0, 0), p3(2, 1, 0), p4(3, 1, 0);
    // The curve runs from the second point to the third; the outer two only shape its tangents.
    ExpectNear(M::CatmullRom(p1, p2, p3, p4, 0), p2);
    ExpectNear(M::CatmullRom(p1, p2, p3, p4, 1), p3);
    // At t = 0.5 the quadratic weights are 1/4, 1/2, 1/4 and the cubic ones 1/8, 3/8, 3/8, 1/8.
    ExpectNear(M::GetBezierPoint(p1, p2, p3, 0.5f), 0.25f * p1 + 0.5f * p2 + 0.25f * p3);
    ExpectNear(M::GetBezierPoint(p1, p2, p3, p4, 0.5f), 0.125f * p1 + 0.375f * p2 + 0.375f * p3 + 0.125f * p4);

    const std::vector<Vector3> three{p1, p2, p3};
    const auto samples = M::GetBezierPoints(three, 2);
    // The count is of segments, so 2 gives three samples, at t = 0, 0.5 and 1.
    ASSERT_EQ(samples.size(), 3u);
    ExpectNear(samples[0], p1);
    ExpectNear(samples[1], M::GetBezierPoint(p1, p2, p3, 0.5f));
    ExpectNear(samples[2], p3);
    const std::vector<Vector3> four{p1, p2, p3, p4};
    EXPECT_EQ(M::GetBezierPoints(four, 4).size(), 5u);
    // Two control points or a negative count give an empty result instead of an exception.
    EXPECT_TRUE(M::GetBezierPoints(std::vector<Vector3>{p1, p2}, 4).empty());
    EXPECT_TRUE(M::GetBezierPoints(three, -1).empty());
    // Zero segments still give one sample, but its t is 0 / 0, so the point is NaN. Callers must
    // not pass 0 if they use the result.
    const auto zero = M::GetBezierPoints(three, 0);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_TRUE(std::isnan(zero[0].X));
}

TEST(MathUtilCurvesTest, PathControlPointsAndInterpolation) {
    const std::vector<Vector3> open{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    const auto control = M::GetPathControlPointGenerator(open);
    ASSERT_EQ(control.size(), 5u);
    // An open path gets one extra point at either end by extending the end segments: 0 - (1 - 0) =
    // -1 and 3 + (3 - 1) = 5.
    ExpectNear(control[0], Vector3(-1, 0, 0));
    ExpectNear(control[4], Vector3(5, 0, 0));
    // A closed path wraps its end points round.
    const std::vector<Vector3> closed{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 0}};
    const auto loop = M::GetPathControlPointGenerator(closed);
    // The first and last points are equal here, so the extra points come from the other end: the
    // last but one goes in front, the second goes behind.
    ExpectNear(loop[0], Vector3(1, 0, 1));
    ExpectNear(loop[5], Vector3(1, 0, 0));
    EXPECT_THROW(M::GetPathControlPointGenerator(std::vector<Vector3>{}), Engine::IndexOutOfRangeException);

    // Takes the extended list, not the raw path; 0 and 1 then land on the first and last points of
    // the original path.
    ExpectNear(M::GetPathInterpValue(control, 0), open[0]);
    ExpectNear(M::GetPathInterpValue(control, 1), open[2]);
    // A curve section needs four control points, so three leave no section to evaluate. A negative
    // factor falls before the first section.
    EXPECT_THROW(M::GetPathInterpValue(std::vector<Vector3>(3), 0.5f), Engine::IndexOutOfRangeException);
    EXPECT_THROW(M::GetPathInterpValue(control, -0.5f), Engine::IndexOutOfRangeException);

    const std::vector<Vector3> line{{0, 0, 0}, {10, 0, 0}};
    const auto path = M::GetCurvePathPoints(line);
    ASSERT_EQ(path.size(), 2u);
    ExpectNear(path[1], Vector3(10, 0, 0));
    // A path that is too short gives an empty list, not its end points, so callers must not assume
    // a last element.
    EXPECT_TRUE(M::GetCurvePathPoints(std::vector<Vector3>{{0, 0, 0}, {3.9f, 0, 0}}).empty());
    EXPECT_TRUE(M::GetCurvePathPoints(std::vector<Vector3>{{0, 0, 0}}).empty());
}

TEST(MathUtilCurvesTest, EasedInterpolations) {
    // The eased factor is 3t² - 2t³, which is 0.5 at t = 0.5 and 12 - 16 = -4 at t = 2.
    EXPECT_FLOAT_EQ(M::Hermite(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(M::Hermite(0, 10, 2), 0);  // eased factor −4, clamped by the interpolation
    // Sinerp is fast at first and Coserp slow: halfway they give about 7.07 and 2.93.
    EXPECT_NEAR(M::Sinerp(0, 10, 0.5f), 10 * std::sin(3.1415927f / 4), Tol);
    EXPECT_NEAR(M::Coserp(0, 10, 0.5f), 10 * (1 - std::cos(3.1415927f / 4)), Tol);
    EXPECT_FLOAT_EQ(M::Berp(0, 10, 0), 0);
    EXPECT_NEAR(M::Berp(0, 10, 1), 10, Tol);
    EXPECT_NEAR(M::Berp(0, 10, 5), 10, Tol);  // t clamped
    float peak = 0;
    // Samples in hundredths, both ends included, because the overshoot lies somewhere between
    // them.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, M::Berp(0, 10, i / 100.0f));
    EXPECT_GT(peak, 10);  // it overshoots before settling
    // The value comes first, then the range; the result is a factor from 0 to 1, not a value
    // inside the range.
    EXPECT_FLOAT_EQ(M::SmoothStep(5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(M::SmoothStep(-1, 0, 10), 0);
    EXPECT_FLOAT_EQ(M::SmoothStep(11, 0, 10), 1);
    // 6.28 is slightly less than 2π, so the start is about 0.0032 and not exactly 0. The tolerance
    // is tight enough to notice.
    EXPECT_NEAR(M::Bounce(0), std::fabs(std::sin(6.28f)), 1e-6f);
    EXPECT_FLOAT_EQ(M::Bounce(1), 0);

    // The vector forms work on each component separately with the same factor or range.
    ExpectNear(M::Hermite(Vector3(0, 0, 0), Vector3(10, 20, 30), 0.5f), Vector3(5, 10, 15));
    const Vector2 h2 = M::Sinerp(Vector2(0, 0), Vector2(10, 20), 1);
    EXPECT_NEAR(h2.X, 10, Tol);
    EXPECT_NEAR(h2.Y, 20, Tol);
    ExpectNear(M::SmoothStep(Vector3(0, 5, 10), 0, 10), Vector3(0, 0.5f, 1));
    ExpectNear(M::Bounce(Vector3(1, 1, 1)), Vector3());
}

TEST(MathUtilCurvesTest, AnglesTheShorterWay) {
    // From 350 to 10 the shorter way is 20 degrees upwards, so halfway is 360. The result is not
    // wrapped back to 0.
    EXPECT_FLOAT_EQ(M::Clerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(M::Clerp(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(M::Clerp(10, 50, 0.5f), 30);
    ExpectNear(M::Clerp(Vector3(350, 10, 10), Vector3(10, 350, 50), 0.5f), Vector3(360, 0, 30));
    // X crosses the wrap, 350 + 5 = 355, while Y moves 5 of its 90 degrees.
    ExpectNear(M::MoveTowardsAngle(Vector3(350, 0, 0), Vector3(10, 90, 0), 5), Vector3(355, 5, 0));
    const Vector2 m = M::MoveTowardsAngle(Vector2(10, 0), Vector2(350, 3), 5);
    EXPECT_NEAR(m.X, 5, Tol);
    // The target is only 3 away, less than the step of 5, so the move stops there without
    // overshooting.
    EXPECT_NEAR(m.Y, 3, Tol);
}

TEST(MathUtilCurvesTest, ApproxAtItsTolerance) {
    EXPECT_TRUE(M::Approx(1.0f, 1.0000005f));
    EXPECT_FALSE(M::Approx(1.0f, 1.000002f));
    // The bound is exclusive.
    EXPECT_FALSE(M::Approx(0.0f, M::FloatPrecision));
    // The largest float below the bound, so this and the check above fix the comparison to a
    // single float step.
    EXPECT_TRUE(M::Approx(0.0f, std::nextafter(M::FloatPrecision, 0.0f)));
    EXPECT_TRUE(M::Approx(1.0f, 1.4f, 0.5f));
    // 1.5 - 1 is exactly 0.5 in binary, so rounding cannot hide that an explicit tolerance is
    // exclusive too.
    EXPECT_FALSE(M::Approx(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(M::Approx(Vector3(1, 1, 1), Vector3(1, 1, 1.0000005f)));
    EXPECT_FALSE(M::Approx(Vector3(1, 1, 1), Vector3(1, 1, 1.000002f)));
    EXPECT_TRUE(M::Approx(Vector3(0, 0, 0), Vector3(0.3f, 0.4f, 0), 0.5001f));
    // The length of the difference counts, about 0.5 here. A test by component would pass, as 0.3
    // and 0.4 are both below 0.4999.
    EXPECT_FALSE(M::Approx(Vector3(0, 0, 0), Vector3(0.3f, 0.4f, 0), 0.4999f));
}

TEST(MathUtilCurvesTest, NumbersAndSignificantDigits) {
    EXPECT_DOUBLE_EQ(M::Exp2(10), 1024);
    EXPECT_DOUBLE_EQ(M::Exp2(-1), 0.5);
    struct Case {
        double Value;
        int Digits;
        double Expected;
    };
    // Ties go to the even digit: 2.5 gives 2, 3.5 gives 4 and 125 gives 120. 9.9e-7 collapses to
    // 0, while 1.26e-6 still rounds normally.
    const Case cases[] = {
        {123456, 2, 120000}, {0.012345, 2, 0.012}, {2.5, 1, 2}, {3.5, 1, 4}, {-123456, 3, -123000},
        {9.9e-7, 3, 0},      {1.26e-6, 2, 1.3e-6}, {125, 2, 120}, {0.5, 15, 0.5},
    };
    for (const Case& c : cases) EXPECT_NEAR(M::RoundToSignificantDigits(c.Value, c.Digits), c.Expected, 1e-12) << c.Value;
    // 0.5 has no integer digits: 16 significant digits would need 16 decimal places.
    EXPECT_THROW(M::RoundToSignificantDigits(0.5, 16), Engine::ArgumentOutOfRangeException);
    EXPECT_FLOAT_EQ(M::RoundToSignificantDigitsFloat(123.456f, 4), 123.5f);

    EXPECT_FLOAT_EQ(M::Linear01(15, 10, 20), 0.5f);
    // The unclamped forms extrapolate: (30 - 10) / (20 - 10) = 2, and in Linear below 100 + 2 *
    // 100 = 300.
    EXPECT_FLOAT_EQ(M::Linear01(30, 10, 20), 2);
    EXPECT_FLOAT_EQ(M::Linear01Clamped(30, 10, 20), 1);
    EXPECT_FLOAT_EQ(M::Linear01Clamped(0, 10, 20), 0);
    EXPECT_FLOAT_EQ(M::Linear(15, 10, 20, 100, 200), 150);
    EXPECT_FLOAT_EQ(M::Linear(30, 10, 20, 100, 200), 300);
    EXPECT_FLOAT_EQ(M::LinearClamped(30, 10, 20, 100, 200), 200);
    // Min and Max name the bound that is enforced: ClampMin raises a value to its minimum,
    // ClampMax lowers it to its maximum.
    EXPECT_FLOAT_EQ(M::ClampMin0(-3), 0);
    EXPECT_FLOAT_EQ(M::ClampMin0(3), 3);
    EXPECT_FLOAT_EQ(M::ClampMax0(5), 0);
    EXPECT_FLOAT_EQ(M::ClampMax0(-5), -5);
    EXPECT_FLOAT_EQ(M::ClampMin(1, 2), 2);
    EXPECT_FLOAT_EQ(M::ClampMax(3, 2), 2);
}

}  // namespace
}  // namespace Veko::Maths
