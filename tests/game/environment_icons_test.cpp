/*
 * Walks levels 1 to 10 through EnvironmentIndexOf to a settings row and its icon, so the level
 * mapping, the row order and the loaded images are checked together.
 */
#include <gtest/gtest.h>

#include "game/core/settings.h"
#include "game_fixture.h"
#include "platform/lang/log.h"
#include "platform/render/texture2d.h"
#include "platform/ui/sprite.h"

namespace {

class EnvironmentIconsTest : public GameTest::GameFixture {};

// One row serves a block of five levels: 1-5 the day row and icon, 6-10 the dusk ones.
TEST_F(EnvironmentIconsTest, LevelsOneToTenFindTheirRowAndItsIcon) {
    // Opened before the setting is fetched, since errors logged earlier would not be captured.
    Engine::Log::Capture log;
    auto environment = EnvironmentSetting::Ins();
    ASSERT_TRUE(environment);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << "icons, textures and images load cleanly";
    ASSERT_EQ(environment->LevelEnvironmentDatas.size(), 2u);
    const Engine::String names[] = {"Icon_Day", "Icon_Dusk"};
    for (int32_t level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const int32_t block = EnvironmentSetting::EnvironmentIndexOf(level);
        // Level 5 gives 0 and level 6 gives 1. This stops the test before a wrong block is used as
        // an index into the rows and names.
        ASSERT_EQ(block, level <= 5 ? 0 : 1);
        const LevelEnvironmentData& row = environment->LevelEnvironmentDatas[static_cast<size_t>(block)];
        EXPECT_EQ(row.Index, block) << "day row for the first block, dusk for the second";
        ASSERT_TRUE(row.Icon);
        EXPECT_EQ(row.Icon->Name(), names[block]);
        ASSERT_TRUE(row.Icon->Texture());
        EXPECT_EQ(row.Icon->Rect(), Engine::Rect(0, 0, 16, 16)) << "the whole 16 x 16 image";
    }
    const auto& day = environment->LevelEnvironmentDatas[0].Icon;
    const auto& dusk = environment->LevelEnvironmentDatas[1].Icon;
    // Names and sizes could match even if both icons showed the same image, so a pixel is
    // compared.
    EXPECT_NE(day->Texture()->GetPixel(0, 0), dusk->Texture()->GetPixel(0, 0)) << "two different pictures";
}

}  // namespace
