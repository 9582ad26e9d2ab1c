/*
 * Checks how overlay canvases turn the screen size into rectangles, scale factors and sort order.
 * The tests build their widgets through the fixture and run Frame() before reading layout or
 * scale, since a frame is what applies them; sort order is read back without one. The expected
 * numbers rest on an 800 x 600 screen, which one test then widens to show that layout follows
 * within the same frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform_utility.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInPixels) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<Image> image = MakeWidget<Image>("Image", RectOf(canvas), {0, 0}, {100, 50});
    Ref<RectTransform> rt = image->RectTransform();
    // Anchors and pivot all sit at the bottom-right corner, so the 100-wide image spans x 700 to
    // 800 and y 0 to 50. Local points count from the pivot at (800, 0), which turns (750, 25) into
    // (-50, 25).
    rt->AnchorMin({1, 0});
    rt->AnchorMax({1, 0});
    rt->Pivot({1, 0});
    Frame();
    EXPECT_EQ(RectOf(canvas)->Rect().Size(), Vector2(800, 600));
    EXPECT_EQ(RectTransformLayout::GetWorldCorners(*rt)[0], Vector3(700, 0, 0));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {750, 25}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {650, 25}, nullptr));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {750, 25}, nullptr, local));
    EXPECT_EQ(local, Vector2(-50, 25));
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, Vector3(12, 34, 5)), Vector2(12, 34));
    EXPECT_EQ(image->Depth(), 0);
    EXPECT_EQ(canvas->DrawOrder().size(), 1u);
}

// Canvases update in the pre-render phase, so a render hook (a camera's) added before the first
// canvas existed still sees this frame's UI.
TEST_F(CanvasTest, RenderHooksSeeThisFramesLayout) {
    std::vector<float> seen;
    Ref<Image> image;
    // The hook holds seen and image by reference, so it has to be removed before they go out of
    // scope. The null check skips any render that runs before the image is made.
    const int32_t hook = Host::AddHook(HostPhase::Render, [&] {
        if (image) seen.push_back(RectTransformLayout::GetWorldCorners(*image->RectTransform())[0].X);
    });
    Ref<Canvas> canvas = MakeCanvas();
    image = MakeWidget<Image>("Image", RectOf(canvas), {0, 0}, {100, 50});
    image->RectTransform()->AnchorMin({1, 0});
    image->RectTransform()->AnchorMax({1, 0});
    image->RectTransform()->Pivot({1, 0});
    Frame();
    Screen::SetResolution(1000, 600, false);
    Frame();
    Host::RemoveHook(hook);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 700.0f);
    EXPECT_FLOAT_EQ(seen[1], 900.0f) << "laid out for this frame's screen before the render hooks";
}

TEST_F(CanvasTest, ScalerFitsTheReferenceResolution) {
    struct Case {
        // The enum keyword is needed because CanvasScaler also has a method called
        // ScreenMatchMode, which hides the type's name.
        enum CanvasScaler::ScreenMatchMode Mode;
        float Match;
        float Expected;
    };
    // Screen 800 x 600 against 400 x 600: width ratio 2, height ratio 1.
    const Case cases[] = {{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2},
                          {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1},
                          {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.41421356f},
                          {CanvasScaler::ScreenMatchMode::Expand, 0, 1},
                          {CanvasScaler::ScreenMatchMode::Shrink, 0, 2}};
    Ref<Canvas> canvas = MakeCanvas();
    Ref<CanvasScaler> scaler = canvas->SceneObject()->AddComponent<CanvasScaler>();
    scaler->UiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->ReferenceResolution({400, 600});
    // Matching blends the two ratios on a logarithmic scale: halfway between 2 and 1 is sqrt(2),
    // not 1.5. Expand takes the smaller ratio and Shrink the larger. The canvas's own width is the
    // screen's divided by the scale, so scale 2 gives 400.
    for (const Case& c : cases) {
        scaler->ScreenMatchMode(c.Mode);
        scaler->MatchWidthOrHeight(c.Match);
        Frame();
        EXPECT_NEAR(canvas->ScaleFactor(), c.Expected, 1e-5f);
        EXPECT_NEAR(RectOf(canvas)->Rect().Width(), 800 / c.Expected, 1e-3f);
    }
    // A nested canvas reports its root's scale and order.
    Ref<RectTransform> inner = MakeRect("Inner", RectOf(canvas));
    Ref<Canvas> nested = inner->SceneObject()->AddComponent<Canvas>();
    canvas->SortingOrder(3);
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), canvas);
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), canvas->ScaleFactor());
    EXPECT_EQ(nested->SortingOrder(), 3);
    nested->OverrideSorting(true);
    nested->SortingOrder(9);
    EXPECT_EQ(nested->SortingOrder(), 9);
}

}  // namespace
}  // namespace UiTest
