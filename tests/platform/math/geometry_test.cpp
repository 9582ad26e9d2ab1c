/*
 * Pins the arithmetic and edge rules of the geometric value types: float and integer rectangles
 * and boxes, offsets, planes, rays and integer vectors. The tests are independent; within one, a
 * shape is built from small numbers and its derived values are compared with hand-computed
 * results. Where a test changes its shape through setters, later expectations start from the
 * changed shape, so the statement order matters. Exact comparison is used where the floats are
 * exactly representable, and Near or EXPECT_NEAR elsewhere.
 */
#include <gtest/gtest.h>

#include "math_test_util.h"
#include "platform/lang/exceptions.h"
#include "platform/math/bounds.h"
#include "platform/math/bounds_int.h"
#include "platform/math/plane.h"
#include "platform/math/ray.h"
#include "platform/math/rect.h"
#include "platform/math/rect_int.h"
#include "platform/math/rect_offset.h"
#include "platform/math/vector2_int.h"
#include "platform/math/vector3_int.h"

using namespace Engine;
using MathTest::Near;

namespace {

TEST(RectTest, EdgesContainsAndOverlaps) {
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.XMax(), 5.0f);
    EXPECT_EQ(r.YMax(), 8.0f);
    EXPECT_TRUE(r.Center().Equals(Vector2(3, 5)));
    EXPECT_TRUE(r.Contains(Vector2(1, 2)));   // minimum edges inside
    EXPECT_FALSE(r.Contains(Vector2(5, 3)));  // maximum edges outside
    EXPECT_FALSE(r.Contains(Vector2(0.9f, 3)));
    // The second rectangle starts at (4, 7), just inside the maximum corner (5, 8), so a 1 by 1
    // corner is shared.
    EXPECT_TRUE(r.Overlaps(Rect(4, 7, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));  // touching is not overlapping
    // The right edge stays at 5, so the width grows from 4 to 5.
    r.XMin(0);                                   // moves the left edge only
    EXPECT_EQ(r, Rect(0, 2, 5, 6));
    // Setting the centre keeps the size: x becomes 0 - 5/2 = -2.5 and y becomes 0 - 6/2 = -3.
    r.Center({0, 0});
    EXPECT_EQ(r, Rect(-2.5f, -3, 5, 6));
    EXPECT_EQ(Rect::MinMaxRect(1, 1, 3, 4), Rect(1, 1, 2, 3));
    // Negative sizes make this cover 2 to 4 on both axes with the minimum above the maximum.
    // Without the extra flag no point can satisfy both limits; passing true accepts the reversed
    // order.
    const Rect inverted(4, 4, -2, -2);
    EXPECT_FALSE(inverted.Contains(Vector3(3, 3, 0)));
    EXPECT_TRUE(inverted.Contains(Vector3(3, 3, 0), true));
    EXPECT_TRUE(inverted.Overlaps(Rect(2.5f, 2.5f, 1, 1), true));
    // Both conversions clamp to the rectangle: a normalized y of 2 counts as 1 and gives 20, and
    // in the next check y = -5 gives 0.
    EXPECT_TRUE(Rect::NormalizedToPoint(Rect(0, 0, 10, 20), {0.5f, 2}).Equals(Vector2(5, 20)));
    EXPECT_TRUE(Rect::PointToNormalized(Rect(0, 0, 10, 20), {5, -5}).Equals(Vector2(0.5f, 0)));
    EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

TEST(RectIntTest, CellsAndClamping) {
    const RectInt r(0, 0, 3, 2);
    EXPECT_TRUE(r.Contains({2, 1}));
    EXPECT_FALSE(r.Contains({3, 1}));
    const auto cells = r.AllPositionsWithin();
    // A 3 by 2 rectangle has 6 cells because its maximum edges are excluded. Index 3 is the first
    // cell of the second row.
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[1], Vector2Int(1, 0));  // x varies fastest
    EXPECT_EQ(cells[3], Vector2Int(0, 1));
    // The edge getters sort the ends of a negative size: x runs from 3 to 3 - 2 = 1, so XMin is 1,
    // while YMax stays at the starting 3.
    const RectInt negative(3, 3, -2, -1);
    EXPECT_EQ(negative.XMin(), 1);
    EXPECT_EQ(negative.YMax(), 3);
    RectInt wide(-5, -5, 20, 20);
    // Clamping moves the position inside first, from -5 to 0, then cuts the size to the room left,
    // from 20 to 3 and 2.
    wide.ClampToBounds(r);
    EXPECT_EQ(wide, RectInt(0, 0, 3, 2));
    EXPECT_EQ(r.ToString(), "(x:0, y:0, width:3, height:2)");
}

TEST(RectOffsetTest, AddAndRemove) {
    // The arguments are left, right, top and bottom, as the text form below confirms.
    const RectOffset o(1, 2, 3, 4);
    EXPECT_EQ(o.Horizontal(), 3);
    EXPECT_EQ(o.Vertical(), 7);
    // Left and top move the origin, to 10 - 1 = 9 and 10 - 3 = 7. The sizes grow by the sums of
    // both sides, 5 + 3 = 8 and 5 + 7 = 12.
    EXPECT_EQ(o.Add(Rect(10, 10, 5, 5)), Rect(9, 7, 8, 12));
    EXPECT_EQ(o.Remove(o.Add(Rect(10, 10, 5, 5))), Rect(10, 10, 5, 5));
    EXPECT_EQ(o.ToString(), "RectOffset (l:1 r:2 t:3 b:4)");
}

TEST(BoundsTest, ExtentsContainsEncapsulateAndDistance) {
    // The constructor takes centre and full size, so the extents are half the second argument.
    Bounds b({0, 0, 0}, {2, 4, 6});
    EXPECT_TRUE(Near(b.Extents(), {1, 2, 3}));
    EXPECT_TRUE(Near(b.Min(), {-1, -2, -3}));
    EXPECT_TRUE(b.Contains({1, 2, 3}));  // faces count as inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // Growing to reach x = 5 leaves the minimum alone, so the centre moves to x = 2 and the size
    // becomes (6, 4, 6).
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_TRUE(Near(b.Min(), {-1, -2, -3}));
    EXPECT_TRUE(Near(b.Max(), {5, 2, 3}));
    // The amount is added to the full size, one unit per side, and not to the extents: 6 + 2, 4 +
    // 2, 6 + 2.
    b.Expand(2);
    EXPECT_TRUE(Near(b.Size(), {8, 6, 8}));
    EXPECT_EQ(b.SqrDistance(b.Center()), 0.0f);
    const Bounds unit(Vector3::Zero(), Vector3::One());
    // Measured from the face at 0.5, not from the centre: 2.5 - 0.5 = 2, squared 4.
    EXPECT_NEAR(unit.SqrDistance({2.5f, 0, 0}), 4.0f, 1e-6f);
    // Each coordinate is clamped on its own, so 0.2 is kept while 3 and -7 stop at the faces.
    EXPECT_TRUE(Near(unit.ClosestPoint({3, 0.2f, -7}), {0.5f, 0.2f, -0.5f}));
    EXPECT_TRUE(unit.Intersects(Bounds({1, 0, 0}, Vector3::One())));  // touching faces intersect
    EXPECT_FALSE(unit.Intersects(Bounds({1.1f, 0, 0}, Vector3::One())));
    b.SetMinMax({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(Near(b.Center(), {1, 1, 1}));
    EXPECT_EQ(unit.ToString(), "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)");
}

TEST(BoundsTest, IntersectRay) {
    // Size 2 puts the faces at -1 and 1, so a ray from z = -5 enters after 4 units.
    const Bounds unit(Vector3::Zero(), Vector3::One() * 2);
    float distance;
    EXPECT_TRUE(unit.IntersectRay(Ray({0, 0, -5}, Vector3::Forward()), distance));
    EXPECT_NEAR(distance, 4.0f, 1e-5f);
    // The box lies behind this ray, which counts as a miss even though its line crosses the box.
    EXPECT_FALSE(unit.IntersectRay(Ray({0, 0, -5}, Vector3::Back()), distance));
    EXPECT_FALSE(unit.IntersectRay(Ray({0, 3, -5}, Vector3::Forward()), distance));
    EXPECT_TRUE(unit.IntersectRay(Ray({0, 0, 0}, Vector3::Up()), distance));
    EXPECT_NEAR(distance, -1.0f, 1e-5f);  // starting inside gives a negative entry distance
}

TEST(BoundsIntTest, CellsInOrder) {
    const BoundsInt b({1, 2, 3}, {2, 2, 2});
    // The maximum is position plus size and is excluded, so x = 3 is outside while x = 2 is
    // inside.
    EXPECT_EQ(b.Max(), Vector3Int(3, 4, 5));
    EXPECT_TRUE(b.Contains({2, 3, 4}));
    EXPECT_FALSE(b.Contains({3, 3, 4}));
    const auto cells = b.AllPositionsWithin();
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[0], Vector3Int(1, 2, 3));
    EXPECT_EQ(cells[1], Vector3Int(2, 2, 3));  // x fastest, then y, then z
    EXPECT_EQ(cells[2], Vector3Int(1, 3, 3));
    EXPECT_EQ(cells[4], Vector3Int(1, 2, 4));
    // One zero dimension is enough to leave no cells.
    EXPECT_TRUE(BoundsInt({0, 0, 0}, {0, 5, 5}).AllPositionsWithin().empty());
    BoundsInt big({-10, -10, -10}, {100, 100, 100});
    big.ClampToBounds(b);
    EXPECT_EQ(big, b);
    EXPECT_EQ(b.ToString(), "Position: (1, 2, 3), Size: (2, 2, 2)");
}

TEST(PlaneTest, DistancesSidesAndRaycast) {
    // The plane is stored as a normal and an offset with dot(normal, point) + distance = 0, so a
    // plane through y = 2 has distance -2. The signed distance of a point at y = 5 is then 5 - 2 =
    // 3.
    const Plane ground(Vector3::Up(), Vector3(0, 2, 0));
    EXPECT_EQ(ground.Distance(), -2.0f);
    EXPECT_NEAR(ground.GetDistanceToPoint({5, 5, 5}), 3.0f, 1e-6f);
    EXPECT_TRUE(ground.GetSide({0, 3, 0}));
    EXPECT_FALSE(ground.GetSide({0, 1, 0}));
    EXPECT_TRUE(ground.SameSide({0, 3, 0}, {9, 4, -9}));
    EXPECT_FALSE(ground.SameSide({0, 3, 0}, {0, 1, 0}));
    EXPECT_TRUE(Near(ground.ClosestPointOnPlane({1, 7, 1}), {1, 2, 1}));
    float enter;
    EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, Vector3::Down()), enter));
    EXPECT_NEAR(enter, 3.0f, 1e-6f);
    // A false result still writes the output: -3 when the plane is behind the origin, and 0 for
    // the parallel ray below.
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::Up()), enter));
    EXPECT_NEAR(enter, -3.0f, 1e-6f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::Right()), enter));
    EXPECT_EQ(enter, 0.0f);
    // Three points wound clockwise seen from above give an upward normal (left-handed).
    const Plane fromPoints(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_TRUE(Near(fromPoints.Normal(), Vector3::Up()));
    EXPECT_NEAR(fromPoints.Distance(), -1.0f, 1e-6f);
    EXPECT_TRUE(Near(ground.Flipped().Normal(), Vector3::Down()));
    EXPECT_EQ(Plane::Translate(ground, {0, 1, 0}).Distance(), -1.0f);
}

TEST(RayTest, NormalisesDirection) {
    const Ray ray({1, 0, 0}, {0, 0, 10});
    EXPECT_TRUE(Near(ray.Direction(), Vector3::Forward()));
    // Because the direction was scaled to length 1, the parameter is a true distance: 2 units, not
    // 20.
    EXPECT_TRUE(Near(ray.GetPoint(2), {1, 0, 2}));
    EXPECT_EQ(ray.ToString(), "Origin: (1.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)");
}

TEST(IntVectorTest, ArithmeticConversionsAndText) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    // Division truncates toward zero, so -7 / 2 is -3, unlike the floor conversion below, which
    // takes -0.5 to -1.
    EXPECT_EQ(Vector3Int(7, -7, 3) / 2, Vector3Int(3, -3, 1));
    EXPECT_THROW(Vector2Int(1, 1) / 0, DivideByZeroException);
    // Halves go to the even neighbour, so 1.5 and 2.5 both become 2.
    EXPECT_EQ(Vector2Int::RoundToInt({1.5f, 2.5f}), Vector2Int(2, 2));
    EXPECT_EQ(Vector3Int::FloorToInt({-0.5f, 0.5f, 1}), Vector3Int(-1, 0, 1));
    EXPECT_EQ(Vector3Int::CeilToInt({-0.5f, 0.5f, 1}), Vector3Int(0, 1, 1));
    // The conversion to float vectors is implicit; those between the integer types need a cast,
    // which adds z = 0 or drops z.
    const Vector2 asFloat = Vector2Int(3, 4);
    EXPECT_EQ(asFloat.Magnitude(), 5.0f);
    EXPECT_EQ(static_cast<Vector3Int>(Vector2Int(1, 2)), Vector3Int(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
    Vector3Int v(5, -5, 0);
    v.Clamp({0, 0, 0}, {3, 3, 3});
    EXPECT_EQ(v, Vector3Int(3, 0, 0));
    EXPECT_EQ(Vector3Int(1, 2, 3).SqrMagnitude(), 14);
    EXPECT_THROW(v[3], IndexOutOfRangeException);
    EXPECT_EQ(Vector2Int(1, -2).ToString(), "(1, -2)");
    EXPECT_EQ(Vector3Int(1, 2, 3).ToString("D2"), "(01, 02, 03)");
}

}  // namespace
