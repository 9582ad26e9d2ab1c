/*
 * Checks how a screen resolution is sorted into device shapes, what the platform queries answer on
 * a desktop build, and how a resolution is reduced to its smallest whole ratio. The shape and
 * ratio tests set or pass a width and height and compare the answer with a table row. Host and
 * Screen hold global state, so the fixture resets both before and after a test. The platform table
 * at the end needs no fixture, because the platform goes in as an argument.
 */
#include <gtest/gtest.h>

#include "framework/runtime/util/screen_ratio.h"
#include "framework/runtime/util/device_util.h"
#include "platform/engine/host.h"
#include "platform/engine/screen.h"
#include "platform/haptics/haptics.h"
#include "platform/lang/exceptions.h"

using namespace Engine;
namespace DeviceUtil = Veko::Util::DeviceUtil;
namespace AspectRatio = Veko::Util::AspectRatio;

namespace {

class DeviceShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        Screen::Reset();
    }
    void TearDown() override {
        Screen::Reset();
        Host::Reset();
    }
};

TEST_F(DeviceShapeTest, ScreenShapesMatchTheirRatioOnEitherOrientation) {
    struct Case {
        int32_t w, h;
        bool pad, phone, p167, p160, p15;
    };
    // 1920x1080 is 16:9, 2048x1536 is 4:3, 1280x768 is 5:3 or about 1.67, 1280x800 is 1.6 and
    // 960x640 is 1.5. The first row is 20:9 and must match none of the shapes, so a long screen is
    // not taken for the 16:9 phone.
    for (const Case& c : {Case{2400, 1080, false, false, false, false, false},
                          Case{1920, 1080, false, true, false, false, false},
                          Case{1080, 1920, false, true, false, false, false},
                          Case{2048, 1536, true, false, false, false, false},
                          Case{1280, 768, false, false, true, false, false},
                          Case{1280, 800, false, false, false, true, false},
                          Case{960, 640, false, false, false, false, true}}) {
        Screen::SetResolution(c.w, c.h, false);
        EXPECT_EQ(DeviceUtil::PadResolution(), c.pad) << c.w << "x" << c.h;
        EXPECT_EQ(DeviceUtil::PhoneResolution(), c.phone) << c.w << "x" << c.h;
        EXPECT_EQ(DeviceUtil::Phone167Resolution(), c.p167) << c.w << "x" << c.h;
        EXPECT_EQ(DeviceUtil::Phone160Resolution(), c.p160) << c.w << "x" << c.h;
        EXPECT_EQ(DeviceUtil::Phone15Resolution(), c.p15) << c.w << "x" << c.h;
        // Not an Android build: the Android shape tests stay false whatever the screen.
        EXPECT_FALSE(DeviceUtil::IsAndroidPhone() || DeviceUtil::IsAndroidPad());
    }
}

TEST_F(DeviceShapeTest, DesktopBuildIsNeitherAppleNorAndroidAndHasNoAppleGeneration) {
    EXPECT_FALSE(DeviceUtil::IsApple());
    EXPECT_FALSE(DeviceUtil::IsAndroid());
    EXPECT_FALSE(DeviceUtil::IsEditor());
    // Outside an Apple build the query answers with the fixed value -100 instead of throwing.
    EXPECT_EQ(DeviceUtil::GetAppleDeviceGeneration(), -100);
    EXPECT_FALSE(DeviceUtil::IsIPhone());
    EXPECT_FALSE(DeviceUtil::IsIPad());
    // The vibration counter is global, so it is cleared first to make the count of 1 belong to
    // this one call.
    Handheld::ResetVibrationCount();
    DeviceUtil::Vibrate();
    EXPECT_EQ(Handheld::VibrationCount(), 1);
}

TEST_F(DeviceShapeTest, AspectRatioIsTheSmallestWholeMultiple) {
    struct Case {
        int32_t x, y;
        float a, b;
    };
    // Both sides are divided by their greatest common divisor and keep their order: 2400 and 1080
    // share 120, which gives 20:9, and the upright 1080x1920 gives 9:16, not 16:9.
    for (const Case& c : {Case{1920, 1080, 16, 9}, Case{1280, 1024, 5, 4}, Case{2048, 1536, 4, 3}, Case{1000, 1000, 1, 1},
                          Case{1080, 1920, 9, 16}, Case{2400, 1080, 20, 9}}) {
        EXPECT_EQ(AspectRatio::GetAspectRatio(c.x, c.y), Vector2(c.a, c.b)) << c.x << "x" << c.y;
    }
    EXPECT_EQ(AspectRatio::GetAspectRatio(Vector2(1920, 1080)), Vector2(16, 9));
}

TEST_F(DeviceShapeTest, AspectRatioOfAZeroHeightIsRefusedInsteadOfSearchingForever) {
    EXPECT_THROW(AspectRatio::GetAspectRatio(1920, 0), ArgumentOutOfRangeException);
}

}  // namespace

namespace Veko::Util {
namespace {
TEST(DevicePlatformTest, AppleAndEditorPlatforms) {
    using Engine::RuntimePlatform;
    struct Case {
        RuntimePlatform Platform;
        bool Apple, Editor;
    };
    // The two flags are independent: OSXEditor sets both, while the Windows and Linux editors are
    // editors without being Apple.
    const Case cases[] = {
        {RuntimePlatform::IPhonePlayer, true, false}, {RuntimePlatform::OSXPlayer, true, false},
        {RuntimePlatform::OSXEditor, true, true},     {RuntimePlatform::TvOS, true, false},
        {RuntimePlatform::Android, false, false},     {RuntimePlatform::LinuxEditor, false, true},
        {RuntimePlatform::WindowsEditor, false, true}, {RuntimePlatform::WindowsPlayer, false, false},
        {RuntimePlatform::WebGLPlayer, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceUtil::Detail::IsApple(c.Platform), c.Apple) << static_cast<int>(c.Platform);
        EXPECT_EQ(DeviceUtil::Detail::IsEditor(c.Platform), c.Editor) << static_cast<int>(c.Platform);
    }
}
}  // namespace
}  // namespace Veko::Util
