#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/frame_buffer.h"
#include "platform/render/screen_capture.h"
#include "platform/render/texture2d.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/text.h"
#include "platform/ui/overlay_painter.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

class OverlayPainterTest : public UiFixture {
protected:
    // A camera that clears the 800 x 600 screen to blue.
    static void MakeBlueCamera() {
        Ref<SceneObject> o = SceneObject::Create("Main Camera");
        o->Transform()->Position(Vector3(0, 0, -10));
        Ref<Camera> camera = o->AddComponent<Camera>();
        camera->ClearFlags(CameraClearFlags::SolidColor);
        camera->BackgroundColor(Color::Blue());
    }
    // The overlay canvas is centred on the screen: a widget at `center` covers
    // (400, 300) + center +- size / 2 in pixels.
    static Ref<Image> MakeImage(const char* name, const Ref<RectTransform>& parent, Vector2 center, Vector2 size, Color color) {
        Ref<Image> image = MakeWidget<Image>(name, parent, center, size);
        image->Color(color);
        return image;
    }

    static constexpr Color32 Blue{0, 0, 255, 255};
    static constexpr Color32 Red{255, 0, 0, 255};
    static constexpr Color32 Green{0, 255, 0, 255};
};

TEST_F(OverlayPainterTest, CaptureShowsVisibleImagesAndTextsOverTheWorld) {
    MakeBlueCamera();
    Ref<Canvas> canvas = MakeCanvas();
    MakeImage("Shown", RectOf(canvas), {-200, 100}, {200, 100}, Color::Red());  // x 100..300, y 350..450
    Ref<Image> hidden = MakeImage("Hidden", RectOf(canvas), {200, 100}, {200, 100}, Color::Green());
    hidden->SceneObject()->SetActive(false);
    Ref<Image> disabled = MakeImage("Disabled", RectOf(canvas), {200, -100}, {200, 100}, Color::Green());
    disabled->Enabled(false);
    Ref<Text> text = MakeWidget<Text>("Label", RectOf(canvas), {-200, -150}, {300, 80});
    text->SetText("COINS 300");
    text->FontSize(40);
    text->Color(Color::Green());
    Frame();

    Ref<Texture2D> capture = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_EQ(capture->Width(), 800);
    ASSERT_EQ(capture->Height(), 600);
    const std::vector<Color32> pixels = capture->GetPixels32();
    Object::Destroy(capture);
    const auto Captured = [&](int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * 800 + x]; };
    // Inside the shown image, to its edge pixels; the world around it.
    EXPECT_EQ(Captured(200, 400), Red);
    EXPECT_EQ(Captured(100, 350), Red);
    EXPECT_EQ(Captured(299, 449), Red);
    EXPECT_EQ(Captured(99, 400), Blue);
    EXPECT_EQ(Captured(300, 400), Blue);
    EXPECT_EQ(Captured(200, 450), Blue);
    // Nothing of the inactive or disabled images.
    for (int32_t y = 0; y < 600; y += 10)
        for (int32_t x = 500; x < 700; x += 10) ASSERT_NE(Captured(x, y), Green) << x << "," << y;
    // The text's glyphs in its colour, within its rectangle only.
    int textPixels = 0;
    for (int32_t y = 0; y < 600; ++y)
        for (int32_t x = 0; x < 800; ++x)
            if (Captured(x, y) == Green) {
                ++textPixels;
                ASSERT_TRUE(x >= 50 && x < 350 && y >= 110 && y < 190) << x << "," << y;
            }
    EXPECT_GT(textPixels, 200);

    // Hidden after the capture: the next frame no longer shows it.
    canvas->SceneObject()->SetActive(false);
    Frame();
    EXPECT_EQ(FrameBuffer::ScreenFrame().GetPixel(200, 400), Blue);
}

TEST_F(OverlayPainterTest, AlphaOrderAndClipping) {
    MakeBlueCamera();
    Ref<Canvas> below = MakeCanvas("Below", 0);
    Ref<Canvas> above = MakeCanvas("Above", 1);
    // Made first but sorted above: the green square covers the red one where they overlap.
    MakeImage("Top", RectOf(above), {0, 0}, {100, 100}, Color::Green());  // x 350..450, y 250..350
    MakeImage("Bottom", RectOf(below), {-50, 0}, {100, 100}, Color::Red());
    // Half white through a half-transparent canvas group: a quarter of white over blue, every
    // pixel blended once (the diagonal between the quad's triangles too).
    Ref<Image> faint = MakeImage("Faint", RectOf(below), {-250, 150}, {100, 100}, Color(1, 1, 1, 0.5f));  // x 100..200, y 400..500
    faint->SceneObject()->AddComponent<CanvasGroup>()->Alpha(0.5f);
    // A child reaching past its RectMask2D and one past its Mask is cut at their edges.
    Ref<RectTransform> clip = MakeRect("Clip", RectOf(below), {100, 100});
    clip->AnchoredPosition({250, -150});  // x 600..700, y 100..200
    clip->SceneObject()->AddComponent<RectMask2D>();
    MakeImage("Clipped", clip, {0, 0}, {300, 50}, Color::Red());
    Ref<Image> maskShape = MakeImage("MaskShape", RectOf(below), {-250, -150}, {100, 100}, Color::White());  // x 100..200, y 100..200
    maskShape->SceneObject()->AddComponent<Mask>()->ShowMaskGraphic(false);
    MakeImage("Masked", maskShape->RectTransform(), {0, 0}, {300, 50}, Color::Red());
    Frame();

    const FrameBuffer& frame = FrameBuffer::ScreenFrame();
    EXPECT_EQ(frame.GetPixel(400, 300), Green);
    EXPECT_EQ(frame.GetPixel(320, 300), Red);
    const Color32 quarter(64, 64, 255, 255);
    for (int32_t i = 0; i < 100; i += 7) {
        EXPECT_EQ(frame.GetPixel(100 + i, 400 + i), quarter) << i;  // the diagonal
        EXPECT_EQ(frame.GetPixel(100 + i, 499 - i), quarter) << i;
    }
    EXPECT_EQ(frame.GetPixel(650, 150), Red);
    EXPECT_EQ(frame.GetPixel(580, 150), Blue);
    EXPECT_EQ(frame.GetPixel(720, 150), Blue);
    // The mask's own graphic stays out; its child shows inside it only.
    EXPECT_EQ(frame.GetPixel(150, 150), Red);
    EXPECT_EQ(frame.GetPixel(150, 190), Blue);
    EXPECT_EQ(frame.GetPixel(80, 150), Blue);
}

TEST_F(OverlayPainterTest, WithoutACameraTheFrameStartsBlackEachFrame) {
    Ref<Canvas> canvas = MakeCanvas();
    MakeImage("Faint", RectOf(canvas), {0, 0}, {100, 100}, Color(1, 0, 0, 0.5f));
    for (int i = 0; i < 3; ++i) Frame();
    const FrameBuffer& frame = FrameBuffer::ScreenFrame();
    ASSERT_EQ(frame.Width(), 800);
    EXPECT_EQ(frame.GetPixel(400, 300), Color32(128, 0, 0, 255));
    EXPECT_EQ(frame.GetPixel(10, 10), Color32(0, 0, 0, 255));
}

TEST_F(OverlayPainterTest, TrianglesFillPixelCentresOnly) {
    FrameBuffer frame(10, 10);
    frame.Clear(Color32(0, 0, 0, 255));
    // A right triangle over pixels 0..3 of rows 0..3: row y holds the centres left of x = 4 - y.
    OverlayPainter::FillTriangle(frame, {0, 0}, {4, 0}, {0, 4}, Color32(9, 9, 9, 255), 0, 0, 10, 10);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            const bool inside = x + 0.5f < 4.0f - (y + 0.5f);
            EXPECT_EQ(frame.GetPixel(x, y).R, inside ? 9 : 0) << x << "," << y;
        }
    // Cut to the box; a flat or non-finite triangle draws nothing.
    OverlayPainter::FillTriangle(frame, {0, 0}, {10, 0}, {0, 10}, Color32(7, 7, 7, 255), 6, 6, 10, 10);
    OverlayPainter::FillTriangle(frame, {0, 5}, {9, 5}, {3, 5}, Color32(5, 5, 5, 255), 0, 0, 10, 10);
    OverlayPainter::FillTriangle(frame, {0, NAN}, {9, 5}, {3, 9}, Color32(5, 5, 5, 255), 0, 0, 10, 10);
    int sevens = 0, fives = 0;
    for (Color32 p : frame.Pixels()) sevens += p.R == 7, fives += p.R == 5;
    EXPECT_EQ(sevens, 0);  // the triangle's hypotenuse passes below (6.5, 6.5)
    EXPECT_EQ(fives, 0);
    OverlayPainter::FillTriangle(frame, {0, 0}, {20, 0}, {0, 20}, Color32(7, 7, 7, 255), 6, 6, 8, 8);
    for (Color32 p : frame.Pixels()) sevens += p.R == 7;
    EXPECT_EQ(sevens, 4);
}

}  // namespace
}  // namespace UiTest
