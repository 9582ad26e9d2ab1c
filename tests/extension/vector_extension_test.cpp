/*
 * Checks the vector helpers with tables of worked results: distances, rotation about a pivot, sign
 * flips, plane projections and clamping. The two classes give Distance2Line different meanings: in
 * Vector2Extension the line is infinite, in Vector3Extension it is the segment between the two
 * points. Both must stay free of NaN when rounding pushes a square root's input below zero, so
 * some points are chosen on the line itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/extension/vector2_extension.h"
#include "framework/extension/vector3_extension.h"

namespace {

using namespace Veko::Extension;
using Engine::Vector2;
using Engine::Vector3;

// Compares each component within 1e-5, because the sines and cosines of a rotation seldom give
// exact values.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-5f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-5f);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-5f);
}

TEST(VectorExtensionTest, DistanceToAnInfiniteLine) {
    struct Case {
        Vector2 point, a, b;
        float expected;
    };
    // In the fourth row the two points coincide, so the difference (2, 3) gives the root of 13 and
    // no division by a zero length may happen. The last line is x + y = 0, and (0, 2) lies 2 /
    // sqrt(2) = sqrt(2) from it.
    const std::vector<Case> cases = {
        {{2, 1}, {0, 0}, {1, 0}, 1.0f},     // beyond the points: the line is infinite
        {{-5, -2}, {0, 0}, {1, 0}, 2.0f},
        {{1, 1}, {0, 0}, {2, 2}, 0.0f},     // on the line
        {{3, 4}, {1, 1}, {1, 1}, std::sqrt(13.0f)},  // coinciding points: distance to them
        {{0, 2}, {-1, 1}, {1, -1}, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        const float d = Vector2Extension::Distance2Line(c.point, c.a, c.b);
        EXPECT_NEAR(d, c.expected, 1e-5f) << c.point << " " << c.a << " " << c.b;
        EXPECT_FALSE(std::isnan(d));
    }
    // The line is the X axis, so Y 3 and Z 4 both count and give 5; dropping Z would give 3.
    EXPECT_NEAR(Vector2Extension::Distance2Line(Vector3(0, 3, 4), Vector3(0, 0, 0), Vector3(1, 0, 0)), 5.0f, 1e-5f);
    // A point on the line far out must not come back as NaN from rounding.
    EXPECT_EQ(Vector2Extension::Distance2Line(Vector2(3.3f, 1.1f), Vector2(0, 0), Vector2(0.3f, 0.1f)), 0.0f);
}

TEST(VectorExtensionTest, DistanceToASegment) {
    struct Case {
        Vector2 point, a, b;
        float expected;
    };
    // Point (2, 0) is 1 away from the segment although it would be 0 away from the infinite line.
    // Point (-3, 4) is measured to the first end, which gives 5.
    const std::vector<Case> cases = {
        {{0, 0}, {0, 0}, {1, 0}, 0.0f},     // an end point
        {{1, 0}, {0, 0}, {1, 0}, 0.0f},
        {{2, 0}, {0, 0}, {1, 0}, 1.0f},     // beyond the second end
        {{-3, 4}, {0, 0}, {1, 0}, 5.0f},    // beyond the first end
        {{0.5f, 1}, {0, 0}, {1, 0}, 1.0f},  // over the segment
        {{0.25f, -2}, {0, 0}, {1, 0}, 2.0f},
        {{3, 4}, {0, 0}, {0, 0}, 5.0f},     // a degenerate segment
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vector3Extension::Distance2Line(c.point, c.a, c.b), c.expected, 1e-5f)
            << c.point << " " << c.a << " " << c.b;
    EXPECT_NEAR(Vector3Extension::Distance2Line(Vector3(0.5f, 3, 4), Vector3(0, 0, 0), Vector3(1, 0, 0)), 5.0f, 1e-4f);
    // A point inside the segment, where rounding in Heron's product must not give NaN.
    const Vector2 end(7.7f, 3.3f);
    const float onSegment = Vector3Extension::Distance2Line(end * 0.4f, Vector2(0, 0), end);
    // The tolerance is wider than elsewhere because a square root enlarges small errors: 1e-8
    // under the root becomes 1e-4.
    EXPECT_NEAR(onSegment, 0.0f, 1e-3f);
    EXPECT_FALSE(std::isnan(onSegment));
    EXPECT_FLOAT_EQ(Vector3Extension::Distance2Point(Vector3(1, 2, 3), Vector3(1, 5, 7)), 5.0f);
}

TEST(VectorExtensionTest, RotateTurnsAboutThePivot) {
    // The pivot is subtracted first, giving (1, 0, 0). A quarter turn about up makes that (0, 0,
    // -1), and adding the pivot back gives (1, 0, -1).
    ExpectVector(Vector2Extension::Rotate(Vector3(2, 0, 0), Vector3(1, 0, 0), Vector3::Up(), 90), {1, 0, -1});
    ExpectVector(Vector2Extension::Rotate(Vector3(1, 1, 0), Vector3(0, 0, 0), Vector3::Forward(), 180), {-1, -1, 0});
    // The pivot itself must stay where it is at any angle.
    ExpectVector(Vector2Extension::Rotate(Vector3(5, 5, 5), Vector3(5, 5, 5), Vector3::Up(), 45), {5, 5, 5});
}

TEST(VectorExtensionTest, FlipsAndPlanes) {
    // FlipX negates X and leaves the rest, unlike a mirror that would keep X. The components have
    // mixed signs and different sizes, so a swapped or missed one shows.
    const Vector2 v2(1, -2);
    EXPECT_EQ(Vector2Extension::Flip(v2), Vector2(-1, 2));
    EXPECT_EQ(Vector2Extension::FlipX(v2), Vector2(-1, -2));
    EXPECT_EQ(Vector2Extension::FlipY(v2), Vector2(1, 2));
    const Vector3 v3(1, -2, 3);
    EXPECT_EQ(Vector3Extension::Flip(v3), Vector3(-1, 2, -3));
    EXPECT_EQ(Vector3Extension::FlipX(v3), Vector3(-1, -2, 3));
    EXPECT_EQ(Vector3Extension::FlipY(v3), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3Extension::FlipZ(v3), Vector3(1, -2, -3));
    EXPECT_EQ(Vector3Extension::GetXy(v3), Vector2(1, -2));
    EXPECT_EQ(Vector3Extension::GetYz(v3), Vector2(-2, 3));
    EXPECT_EQ(Vector3Extension::GetXz(v3), Vector2(1, 3));
}

TEST(VectorExtensionTest, ClampPerComponent) {
    EXPECT_EQ(Vector2Extension::Clamp01(Vector2(-1, 0.5f)), Vector2(0, 0.5f));
    EXPECT_EQ(Vector2Extension::Clamp(Vector2(-1, 7), -0.5f, 2), Vector2(-0.5f, 2));
    // Each component has its own bounds: X 5 is lowered to 4, Y 5 is raised to 6.
    EXPECT_EQ(Vector2Extension::Clamp(Vector2(5, 5), Vector2(0, 6), Vector2(4, 9)), Vector2(4, 6));
    EXPECT_EQ(Vector3Extension::Clamp01(Vector3(2, -3, 0.25f)), Vector3(1, 0, 0.25f));
    EXPECT_EQ(Vector3Extension::Clamp(Vector3(2, -3, 0.25f), -1, 1), Vector3(1, -1, 0.25f));
    EXPECT_EQ(Vector3Extension::Clamp(Vector3(5, 5, 5), Vector3(0, 6, 1), Vector3(4, 9, 8)), Vector3(4, 6, 5));
    // Vector bounds are taken as given: below min gives min even when min exceeds max.
    EXPECT_EQ(Vector2Extension::Clamp(Vector2(0, 0), Vector2(3, 0), Vector2(1, 0)), Vector2(3, 0));
    // With min 3 above max 1, a value of 9 is not below min, so max applies and gives 1. Ordering
    // or swapping the bounds would change this result.
    EXPECT_EQ(Vector3Extension::Clamp(Vector3(9, 0, 0), Vector3(3, 0, 0), Vector3(1, 0, 0)), Vector3(1, 0, 0));
}

}  // namespace
