/*
 * Checks MathUtil's vector, segment, polygon, line, plane and rotation helpers in two and three
 * dimensions against values worked out by hand. Many tests run a table of cases in one loop and
 * stream the inputs into the failure message, because the loop line alone would not tell which
 * case failed. Output parameters are often filled with 9 beforehand, so an expected zero proves
 * that the function wrote it on failure. Degenerate input such as zero vectors, parallel lines and
 * empty polygons is tested beside the normal cases.
 */
#include "framework/runtime/maths/math_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/lang/exceptions.h"

namespace Veko::Maths {
namespace {

using Engine::Vector2;
using Engine::Vector3;
namespace M = MathUtil;

// An absolute bound, wide enough for float rounding in the square roots and trigonometry.
constexpr float Tol = 1e-4f;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.X, expected.X, Tol);
    EXPECT_NEAR(actual.Y, expected.Y, Tol);
}
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.X, expected.X, Tol);
    EXPECT_NEAR(actual.Y, expected.Y, Tol);
    EXPECT_NEAR(actual.Z, expected.Z, Tol);
}

TEST(MathUtilTest, LengthsAndDistances) {
    // The length 5 grows by 5 to 10, which doubles (3, 4); SetVectorLength reaches the same vector
    // by asking for 10 directly.
    ExpectNear(M::AddVectorLength(Vector2(3, 4), 5), Vector2(6, 8));
    ExpectNear(M::SetVectorLength(Vector2(3, 4), 10), Vector2(6, 8));
    // A zero vector has no direction to grow in and stays zero instead of becoming NaN.
    ExpectNear(M::AddVectorLength(Vector2(0, 0), 5), Vector2(0, 0));
    ExpectNear(M::AddVectorLength(Vector3(0, 0, 2), -1), Vector3(0, 0, 1));
    ExpectNear(M::SetVectorLength(Vector3(0, 3, 4), 1), Vector3(0, 0.6f, 0.8f));
    ExpectNear(M::Abs(Vector2(-1, 2)), Vector2(1, 2));
    ExpectNear(M::Abs(Vector3(-1, 2, -3)), Vector3(1, 2, 3));
    // Squared values: 3² + 4² = 25, and below 1 + 4 + 9 = 14.
    EXPECT_FLOAT_EQ(M::SqrDistance(Vector2(1, 1), Vector2(4, 5)), 25);
    EXPECT_FLOAT_EQ(M::SqrDistance(Vector3(1, 1, 1), Vector3(2, 3, 4)), 14);
}

TEST(MathUtilTest, DistancePointToSegment2D) {
    struct Case {
        Vector2 Point, A, B;
        float Expected;
    };
    // The nearest point is held between the ends: for (-4, 3) it is (-1, 0), so the distance is
    // √(3² + 3²) = √18. If both ends coincide, it is the distance to that one point.
    const std::vector<Case> cases{
        {{0, 5}, {-1, 0}, {1, 0}, 5},
        {{3, 0}, {-1, 0}, {1, 0}, 2},    // past the end: distance to the nearer end
        {{-4, 3}, {-1, 0}, {1, 0}, std::sqrt(18.0f)},
        {{1, 0}, {-1, 0}, {1, 0}, 0},    // at an end
        {{2, 2}, {1, 1}, {1, 1}, std::sqrt(2.0f)},  // degenerate segment
        {{0.3f, 0.1f}, {0, 0}, {0.6f, 0.2f}, 0},    // on the segment: rounding must not give NaN
    };
    for (const Case& c : cases) EXPECT_NEAR(M::DistancePointToLine(c.Point, c.A, c.B), c.Expected, Tol) << c.Point;
}

TEST(MathUtilTest, PointOnSegment) {
    EXPECT_TRUE(M::IsPointOnSegment(Vector2(1, 0), Vector2(0, 0), Vector2(2, 0)));
    EXPECT_FALSE(M::IsPointOnSegment(Vector2(1, 1), Vector2(0, 0), Vector2(2, 0)));
    // On the same line but past the end, so being collinear is not enough. The ends themselves
    // count as on the segment.
    EXPECT_FALSE(M::IsPointOnSegment(Vector2(3, 0), Vector2(0, 0), Vector2(2, 0)));
    EXPECT_TRUE(M::IsPointOnSegment(Vector2(2, 0), Vector2(0, 0), Vector2(2, 0)));
}

TEST(MathUtilTest, SegmentIntersection) {
    struct Case {
        Vector2 P1, P2, P3, P4;
        bool Hit;
        Vector2 At;
    };
    // In the third case the lines y = x and x + y = 3 meet at (1.5, 1.5), beyond the end (1, 1) of
    // the first segment. Overlapping collinear segments count as a miss, so a caller cannot use
    // this as a general overlap test.
    const std::vector<Case> cases{
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {{0, 0}, {2, 0}, {2, 0}, {2, 5}, true, {2, 0}},   // touching ends
        {{0, 0}, {1, 1}, {3, 0}, {0, 3}, false, {0, 0}},  // the lines cross beyond the first segment
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},  // parallel
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {0, 0}},  // collinear overlap has no single point
    };
    for (const Case& c : cases) {
        // Reset for each case: a miss must write zero and not leave the old value in place.
        Vector2 at(9, 9);
        EXPECT_EQ(M::LineSegmentIntersection(c.P1, c.P2, c.P3, c.P4, at), c.Hit) << c.P1 << c.P2 << c.P3 << c.P4;
        ExpectNear(at, c.At);
    }
}

TEST(MathUtilTest, ClampAngle360) {
    // The range includes both ends, and 360 is not folded to 0. Steps of 360 stop once the value
    // is inside: 720 gives 360 when coming down, but -720 gives 0 when going up.
    const std::vector<std::pair<float, float>> cases{{-30, 330}, {720, 360}, {360, 360}, {0, 0}, {-720, 0}, {725, 365 - 360}, {-360, 0}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(M::ClampAngle360(in), out) << in;
    EXPECT_TRUE(std::isnan(M::ClampAngle360(std::numeric_limits<float>::quiet_NaN())));
    // These never reach the range by steps of 360.
    EXPECT_THROW(M::ClampAngle360(std::numeric_limits<float>::infinity()), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(M::ClampAngle360(-std::numeric_limits<float>::infinity()), Engine::ArgumentOutOfRangeException);
    // Floats near 1e12 are 65536 apart, so subtracting 360 rounds back to the same number.
    EXPECT_THROW(M::ClampAngle360(1e12f), Engine::ArgumentOutOfRangeException);
}

TEST(MathUtilTest, Rotate2D) {
    struct Case {
        Vector2 Origin, Pivot;
        float Angle;
        Vector2 Expected;
    };
    // Positive angles turn clockwise with y up: (1, 0) goes to (0, -1) at 90 degrees. The turn is
    // about the pivot, so (3, 2) about (2, 2) lands on (1, 2) after 180. A point on its pivot
    // stays put.
    const std::vector<Case> cases{
        {{1, 0}, {0, 0}, 90, {0, -1}},
        {{3, 2}, {2, 2}, 180, {1, 2}},
        {{0, 1}, {0, 0}, 90, {1, 0}},
        {{-1, 0}, {0, 0}, 90, {0, 1}},
        {{0, -1}, {0, 0}, -90, {1, 0}},
        {{1, 1}, {0, 0}, 45, {std::sqrt(2.0f), 0}},
        {{-1, -1}, {0, 0}, 90, {-1, 1}},
        {{5, 5}, {5, 5}, 33, {5, 5}},
    };
    for (const Case& c : cases) ExpectNear(M::Rotate(c.Origin, c.Pivot, c.Angle), c.Expected);
}

TEST(MathUtilTest, TriangleAndStrip) {
    const Vector2 a(0, 1), b(-1, 0), c(1, 0);
    EXPECT_TRUE(M::IsPointInTriangle(Vector2(0, 0.5f), a, b, c));
    EXPECT_FALSE(M::IsPointInTriangle(Vector2(0, 2), a, b, c));
    EXPECT_TRUE(M::IsPointInTriangle(Vector2(0, 0), a, b, c));  // on an edge
    // This point lies on the slanted edge x + y = 1, so it counts as inside, like the one on the
    // base.
    EXPECT_TRUE(M::IsPointInTriangle(Vector2(0.5f, 0.5f), a, b, c));
    EXPECT_FALSE(M::IsPointInTriangle(Vector2(0.8f, 0.5f), a, b, c));
    // Vertical, horizontal and sloped strips, either order of the ends.
    EXPECT_TRUE(M::IsPointInIntercept(Vector2(1, 9), Vector2(0, 0), Vector2(0, 1), Vector2(2, 0)));
    // The strip lies between the line through the first two points and its parallel through the
    // third. Here that is x from 0 to 2, so 3 is outside, while y has no limit.
    EXPECT_FALSE(M::IsPointInIntercept(Vector2(3, 0), Vector2(0, 0), Vector2(0, 1), Vector2(2, 0)));
    EXPECT_TRUE(M::IsPointInIntercept(Vector2(7, -1), Vector2(0, 0), Vector2(1, 0), Vector2(0, -2)));
    EXPECT_TRUE(M::IsPointInIntercept(Vector2(0, 1), Vector2(0, 0), Vector2(1, 1), Vector2(0, 2)));
    // The strip runs from y = x to y = x + 2; at x = 0 it ends at 2, below this point.
    EXPECT_FALSE(M::IsPointInIntercept(Vector2(0, 3), Vector2(0, 0), Vector2(1, 1), Vector2(0, 2)));
}

TEST(MathUtilTest, PointInPolygon) {
    const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_TRUE(M::IsPointInPolygon(Vector2(1, 1), square, false));
    // The last argument decides whether a point on the outline counts as inside.
    EXPECT_FALSE(M::IsPointInPolygon(Vector2(1, 0), square, false));
    EXPECT_TRUE(M::IsPointInPolygon(Vector2(1, 0), square, true));
    EXPECT_FALSE(M::IsPointInPolygon(Vector2(3, 1), square, true));
    // An empty outline contains nothing, even with the border included.
    EXPECT_FALSE(M::IsPointInPolygon(Vector2(1, 1), std::vector<Vector2>{}, true));
    // A concave outline: the notch is outside.
    const std::vector<Vector2> u{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // Between the two arms, which enclose x from 1 to 2 above y = 1. The point is inside the
    // bounding box but not the shape.
    EXPECT_FALSE(M::IsPointInPolygon(Vector2(1.5f, 2), u, false));
    EXPECT_TRUE(M::IsPointInPolygon(Vector2(0.5f, 2), u, false));
}

TEST(MathUtilTest, PolygonArea) {
    // The heights differ on purpose: the area is that of the outline seen from above, so y has no
    // effect.
    const std::vector<Vector3> square{{0, 5, 0}, {1, 7, 0}, {1, 0, 1}, {0, 0, 1}};
    EXPECT_FLOAT_EQ(M::PolygonArea(square), 1);
    const std::vector<Vector3> reversed(square.rbegin(), square.rend());
    // The reversed order would flip the sign of a signed area; the result is positive for either
    // winding.
    EXPECT_FLOAT_EQ(M::PolygonArea(reversed), 1);
    EXPECT_FLOAT_EQ(M::PolygonArea(std::vector<Vector3>{}), 0);
    EXPECT_FLOAT_EQ(M::PolygonArea(std::vector<Vector3>{{0, 0, 0}, {4, 0, 0}, {0, 0, 3}}), 6);
}

TEST(MathUtilTest, LinesAndPlanes3D) {
    // The line is the x axis, so only y and z count: √(3² + 4²) = 5.
    EXPECT_NEAR(M::DistancePointToLine(Vector3(0, 3, 4), Vector3(-1, 0, 0), Vector3(5, 0, 0)), 5, Tol);
    // A point on the line: rounding must not give NaN.
    const float t = 0.3f + 0.1f;
    const Vector3 w(1, 0.13f, 0.7f);
    // Exact equality, which NaN would also fail.
    EXPECT_EQ(M::DistancePointToLine(w * t, Vector3::Zero(), w), 0.0f);
    EXPECT_FLOAT_EQ(M::DistancePointToPlane(Vector3(1, 3, 1), Vector3(0, 1, 0), Vector3(0, 1, 0)), 2);
    // The distance is signed: negative on the side the normal points away from, here -3 - 1 = -4.
    EXPECT_FLOAT_EQ(M::DistancePointToPlane(Vector3(1, -3, 1), Vector3(0, 1, 0), Vector3(0, 1, 0)), -4);
    // The line form runs on past the given points to x = 5; the segment forms below stop at the
    // nearer end.
    ExpectNear(M::NearestPointToLine(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(5, 1, 0)), Vector3(5, 0, 0));
    ExpectNear(M::NearestPointToLineSegment(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(5, 1, 0)), Vector3(2, 0, 0));
    ExpectNear(M::NearestPointToLineSegment(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(-5, 1, 0)), Vector3(0, 0, 0));
    ExpectNear(M::NearestPointToLineSegment(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(1, 1, 0)), Vector3(1, 0, 0));

    const Vector3 p1(0, 0, 0), p2(2, 0, 0);
    // The codes are 1 before the start, 0 within and 2 past the end. The ends differ: the start
    // point itself gives 1, the end point gives 0.
    EXPECT_EQ(M::PointOnWhichSideOfLineSegment(p1, p2, p1), 1);
    EXPECT_EQ(M::PointOnWhichSideOfLineSegment(p1, p2, Vector3(-1, 1, 0)), 1);
    EXPECT_EQ(M::PointOnWhichSideOfLineSegment(p1, p2, Vector3(1, 0, 0)), 0);
    EXPECT_EQ(M::PointOnWhichSideOfLineSegment(p1, p2, p2), 0);
    EXPECT_EQ(M::PointOnWhichSideOfLineSegment(p1, p2, Vector3(3, 0, 0)), 2);

    // Takes a point on the line and a direction, whereas the segment form below takes two end
    // points.
    ExpectNear(M::ProjectPointOnLine(Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(4, 5, 6)), Vector3(4, 1, 0));
    ExpectNear(M::ProjectPointOnLineSegment(p1, p2, Vector3(1, 5, 5)), Vector3(1, 0, 0));
    ExpectNear(M::ProjectPointOnLineSegment(p1, p2, Vector3(-1, 5, 5)), p1);
    ExpectNear(M::ProjectPointOnLineSegment(p1, p2, Vector3(9, 5, 5)), p2);
    // The normal's length matters. With (0, 2, 0) the measured distance is 4 * 2 = 8, and the
    // point moves to 5 - 8 = -3. The unit normal below gives 4 and lands on the plane at y = 1, so
    // pass unit normals.
    ExpectNear(M::ProjectPointOnPlane(Vector3(0, 1, 0), Vector3(0, 2, 0), Vector3(3, 5, 7)), Vector3(3, -3, 7));
    ExpectNear(M::ProjectPointOnPlane(Vector3(0, 1, 0), Vector3(0, 1, 0), Vector3(3, 5, 7)), Vector3(3, 1, 7));
    ExpectNear(M::ProjectVectorOnPlane(Vector3(0, 1, 0), Vector3(3, 5, 7)), Vector3(3, 0, 7));
}

TEST(MathUtilTest, NearestPointsOnLines) {
    Vector3 c1(9, 9, 9), c2(9, 9, 9);
    // The second line runs along z above the origin, so the closest pair lies at z = 0, away from
    // its given point at z = 5.
    EXPECT_TRUE(M::NearestPointsOnLines(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 5), Vector3(0, 0, 1), c1, c2));
    ExpectNear(c1, Vector3(0, 0, 0));
    ExpectNear(c2, Vector3(0, 1, 0));
    c1 = c2 = Vector3(9, 9, 9);
    // Opposite directions of different length are still parallel: there is no single closest pair,
    // so the call reports false and zeroes both outputs.
    EXPECT_FALSE(M::NearestPointsOnLines(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(-2, 0, 0), c1, c2));
    ExpectNear(c1, Vector3::Zero());
    ExpectNear(c2, Vector3::Zero());
}

TEST(MathUtilTest, LineIntersectionPoint) {
    struct Case {
        Vector3 P1, V1, P2, V2;
        bool Hit;
        Vector3 At;
    };
    // The vectors are directions, not end points: the first pair meets at (3, 0, 0), beyond the
    // tip of (1, 0, 0). Parallel lines must be recognised whatever the sign or length of their
    // directions.
    const std::vector<Case> cases{
        {{0, 0, 0}, {1, 0, 0}, {3, -2, 0}, {0, 1, 0}, true, {3, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, {3, -2, 1}, {0, 1, 0}, false, {0, 0, 0}},  // skew
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, false, {0, 0, 0}},   // same direction
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, false, {0, 0, 0}},  // opposite directions
        {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {3, 0, 0}, false, {0, 0, 0}},   // parallel, not unit
    };
    for (const Case& c : cases) {
        Vector3 at(9, 9, 9);
        EXPECT_EQ(M::LineIntersection(c.P1, c.V1, c.P2, c.V2, at), c.Hit) << c.P2 << c.V2;
        ExpectNear(at, c.At);
    }
}

TEST(MathUtilTest, LineIntersectionLengths) {
    float l1 = 0, l2 = 0;
    EXPECT_TRUE(M::LineIntersection(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(3, -2, 0), Vector3(0, 1, 0), l1, l2));
    // Measured in multiples of the direction vector, not in units of distance: 1.5 * (2, 0, 0)
    // reaches x = 3, and -2 + 2 * 1 reaches y = 0.
    EXPECT_NEAR(l1, 1.5f, Tol);
    EXPECT_NEAR(l2, 2.0f, Tol);
    EXPECT_FALSE(M::LineIntersection(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(3, -2, 1), Vector3(0, 1, 0), l1, l2));
    // A miss is marked by positive infinity in both outputs, unlike the point form, which gives
    // zero.
    EXPECT_TRUE(std::isinf(l1) && l1 > 0);
    EXPECT_TRUE(std::isinf(l2) && l2 > 0);
    // Clears the infinities of the previous call, which would otherwise let the next check pass
    // unwritten.
    l1 = l2 = 0;
    EXPECT_FALSE(M::LineIntersection(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(-1, 0, 0), l1, l2));
    EXPECT_TRUE(std::isinf(l1) && std::isinf(l2));
}

TEST(MathUtilTest, PlaneIntersections) {
    Vector3 point(9, 9, 9), vector(9, 9, 9);
    EXPECT_TRUE(M::PlaneIntersection(Vector3(0, 2, 0), Vector3(0, 1, 0), Vector3(3, 0, 0), Vector3(1, 0, 0), point, vector));
    // The direction is the cross product of the normals in argument order, (0, 1, 0) × (1, 0, 0) =
    // (0, 0, -1). Swapping the planes would reverse it.
    ExpectNear(vector, Vector3(0, 0, -1));
    ExpectNear(point, Vector3(3, 2, 0));
    // Both planes are horizontal, so they share no line; both outputs become zero.
    EXPECT_FALSE(M::PlaneIntersection(Vector3(0, 2, 0), Vector3(0, 1, 0), Vector3(0, 5, 0), Vector3(0, 1, 0), point, vector));
    ExpectNear(point, Vector3::Zero());
    ExpectNear(vector, Vector3::Zero());

    Vector3 at(9, 9, 9);
    EXPECT_TRUE(M::LinePlaneIntersection(Vector3(1, 5, 1), Vector3(0, -1, 0), Vector3(0, 2, 0), Vector3(0, 1, 0), at));
    ExpectNear(at, Vector3(1, 2, 1));
    // The line runs parallel to the plane at a height of 5 and never reaches y = 2.
    EXPECT_FALSE(M::LinePlaneIntersection(Vector3(1, 5, 1), Vector3(1, 0, 0), Vector3(0, 2, 0), Vector3(0, 1, 0), at));
    ExpectNear(at, Vector3::Zero());
}

TEST(MathUtilTest, Angles) {
    // The result is in degrees and does not depend on the vectors' lengths.
    EXPECT_NEAR(M::Angle(Vector3(1, 0, 0), Vector3(0, 3, 0)), 90, Tol);
    EXPECT_NEAR(M::Angle(Vector3(1, 0, 0), Vector3(-2, 0, 0)), 180, Tol);
    // The normalised dot of this vector with itself rounds above 1.
    const Vector3 v(9.25f, 3.75f, 0.3f * 25);
    // Without a clamp, the arc cosine of a value above 1 would be NaN, which fails this
    // comparison.
    EXPECT_EQ(M::Angle(v, v), 0.0f);
    // The sign follows the axis: x × z points to -y, against the axis (0, 1, 0), so the angle is
    // negative. Turning the axis round flips it.
    EXPECT_NEAR(M::AngleSigned(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)), -90, Tol);
    EXPECT_NEAR(M::AngleSigned(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, -1, 0)), 90, Tol);
    // This one is in radians, unlike Angle above, and is measured from the plane itself: along the
    // normal it is π/2, within the plane 0.
    EXPECT_NEAR(M::AngleVectorPlane(Vector3(0, 1, 0), Vector3(0, 1, 0)), M::HalfPi, Tol);
    EXPECT_NEAR(M::AngleVectorPlane(Vector3(1, 0, 0), Vector3(0, 1, 0)), 0, Tol);
    // The normal is (b - a) × (c - a) = (0, -2, 0) scaled to length 1, so the order of the points
    // decides which way it faces.
    ExpectNear(M::PlaneFrom3Points(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 2)), Vector3(0, -1, 0));
}

TEST(MathUtilTest, Rotate3D) {
    // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1) about +y, and the pivot is added
    // back.
    ExpectNear(M::Rotate(Vector3(2, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), 90), Vector3(1, 0, -1));
    ExpectNear(M::Rotate(Vector3(2, 0, 0), Vector3(2, 0, 0), Vector3(0, 1, 0), 90), Vector3(2, 0, 0));
    // An axis of length 5 gives a pure rotation; the point keeps its distance of 1.
    ExpectNear(M::Rotate(Vector3(0, 1, 0), Vector3(0, 0, 0), Vector3(0, 0, 5), 180), Vector3(0, -1, 0));
}

TEST(MathUtilTest, Constants) {
    // Most constants are tested through relations between them, such as √2 * √2 = 2, so a mistyped
    // digit shows up without repeating the literal.
    EXPECT_FLOAT_EQ(M::TwoPi, 2 * 3.14159265f);
    EXPECT_FLOAT_EQ(M::HalfPi * 4, M::TwoPi);
    EXPECT_FLOAT_EQ(M::Sqrt2 * M::Sqrt2, 2);
    EXPECT_FLOAT_EQ(M::Sqrt3 * M::Sqrt3, 3);
    EXPECT_FLOAT_EQ(M::Million * M::OneMillionth, 1);
    EXPECT_FLOAT_EQ(M::FloatPrecision, 1e-6f);
}

}  // namespace
}  // namespace Veko::Maths
