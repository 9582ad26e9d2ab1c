/*
 * Exercises screen capture, line and trail renderers, quality levels and the record of static
 * batching calls. Capture reads the static screen frame, which the test paints by hand, and sends
 * it through PNG and back. Lines answer as soon as they are set, while a trail gains and loses
 * points as Host::Step advances time. Quality names and batching calls are static as well, so the
 * fixture puts them back after a test.
 */
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/lang/exceptions.h"
#include "platform/render/frame_buffer.h"
#include "platform/render/line_renderer.h"
#include "platform/render/quality_settings.h"
#include "platform/render/screen_capture.h"
#include "platform/render/static_batching.h"
#include "platform/render/texture2d.h"
#include "platform/render/trail_renderer.h"

using namespace Engine;

namespace {
class EffectsRenderTest : public ::testing::Test {
protected:
    void SetUp() override { Host::Reset(); }
    void TearDown() override {
        QualitySettings::Reset();
        StaticBatchingUtility::ClearCalls();
        Host::Reset();
    }
};

TEST_F(EffectsRenderTest, CaptureIsAPngOfTheScreenThatDecodesToTheSamePixels) {
    Screen::SetResolution(64, 48, false);
    FrameBuffer& frame = FrameBuffer::ScreenFrame();
    frame.Resize(64, 48);
    frame.Clear(Color32(10, 20, 30, 255));
    // The rectangle is neither square nor centred, so a flipped or transposed image would not
    // compare equal. The single pixel below marks the last column and row.
    frame.FillRect(5, 7, 20, 30, Color32(200, 100, 50, 255));
    frame.SetPixel(63, 47, Color32(1, 2, 3, 255));

    Ref<Texture2D> shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_EQ(shot->Width(), 64);
    ASSERT_EQ(shot->Height(), 48);
    const std::vector<uint8_t> png = shot->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // A PNG opens with an eight-byte signature whose second to fourth bytes spell PNG.
    EXPECT_EQ(png[1], 'P');

    // The 2 x 2 size is a placeholder: loading replaces it with the size in the file.
    Ref<Texture2D> back = Object::Create<Texture2D>(2, 2);
    ASSERT_TRUE(back->LoadImage(png));
    ASSERT_EQ(back->Width(), 64);
    ASSERT_EQ(back->Height(), 48);
    EXPECT_EQ(back->GetPixels32(), frame.Pixels());

    Ref<Texture2D> doubled = ScreenCapture::CaptureScreenshotAsTexture(2);
    EXPECT_EQ(doubled->Width(), 128);
    // At factor 2 a source pixel covers a 2 x 2 block, so (11, 15) comes from (11 / 2, 15 / 2) =
    // (5, 7), the first corner of the filled rectangle.
    EXPECT_EQ(Color32(doubled->GetPixel(11, 15)), Color32(200, 100, 50, 255));
    EXPECT_THROW(ScreenCapture::CaptureScreenshotAsTexture(0), ArgumentOutOfRangeException);
}

TEST_F(EffectsRenderTest, LinePointsBoundsWidthAndColour) {
    Ref<SceneObject> o = SceneObject::Create("Line");
    o->Transform()->Position(Vector3(10, 0, 0));
    Ref<LineRenderer> line = o->AddComponent<LineRenderer>();
    // Growing the count adds points at zero; index 0 is never set below and is read back to show
    // it.
    line->PositionCount(3);
    line->SetPosition(1, Vector3(10, 2, 0));
    line->SetPosition(2, Vector3(12, 2, 0));
    EXPECT_EQ(line->GetPosition(0), Vector3::Zero());
    EXPECT_THROW(line->GetPosition(3), ArgumentOutOfRangeException);
    EXPECT_THROW(line->PositionCount(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(line->Bounds().Max(), Vector3(12, 2, 0));
    // In world space the points are taken as they are, so the object's own x of 10 plays no part.
    EXPECT_EQ(line->Bounds().Min(), Vector3(0, 0, 0));
    line->UseWorldSpace(false);
    // The same points now count from the object: 12 + 10 = 22.
    EXPECT_EQ(line->Bounds().Max(), Vector3(22, 2, 0));

    line->StartWidth(2.0f);
    line->EndWidth(0.5f);
    EXPECT_FLOAT_EQ(line->StartWidth(), 2.0f);
    // Width runs linearly between the ends: halfway from 2 to 0.5 is 1.25.
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 1.25f);
    line->StartColor(Color(1, 0, 0, 1));
    line->EndColor(Color(0, 0, 1, 0));
    EXPECT_EQ(line->StartColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(line->EndColor(), Color(0, 0, 1, 0));
    // Zero is a valid count and empties the line, unlike the negative count above.
    line->PositionCount(0);
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(EffectsRenderTest, TrailRecordsMovementAndExpires) {
    Ref<SceneObject> o = SceneObject::Create("Comet");
    Ref<TrailRenderer> trail = o->AddComponent<TrailRenderer>();
    trail->Time(0.5f);
    trail->MinVertexDistance(0.5f);
    // The first step lays a point where the object stands; later ones need a move of at least 0.5
    // from it.
    Host::Step(0.1f);
    o->Transform()->Position(Vector3(0.2f, 0, 0));  // too close for a new point
    Host::Step(0.1f);
    EXPECT_EQ(trail->PositionCount(), 1);
    o->Transform()->Position(Vector3(1, 0, 0));
    Host::Step(0.1f);
    ASSERT_EQ(trail->PositionCount(), 2);
    EXPECT_EQ(trail->GetPosition(1), Vector3(1, 0, 0));
    trail->Emitting(false);
    // Six steps make 0.6 s, longer than the 0.5 s lifetime, so even the newest point expires while
    // no new ones are laid.
    for (int i = 0; i < 6; ++i) Host::Step(0.1f);
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->Emitting(true);
    // Emission starts again with a point at once, although the object has not moved.
    Host::Step(0.1f);
    EXPECT_EQ(trail->PositionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(EffectsRenderTest, QualityLevelsByNameAndBatchingIsRecorded) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    QualitySettings::SetNames({"Low", "High"});
    // The level 5 no longer exists with two names, so it is pulled down to the last index, 1.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    QualitySettings::SetQualityLevel(QualitySettings::IndexOf("Low"));
    EXPECT_EQ(QualitySettings::Names()[QualitySettings::GetQualityLevel()], String("Low"));
    // An unknown name gives -1 and no exception, so a caller has to check before using it as a
    // level.
    EXPECT_EQ(QualitySettings::IndexOf("Ultra"), -1);
    EXPECT_THROW(QualitySettings::SetQualityLevel(2), ArgumentOutOfRangeException);
    EXPECT_THROW(QualitySettings::SetNames({}), ArgumentException);

    Ref<SceneObject> root = SceneObject::Create("Level");
    StaticBatchingUtility::Combine(root);
    // The combine call is observed through this record; the root needs no meshes for it.
    ASSERT_EQ(StaticBatchingUtility::Calls().size(), 1u);
    EXPECT_EQ(StaticBatchingUtility::Calls()[0].Root, root);
    EXPECT_THROW(StaticBatchingUtility::Combine(Ref<SceneObject>()), ArgumentNullException);
}
}  // namespace
