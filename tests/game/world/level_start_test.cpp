#include <gtest/gtest.h>

#include "game/core/game_start.h"
#include "tests/game/core/game_scene.h"

namespace {

using Engine::Ref;

// The whole road from the game manager's start step over the authored level, lands and rubbish.
class LevelStartTest : public GameTest::GameScene {
protected:
    void ReadyAndPlay() {
        Step(1, 0.02f);  // the start step, or the level start's first frame
        for (int i = 0; i < 200 && (Stack().empty() || Stack().back() != Engine::String("UIReady")); ++i) Step(1, 0.02f);
        ASSERT_FALSE(Stack().empty());
        ASSERT_EQ(Stack().back(), Engine::String("UIReady"));
        game->Enter<GameStart>();
    }
};

TEST_F(LevelStartTest, TheAuthoredLevelBuildsItsLandsAndANewGamesRubbish) {
    Build(false);  // Level/Level_01 from the assets
    ReadyAndPlay();
    Ref<Level> level = GameEntity<>::CurrentLevel();
    ASSERT_TRUE(level);
    ASSERT_EQ(level->LandList.size(), 2u);
    EXPECT_EQ(static_cast<int>(level->LandList[0]->RubbishList.size()), GeneralSetting::Ins()->InitRubbishCount);
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming);
    ASSERT_TRUE(game->Player);

    // A retry mid-play rebuilds the same lands from the record, with the saved count of pieces.
    level->LandList[0]->CreateRandRubbish();
    save->SaveSync();
    const int saved = save->Data->LandDatas[0]->RubbishCount;
    levels->LevelStart();
    ReadyAndPlay();
    level = GameEntity<>::CurrentLevel();
    ASSERT_EQ(level->LandList.size(), 2u);
    EXPECT_EQ(static_cast<int>(level->LandList[0]->RubbishList.size()), saved);
    const auto& pool = GameEntity<>::RubbishPool()[level->LandList[0]->RubbishTemplate->SceneObject()];
    EXPECT_EQ(pool.SpawnPrefabsCount(), saved) << "no ghost pieces from the first run";
}

}  // namespace
