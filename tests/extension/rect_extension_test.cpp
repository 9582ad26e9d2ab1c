/*
 * Checks rectangle arithmetic, the RectTransform helpers and the outline a polygon collider gets
 * from a path. The rectangle functions return changed copies, while the transform helpers write to
 * a live child of a 200 by 100 parent. That parent size enters the expected numbers as soon as the
 * child's anchors are stretched, because its size then depends on the parent's.
 */
#include "framework/extension/rect_extension.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"
#include "framework/extension/polygon_collider2d_extension.h"
#include "framework/extension/rect_transform_extension.h"
#include "platform/lang/exceptions.h"

namespace {

using namespace Veko::Extension;
using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// The text names the call under test, since a mismatch is reported at the lines in here and not at
// the caller.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
    EXPECT_FLOAT_EQ(r.X(), x) << what;
    EXPECT_FLOAT_EQ(r.Y(), y) << what;
    EXPECT_FLOAT_EQ(r.Width(), w) << what;
    EXPECT_FLOAT_EQ(r.Height(), h) << what;
}

TEST(RectExtensionTest, SettersReturnChangedCopies) {
    const Rect r(0, 0, 10, 4);
    // Half the width is taken off the wanted centre: 20 - 5 = 15. The size stays as it was.
    ExpectRect(RectExtension::SetCenterX(r, 20), 15, 0, 10, 4, "SetCenterX");
    ExpectRect(RectExtension::SetCenterY(r, 10), 0, 8, 10, 4, "SetCenterY");
    ExpectRect(RectExtension::SetCenter(r, Vector2(5, 2)), 0, 0, 10, 4, "SetCenter");
    ExpectRect(RectExtension::SetCenter(r, 0, 0), -5, -2, 10, 4, "SetCenter xy");
    ExpectRect(RectExtension::SetWidth(r, 3), 0, 0, 3, 4, "SetWidth");
    ExpectRect(RectExtension::SetHeight(r, 3), 0, 0, 10, 3, "SetHeight");
    ExpectRect(RectExtension::SetSize(r, Vector2(1, 2)), 0, 0, 1, 2, "SetSize");
    ExpectRect(RectExtension::SetX(r, 7), 7, 0, 10, 4, "SetX");
    ExpectRect(RectExtension::SetY(r, 7), 0, 7, 10, 4, "SetY");
    ExpectRect(RectExtension::SetPosition(r, Vector2(-1, -2)), -1, -2, 10, 4, "SetPosition");
    ExpectRect(r, 0, 0, 10, 4, "the caller's rectangle stays");
}

TEST(RectExtensionTest, GrowAndShrink) {
    const Rect r(0, 0, 10, 10);
    // The margin applies to both sides, so 2 moves the corner by 2 but changes each size by 4.
    ExpectRect(RectExtension::Expand(r, 2), -2, -2, 14, 14, "Expand");
    ExpectRect(RectExtension::Reduce(r, 2), 2, 2, 6, 6, "Reduce");
    // The rect argument: margins on the minimum sides, total growth in width and height.
    ExpectRect(RectExtension::Expand(r, Rect(1, 2, 3, 4)), -1, -2, 13, 14, "Expand rect");
    // The size shrinks by the third and fourth numbers alone, 10 - 3 = 7 and 10 - 4 = 6; the
    // margins 1 and 2 only move the corner.
    ExpectRect(RectExtension::Reduce(r, Rect(1, 2, 3, 4)), 1, 2, 7, 6, "Reduce rect");
}

TEST(RectExtensionTest, LayoutCells) {
    // The index comes before the count: 90 / 3 = 30 wide, and cell 2 starts at 2 * 30 = 60.
    ExpectRect(RectExtension::SplitHorizontal(Rect(0, 0, 90, 10), 2, 3), 60, 0, 30, 10, "SplitHorizontal");
    ExpectRect(RectExtension::SplitVertical(Rect(0, 0, 10, 90), 1, 3), 0, 30, 10, 30, "SplitVertical");
    // A count of zero gives an infinite width here, whereas zero columns make SplitTableGrid throw
    // below.
    EXPECT_TRUE(std::isinf(RectExtension::SplitHorizontal(Rect(0, 0, 90, 10), 0, 0).Width())) << "no failure";

    const Rect square(0, 0, 100, 100);
    // Three whole columns of 30 fit into 100, so cell 4 is column 1 of row 1, at 30 and 20.
    ExpectRect(RectExtension::SplitGrid(square, 30, 20, 4), 30, 20, 30, 20, "3 columns");
    // With a single column the index is the row, so cell 4 starts at 4 * 20 = 80.
    ExpectRect(RectExtension::SplitGrid(square, 200, 20, 4), 0, 80, 200, 20, "wider than the rect: 1 column");
    ExpectRect(RectExtension::SplitGrid(square, 0, 20, 2), 0, 40, 0, 20, "zero cell width: 1 column");
    ExpectRect(RectExtension::SplitGrid(square, -30, 20, 1), 0, 20, -30, 20, "negative quotient: 1 column");

    // Here the column count is given and the width follows: 90 / 3 = 30. Cell 5 is column 2 of row
    // 1, hence 60 and 10.
    ExpectRect(RectExtension::SplitTableGrid(Rect(0, 0, 90, 100), 3, 10, 5), 60, 10, 30, 10, "SplitTableGrid");
    EXPECT_THROW(RectExtension::SplitTableGrid(square, 0, 10, 1), Engine::DivideByZeroException);
}

class RectTransformExtensionTest : public ExtensionTest::EngineFixture {
protected:
    // The base fixture is set up before the first object is created; keep that order when adding
    // objects.
    void SetUp() override {
        EngineFixture::SetUp();
        Ref<Engine::SceneObject> parentObject = Engine::SceneObject::Create("Panel");
        parent = parentObject->AddComponent<Engine::RectTransform>();
        parent->SizeDelta(Vector2(200, 100));
        Ref<Engine::SceneObject> childObject = Engine::SceneObject::Create("Bar");
        rt = childObject->AddComponent<Engine::RectTransform>();
        rt->SetParent(parent, false);
        rt->SizeDelta(Vector2(40, 20));
    }
    Ref<Engine::RectTransform> parent, rt;
};

TEST_F(RectTransformExtensionTest, SizeAndCorners) {
    EXPECT_EQ(RectTransformExtension::GetSize(rt), Vector2(40, 20));
    // Under full stretch the size is the parent's 200 by 100 plus SizeDelta, so reaching 50 by 30
    // takes a SizeDelta of -150 and -70.
    RectTransformExtension::SetAnchor(rt, AnchorType::StretchFill);
    EXPECT_EQ(RectTransformExtension::SetSize(rt, 50, 30), rt);
    EXPECT_EQ(RectTransformExtension::GetSize(rt), Vector2(50, 30));
    EXPECT_EQ(rt->AnchorMax(), Vector2(1, 1)) << "the anchors stay";
    RectTransformExtension::SetWidth(rt, 10);
    EXPECT_EQ(RectTransformExtension::GetSize(rt), Vector2(10, 30));

    // Passing false gives corners in the transform's own space, around its centre: half of 10 by
    // 30 is 5 and 15.
    const std::vector<Vector3> local = RectTransformExtension::GetCorners(rt, false);
    ASSERT_EQ(local.size(), 4u);
    EXPECT_EQ(local[0], Vector3(-5, -15, 0)) << "lower-left in local space";
    EXPECT_EQ(RectTransformExtension::GetRightTopCorner(rt, false), Vector3(5, 15, 0));
    // The child moves with its parent, and the calls below default to world space, so the left
    // edge is at 100 - 5 = 95.
    parent->Position(Vector3(100, 0, 0));
    EXPECT_EQ(RectTransformExtension::GetLeftBottomCorner(rt), Vector3(95, -15, 0));
    EXPECT_EQ(RectTransformExtension::GetLeftTopCorner(rt), Vector3(95, 15, 0));
    EXPECT_EQ(RectTransformExtension::GetRightBottomCorner(rt), Vector3(105, -15, 0));
}

TEST_F(RectTransformExtensionTest, AnchorPresets) {
    // Anchors are fractions of the parent, with (0, 0) at its bottom left and (1, 1) at its top
    // right. Equal min and max pin the child to a point; where they differ, it stretches along
    // that axis.
    struct Preset {
        AnchorType type;
        Vector2 min, max;
    };
    const Preset presets[] = {
        {AnchorType::TopLeft, {0, 1}, {0, 1}},           {AnchorType::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {AnchorType::TopRight, {1, 1}, {1, 1}},          {AnchorType::TopStretch, {0, 1}, {1, 1}},
        {AnchorType::MiddleLeft, {0, 0.5f}, {0, 0.5f}},  {AnchorType::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {AnchorType::MiddleRight, {1, 0.5f}, {1, 0.5f}}, {AnchorType::MiddleStretch, {0, 0.5f}, {1, 0.5f}},
        {AnchorType::BottomLeft, {0, 0}, {0, 0}},        {AnchorType::BottomCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorType::BottomRight, {1, 0}, {1, 0}},       {AnchorType::BottomStretch, {0, 0}, {1, 0}},
        {AnchorType::StretchLeft, {0, 0}, {0, 1}},       {AnchorType::StretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorType::StretchRight, {1, 0}, {1, 1}},      {AnchorType::StretchFill, {0, 0}, {1, 1}},
    };
    // Not zero, so that a preset which reset the position would be noticed.
    rt->AnchoredPosition(Vector2(3, 4));
    for (const Preset& p : presets) {
        RectTransformExtension::SetAnchor(rt, p.type);
        EXPECT_EQ(rt->AnchorMin(), p.min) << static_cast<int>(p.type);
        EXPECT_EQ(rt->AnchorMax(), p.max) << static_cast<int>(p.type);
        EXPECT_EQ(rt->SizeDelta(), Vector2(40, 20)) << "only the anchors are written";
        EXPECT_EQ(rt->AnchoredPosition(), Vector2(3, 4));
    }
    // This overload gives both anchors the same point. The point matches no preset, so a change
    // made by the out-of-range values below would show.
    RectTransformExtension::SetAnchor(rt, 0.25f, 0.75f);
    RectTransformExtension::SetAnchor(rt, static_cast<AnchorType>(16));
    EXPECT_EQ(rt->AnchorMin(), Vector2(0.25f, 0.75f)) << "outside the presets nothing changes";
    EXPECT_EQ(rt->AnchorMax(), Vector2(0.25f, 0.75f));
    RectTransformExtension::SetAnchor(rt, static_cast<AnchorType>(-1));
    EXPECT_EQ(rt->AnchorMin(), Vector2(0.25f, 0.75f));
}

TEST_F(RectTransformExtensionTest, StretchAndEdges) {
    // The margin is taken off all four sides, which leaves 200 - 20 by 100 - 20, or 180 by 80.
    RectTransformExtension::SetStretchFill(rt, 10);
    EXPECT_EQ(rt->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rt->OffsetMin(), Vector2(10, 10));
    EXPECT_EQ(rt->OffsetMax(), Vector2(-10, -10));
    EXPECT_EQ(RectTransformExtension::GetSize(rt), Vector2(180, 80));

    // The arguments are top, bottom, left, right: 3 and 2 go to OffsetMin as left and bottom, 5
    // and 1 to OffsetMax with their signs turned.
    RectTransformExtension::SetStretch(rt, 1, 2, 3, 5);
    EXPECT_EQ(rt->OffsetMin(), Vector2(3, 2));
    EXPECT_EQ(rt->OffsetMax(), Vector2(-5, -1)) << "right and top negated";
    // Unlike SetStretch, a positive value here pushes the edge outwards, past the parent's right
    // side.
    RectTransformExtension::SetRight(rt, 5);
    EXPECT_FLOAT_EQ(rt->OffsetMax().X, 5) << "a single edge is written as given";
    RectTransformExtension::SetTop(rt, 6);
    RectTransformExtension::SetLeft(rt, 7);
    RectTransformExtension::SetBottom(rt, 8);
    EXPECT_EQ(rt->OffsetMin(), Vector2(7, 8));
    EXPECT_EQ(rt->OffsetMax(), Vector2(5, 6));
    // Left comes first, then right, again without negation. The vertical offsets 8 and 6 are kept.
    RectTransformExtension::SetHorizontalStretch(rt, 1, 2);
    EXPECT_EQ(rt->OffsetMin(), Vector2(1, 8));
    EXPECT_EQ(rt->OffsetMax(), Vector2(2, 6));
    // Top comes first: 3 goes to OffsetMax.Y and 4 to OffsetMin.Y.
    RectTransformExtension::SetVerticalStretch(rt, 3, 4);
    EXPECT_EQ(rt->OffsetMin(), Vector2(1, 4));
    EXPECT_EQ(rt->OffsetMax(), Vector2(2, 3));

    // These set the anchored position, and SetAnchorX returns the transform so that the calls can
    // be nested.
    RectTransformExtension::SetAnchorY(RectTransformExtension::SetAnchorX(rt, 12), 13);
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(12, 13));
    EXPECT_THROW(RectTransformExtension::SetAnchor(nullptr, AnchorType::TopLeft), Engine::NullReferenceException);
}

TEST_F(RectTransformExtensionTest, PolygonOutlineOfAThickPath) {
    auto collider = Engine::SceneObject::Create("Wall")->AddComponent<Engine::PolygonCollider2D>();
    // A thickness of 2 puts 1 on each side of the path. The outline runs back along one side and
    // forward along the other, so it closes without crossing itself.
    EXPECT_EQ(PolygonCollider2DExtension::SetColliderWithPath(collider, 2, {Vector2(0, 0), Vector2(10, 0)}), collider);
    EXPECT_EQ(collider->GetPath(0), (std::vector<Vector2>{{10, -1}, {0, -1}, {0, 1}, {10, 1}}));

    // An L: each point offset by the normal of the segment starting at it, no mitring.
    PolygonCollider2DExtension::SetColliderWithPath(collider, 2, {Vector2(0, 0), Vector2(10, 0), Vector2(10, 10)});
    // The corner (10, 0) uses the vertical segment's normal and gives (11, 0) and (9, 0). The last
    // point starts no segment, so it takes the normal of the one before, giving (11, 10) and (9,
    // 10).
    EXPECT_EQ(collider->GetPath(0),
              (std::vector<Vector2>{{11, 10}, {11, 0}, {0, -1}, {0, 1}, {9, 0}, {9, 10}}));

    // A single point has no segment to take a normal from. The outline left by the L must be
    // emptied, not kept.
    PolygonCollider2DExtension::SetColliderWithPath(collider, 2, {Vector2(3, 3)});
    EXPECT_TRUE(collider->GetPath(0).empty()) << "fewer than two points";
}

}  // namespace
