/*
 * Checks the positions and sizes that layout groups give their children. Each test builds a parent
 * with a group component, adds children and then triggers a layout pass, either by rebuilding at
 * once or by running a frame under a canvas. Placements are read back from world corners as
 * offsets from the parent's top-left, so the expected values can be worked out by hand from
 * padding, spacing and sizes.
 */
#include <gtest/gtest.h>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

class LayoutGroupTest : public UiFixture {
protected:
    // The child's rectangle as (left, top, width, height) measured from the parent's top-left.
    static Rect FromTopLeft(const Ref<RectTransform>& parent, const Ref<RectTransform>& child) {
        // Corner 0 is the bottom-left, 1 the top-left and 2 the top-right. World y points up, so
        // the top offset is parent minus child: tops at 200 and 180 give 20. Sizes come out in
        // world units and match layout units only while the parent is unscaled.
        const auto p = RectTransformLayout::GetWorldCorners(*parent);
        const auto c = RectTransformLayout::GetWorldCorners(*child);
        return Rect(c[1].X - p[1].X, p[1].Y - c[1].Y, c[2].X - c[1].X, c[1].Y - c[0].Y);
    }
    static void ExpectPlaced(const Rect& r, float left, float top, float w, float h) {
        EXPECT_FLOAT_EQ(r.X(), left);
        EXPECT_FLOAT_EQ(r.Y(), top);
        EXPECT_FLOAT_EQ(r.Width(), w);
        EXPECT_FLOAT_EQ(r.Height(), h);
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
    Ref<RectTransform> panel = MakeRect("Panel", nullptr, {300, 400});
    Ref<VerticalLayoutGroup> group = panel->SceneObject()->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom. The inner width is 300 - 20 = 280, so a 100-wide child centred in
    // it starts at 10 + (280 - 100) / 2 = 100.
    group->Padding(RectOffset(10, 10, 20, 20));
    group->Spacing(5);
    group->ChildAlignment(TextAnchor::UpperCenter);
    group->ChildControlHeight(false);
    group->ChildForceExpandWidth(false);
    group->ChildForceExpandHeight(false);
    std::vector<Ref<RectTransform>> children;
    for (float h : {50.0f, 60.0f, 70.0f}) {
        Ref<RectTransform> c = MakeRect("Item", panel, {40, h});
        // The group controls width, so the preferred 100 replaces the child's own 40; height is
        // not controlled and stays h.
        c->SceneObject()->AddComponent<LayoutElement>()->PreferredWidth(100);
        children.push_back(c);
    }
    // Ignored and inactive children take no place.
    MakeRect("Ignored", panel)->SceneObject()->AddComponent<LayoutElement>()->IgnoreLayout(true);
    MakeRect("Inactive", panel)->SceneObject()->SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    ExpectPlaced(FromTopLeft(panel, children[0]), 100, 20, 100, 50);
    ExpectPlaced(FromTopLeft(panel, children[1]), 100, 75, 100, 60);
    ExpectPlaced(FromTopLeft(panel, children[2]), 100, 140, 100, 70);
    // Two gaps of 5 only: the ignored and inactive children add no spacing either.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*panel), 20 + 50 + 5 + 60 + 5 + 70 + 20);

    // Reversed and aligned to the bottom-right.
    group->ReverseArrangement(true);
    // The children take 190 with their gaps and end at the bottom padding, so they start at 400 -
    // 20 - 190 = 190. Reversed, the last child comes first, and the first one lands at 190 + 70 +
    // 5 + 60 + 5 = 330.
    group->ChildAlignment(TextAnchor::LowerRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    ExpectPlaced(FromTopLeft(panel, children[2]), 190, 190, 100, 70);
    ExpectPlaced(FromTopLeft(panel, children[0]), 190, 330, 100, 50);
}

TEST_F(LayoutGroupTest, HorizontalGroupShareSpaceByFlexibility) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<RectTransform> row = MakeRect("Row", RectOf(canvas), {300, 50});
    row->SceneObject()->AddComponent<HorizontalLayoutGroup>();
    Ref<RectTransform> a = MakeRect("A", row), b = MakeRect("B", row), c = MakeRect("C", row);
    b->SceneObject()->AddComponent<LayoutElement>()->FlexibleWidth(2);
    Frame();  // laid out by the UI update before drawing
    // Force-expand gives each at least flexibility 1: 1 + 2 + 1 shares of 300.
    ExpectPlaced(FromTopLeft(row, a), 0, 0, 75, 50);
    ExpectPlaced(FromTopLeft(row, b), 75, 0, 150, 50);
    ExpectPlaced(FromTopLeft(row, c), 225, 0, 75, 50);
    // Minimum sizes hold when space runs short.
    a->SceneObject()->AddComponent<LayoutElement>()->MinWidth(200);
    // The row is now narrower than A's minimum: A keeps 200 and reaches past the row's 150, while
    // B, with no minimum, gets nothing.
    row->SizeDelta({150, 50});
    Frame();
    EXPECT_FLOAT_EQ(FromTopLeft(row, a).Width(), 200);
    EXPECT_FLOAT_EQ(FromTopLeft(row, b).Width(), 0);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
    Ref<RectTransform> panel = MakeRect("Grid", nullptr, {200, 300});
    Ref<GridLayoutGroup> grid = panel->SceneObject()->AddComponent<GridLayoutGroup>();
    grid->CellSize({50, 40});
    grid->Spacing({10, 5});
    grid->Constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->ConstraintCount(2);
    std::vector<Ref<RectTransform>> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell", panel));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Columns step by 50 + 10 = 60 and rows by 40 + 5 = 45; the fifth cell starts a third row.
    const float expected[5][2] = {{0, 0}, {60, 0}, {0, 45}, {60, 45}, {0, 90}};
    for (int i = 0; i < 5; ++i) ExpectPlaced(FromTopLeft(panel, cells[static_cast<size_t>(i)]), expected[i][0], expected[i][1], 50, 40);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*panel), 110);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*panel), 130);

    // The corner changes the order only within the 110 x 130 block, which stays at the panel's
    // top-left: cell 0 lands at x 60, not 150.
    grid->StartCorner(GridLayoutGroup::Corner::LowerRight);
    grid->StartAxis(GridLayoutGroup::Axis::Vertical);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    // Three rows of two columns, filled column by column from the lower right.
    ExpectPlaced(FromTopLeft(panel, cells[0]), 60, 90, 50, 40);
    ExpectPlaced(FromTopLeft(panel, cells[2]), 60, 0, 50, 40);
    ExpectPlaced(FromTopLeft(panel, cells[3]), 0, 90, 50, 40);
}

TEST_F(LayoutGroupTest, ContentSizeFitterSizesTheGroupToItsChildren) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<RectTransform> list = MakeRect("List", RectOf(canvas), {200, 10});
    Ref<VerticalLayoutGroup> group = list->SceneObject()->AddComponent<VerticalLayoutGroup>();
    group->Spacing(10);
    Ref<ContentSizeFitter> fitter = list->SceneObject()->AddComponent<ContentSizeFitter>();
    fitter->VerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) MakeRect("Row", list)->SceneObject()->AddComponent<LayoutElement>()->PreferredHeight(30);
    Frame();
    // Three rows of 30 plus two gaps of 10. Only the vertical fit is set, so the width stays 200.
    EXPECT_FLOAT_EQ(list->Rect().Height(), 110);
    EXPECT_FLOAT_EQ(list->Rect().Width(), 200);
}

}  // namespace
}  // namespace UiTest
