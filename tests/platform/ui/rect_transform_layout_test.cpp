/*
 * Checks how anchors, pivot, anchored position and size delta turn into a child's rectangle, local
 * position and world corners. Each test builds a small parent and child tree with MakeRect, sets
 * the layout inputs, lets RectTransformLayout resolve them and compares the result with figures
 * worked out by hand. The link is tested both ways: layout inputs move the transform, and a moved
 * transform rewrites the anchored position. Root rectangles have no parent, so their size delta is
 * simply their size.
 */
#include "platform/ui/rect_transform_layout.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

class RectTransformLayoutTest : public UiFixture {};

// Compares with float tolerance, since the edges come from multiplying sizes by pivots and
// anchors. A failure is reported at these lines and not at the caller's, so callers in a loop need
// a SCOPED_TRACE to show which case broke.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.X(), x);
    EXPECT_FLOAT_EQ(r.Y(), y);
    EXPECT_FLOAT_EQ(r.Width(), w);
    EXPECT_FLOAT_EQ(r.Height(), h);
}

// The cases are brace-initialised by position, so the order of these fields must match the columns
// of the table.
struct AnchorCase {
    const char* Name;
    Vector2 AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta;
    // Measured from the child's own pivot, so a pivot of (0, 0) gives a rectangle starting at (0,
    // 0) wherever the child sits in its parent.
    Rect ExpectedRect;
    Vector2 ExpectedLocal;
};

// Parent: 400 x 300 around its centre, so its rectangle runs from (-200, -150) to (200, 150).
TEST_F(RectTransformLayoutTest, AnchorsPivotAndSizeDeltaPlaceTheChild) {
    // Size is the anchored span of the parent plus SizeDelta, and the rectangle starts at minus
    // pivot times size. For "full stretch" that is 400 - 20 = 380 wide, starting at -0.5 * 380 =
    // -190. The local position is the anchor point plus AnchoredPosition: for "top-right", (200,
    // 150) + (-10, -10) = (190, 140). When the anchors are apart, the pivot picks the point
    // between them, so "stretch, pivot left" lands on x = -200.
    const AnchorCase cases[] = {
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -140, 380, 280}, {0, 0}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50}, {0, 0, 50, 50}, {-195, -145}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {-50, -50, 50, 50}, {190, 140}},
        {"horizontal stretch", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 30}, {0, 40}, {-200, -20, 400, 40}, {0, 30}},
        {"stretch, pivot left", {0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, -150, 400, 300}, {-200, 0}},
    };
    Ref<RectTransform> parent = MakeRect("Parent", nullptr, {400, 300});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Ref<RectTransform> child = MakeRect(c.Name, parent);
        child->AnchorMin(c.AnchorMin);
        child->AnchorMax(c.AnchorMax);
        child->Pivot(c.Pivot);
        child->AnchoredPosition(c.AnchoredPosition);
        child->SizeDelta(c.SizeDelta);
        // Resolves the inputs set above before the rectangle and local position are read.
        RectTransformLayout::Sync(*child);
        ExpectRect(child->Rect(), c.ExpectedRect.X(), c.ExpectedRect.Y(), c.ExpectedRect.Width(), c.ExpectedRect.Height());
        EXPECT_FLOAT_EQ(child->LocalPosition().X, c.ExpectedLocal.X);
        EXPECT_FLOAT_EQ(child->LocalPosition().Y, c.ExpectedLocal.Y);
    }
}

TEST_F(RectTransformLayoutTest, NestedStretchFollowsItsParentsAndReportsWorldCorners) {
    Ref<RectTransform> root = MakeRect("Root", nullptr, {400, 300});
    root->Position(Vector3(1000, 500, 0));
    Ref<RectTransform> panel = MakeRect("Panel", root);
    panel->AnchorMin({0, 0});
    panel->AnchorMax({1, 1});
    panel->SizeDelta({-40, -40});
    Ref<RectTransform> inner = MakeRect("Inner", panel);
    inner->AnchorMin({0, 0});
    inner->AnchorMax({1, 1});
    // Offsets are distances from the anchored corners, so the inner width is 360 - 10 - 30 = 320
    // and the height 260 - 20 - 40 = 200. Setting the second offset must leave the first as it
    // was, which the reads further down confirm.
    inner->OffsetMin({10, 20});
    inner->OffsetMax({-30, -40});

    ExpectRect(inner->Rect(), -160, -100, 320, 200);
    const auto corners = RectTransformLayout::GetWorldCorners(*inner);
    // Panel spans 820..1180 x 370..630; the inner rectangle is inset by its offsets.
    EXPECT_EQ(corners[0], Vector3(830, 390, 0));
    // The corners run clockwise from the lower left: lower left, upper left, upper right, lower
    // right.
    EXPECT_EQ(corners[1], Vector3(830, 590, 0));
    EXPECT_EQ(corners[2], Vector3(1150, 590, 0));
    EXPECT_EQ(corners[3], Vector3(1150, 390, 0));
    EXPECT_EQ(inner->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(inner->OffsetMax(), Vector2(-30, -40));

    // The root grows: children keep their offsets and follow their anchors.
    root->SizeDelta({600, 300});
    // The root stays centred on x = 1000 and now spans 700 to 1300, so the panel spans 720 to 1280
    // and the inner rectangle 730 to 1250. The heights do not change.
    const auto grown = RectTransformLayout::GetWorldCorners(*inner);
    EXPECT_EQ(grown[0], Vector3(730, 390, 0));
    EXPECT_EQ(grown[2], Vector3(1250, 590, 0));
}

TEST_F(RectTransformLayoutTest, ChildAnchoredToACornerMovesWhenTheParentResizes) {
    Ref<RectTransform> parent = MakeRect("Parent", nullptr, {200, 200});
    Ref<RectTransform> child = MakeRect("Child", parent, {20, 20});
    child->AnchorMin({1, 1});
    child->AnchorMax({1, 1});
    child->AnchoredPosition({-10, -10});
    RectTransformLayout::Sync(*child);
    EXPECT_EQ(child->LocalPosition(), Vector3(90, 90, 0));
    parent->SizeDelta({400, 200});
    // Called on the parent, yet the child is what gets checked: the update has to reach
    // descendants. The parent's right edge moves from 100 to 200, so the child goes from 90 to 190
    // with its anchored position untouched.
    RectTransformLayout::ForceUpdateRectTransforms(*parent);
    EXPECT_EQ(child->LocalPosition(), Vector3(190, 90, 0));
    EXPECT_EQ(child->AnchoredPosition(), Vector2(-10, -10));
}

TEST_F(RectTransformLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    Ref<RectTransform> parent = MakeRect("Parent", nullptr, {200, 200});
    Ref<RectTransform> child = MakeRect("Child", parent, {20, 20});
    child->AnchorMin({0, 0});
    child->AnchorMax({0, 0});
    RectTransformLayout::Sync(*child);
    EXPECT_EQ(child->LocalPosition(), Vector3(-100, -100, 0));
    child->LocalPosition(Vector3(-50, 0, 3));
    RectTransformLayout::Sync(*child);
    // The anchor point is the parent's lower left corner, (-100, -100), so a local position of
    // (-50, 0) lies (50, 100) away from it. The z value passes through unchanged.
    EXPECT_EQ(child->AnchoredPosition(), Vector2(50, 100));
    EXPECT_EQ(RectTransformLayout::AnchoredPosition3D(*child), Vector3(50, 100, 3));
}

TEST_F(RectTransformLayoutTest, SizeWithCurrentAnchorsAndInsetFromEdges) {
    Ref<RectTransform> parent = MakeRect("Parent", nullptr, {400, 300});
    Ref<RectTransform> child = MakeRect("Child", parent);
    child->AnchorMin({0.25f, 0});
    child->AnchorMax({0.75f, 1});
    RectTransformLayout::SetSizeWithCurrentAnchors(*child, RectTransformAxis::Horizontal, 150);
    RectTransformLayout::SetSizeWithCurrentAnchors(*child, RectTransformAxis::Vertical, 100);
    EXPECT_FLOAT_EQ(child->Rect().Width(), 150);
    EXPECT_FLOAT_EQ(child->Rect().Height(), 100);
    // The anchors span 0.5 * 400 = 200 by 300, so reaching 150 by 100 takes a delta of 150 - 200 =
    // -50 and 100 - 300 = -200. The anchors themselves must not move.
    EXPECT_EQ(child->SizeDelta(), Vector2(-50, -200));
    EXPECT_EQ(child->AnchorMin(), Vector2(0.25f, 0));

    struct EdgeCase {
        RectTransformEdge Edge;
        Vector3 LowerLeft;  // world corner 0 (the parent sits at the origin)
    };
    // For Right the lower left x is 200 - 10 - 50 = 140, and y is -0.7 * 50 = -35 from the pivot.
    const EdgeCase edges[] = {
        // 10 from the edge and 50 long; across, the pivot (0.3, 0.7) sits on the parent's centre.
        {RectTransformEdge::Left, {-190, -35, 0}},
        {RectTransformEdge::Right, {140, -35, 0}},
        {RectTransformEdge::Top, {-15, 90, 0}},
        {RectTransformEdge::Bottom, {-15, -140, 0}},
    };
    for (const EdgeCase& e : edges) {
        Ref<RectTransform> r = MakeRect("Edge", parent, {50, 50});
        r->Pivot({0.3f, 0.7f});
        RectTransformLayout::SetInsetAndSizeFromParentEdge(*r, e.Edge, 10, 50);
        EXPECT_EQ(RectTransformLayout::GetWorldCorners(*r)[0], e.LowerLeft) << static_cast<int>(e.Edge);
    }
    // A value outside the enum must be rejected with an exception and not treated as one of the
    // four edges.
    EXPECT_THROW(RectTransformLayout::SetInsetAndSizeFromParentEdge(*child, static_cast<RectTransformEdge>(7), 0, 1),
                 ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace UiTest
