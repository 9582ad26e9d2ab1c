/*
 * Checks the static Screen state against literal values. That state is shared by the whole
 * process, so the fixture resets it before and after each test, and no test sees what another has
 * set.
 */
#include "platform/engine/screen.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, StartsAsTheProjectScreen) {
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::CurrentResolution().ToString(), String("1080 x 1920 @ 60Hz"));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
}

TEST_F(ScreenTest, ResolutionSafeAreaAndOrientation) {
    Screen::SafeArea(Rect(0, 80, 1080, 1760));
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 80, 1080, 1760));

    // Turning to landscape swaps 1080 x 1920 into 1920 x 1080 and replaces the custom safe area
    // with the full screen.
    Screen::Orientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1920, 1080));

    Screen::SetResolution(720, 1280, false);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{720, 1280, 60}));
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    // A zero width is refused before anything changes, so the width of 720 from the previous call
    // still stands.
    EXPECT_THROW(Screen::SetResolution(0, 100, true), ArgumentOutOfRangeException);
    EXPECT_EQ(Screen::Width(), 720);
}

}  // namespace
}  // namespace Engine
