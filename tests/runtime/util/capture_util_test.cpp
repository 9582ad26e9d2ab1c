/*
 * Fills a small fake screen with known pixels, captures it through CaptureUtil and compares size,
 * format and colours, both in memory and after a round trip through a PNG file. The first flag of
 * GetCapture selects the compressed format, and the second decides how closely it keeps the
 * colours.
 */
#include "framework/runtime/util/capture_util.h"

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/host.h"
#include "platform/engine/object.h"
#include "platform/engine/screen.h"
#include "platform/lang/io/file.h"
#include "platform/render/frame_buffer.h"

namespace Veko::Util {
namespace {

using namespace Engine;

class CaptureUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        Screen::SetResolution(8, 4, false);
        FrameBuffer& frame = FrameBuffer::ScreenFrame();
        frame.Resize(8, 4);
        frame.Clear(Color32(200, 100, 50, 255));
        // One odd pixel in the corner opposite (0, 0) shows up a flipped or shifted capture, which
        // a uniform frame would hide.
        frame.SetPixel(7, 3, Color32(3, 130, 9, 255));
    }
    void TearDown() override { Host::Reset(); }
};

TEST_F(CaptureUtilTest, CapturesTheScreen) {
    Ref<Texture2D> capture = CaptureUtil::GetCapture(false, true);
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->Width(), 8);
    EXPECT_EQ(capture->Height(), 4);
    EXPECT_EQ(capture->Format(), TextureFormat::RGBA32);
    EXPECT_EQ(capture->MipmapCount(), 1);
    EXPECT_EQ(capture->UpdateCount(), 1);  // applied
    EXPECT_EQ(Color32(capture->GetPixel(0, 0)), Color32(200, 100, 50, 255));
    EXPECT_EQ(Color32(capture->GetPixel(7, 3)), Color32(3, 130, 9, 255));

    Ref<Texture2D> rough = CaptureUtil::GetCapture(true, false);
    EXPECT_EQ(rough->Format(), TextureFormat::DXT5);
    const Color32 p = Color32(rough->GetPixel(7, 3));
    // Five bits give 32 levels about 8 apart, hence the tolerance of 8.
    EXPECT_NEAR(p.R, 3, 8);
    EXPECT_NE(p.R, 3);  // 5 bits of red
    Ref<Texture2D> fine = CaptureUtil::GetCapture(true, true);
    EXPECT_EQ(fine->Format(), TextureFormat::DXT5);
    EXPECT_EQ(Color32(fine->GetPixel(7, 3)), Color32(3, 130, 9, 255));
}

TEST_F(CaptureUtilTest, SavesAPngInThePersistentFolder) {
    Ref<Texture2D> capture = CaptureUtil::GetCaptureAndSave("capture_test.png");
    const String path = Application::PersistentDataPath() + "/capture_test.png";
    ASSERT_TRUE(File::Exists(path));
    // The 1 x 1 size is only a start; LoadImage must replace it with the size in the file for the
    // pixels to match.
    Ref<Texture2D> loaded = Object::Create<Texture2D>(1, 1);
    ASSERT_TRUE(loaded->LoadImage(File::ReadAllBytes(path)));
    EXPECT_EQ(loaded->GetPixels32(), capture->GetPixels32());
    File::Delete(path);
}

}  // namespace
}  // namespace Veko::Util
