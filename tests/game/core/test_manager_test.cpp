/*
 * Runs a debug panel's actions in sequence and checks what each leaves in the game, the save and
 * the preferences. Results carry over between calls: 100 and 1000 coins add up to 1100, and
 * NextLevel leads from Lose to Ready.
 */
#include <gtest/gtest.h>

#include "game_scene.h"

namespace {

class TestManagerTest : public GameTest::GameScene {};

TEST_F(TestManagerTest, TheDebugActionsReachThePhasesTheLevelAndTheRecord) {
    Build();
    MakeLevelTemplate("Level/Level_02");
    Step();
    auto panel = Make("Test")->AddComponent<TestManager>();
    panel->GameWin();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Win);
    panel->GameLose();
    EXPECT_EQ(game->GamePhase, GamePhaseType::Lose);
    panel->AddCoin100();
    panel->AddCoin1000();
    EXPECT_EQ(save->Coin(), 1100);
    panel->NextLevel();
    EXPECT_EQ(save->LevelIndex.Value(), 2);
    EXPECT_EQ(game->GamePhase, GamePhaseType::Ready);
    // A key foreign to the game's record shows how far ClearSaveData reaches.
    Engine::Preferences::SetInt(Engine::String("Anything"), 3);
    panel->ClearSaveData();
    EXPECT_FALSE(Engine::Preferences::HasKey(Engine::String("Anything")));
    EXPECT_FALSE(Engine::Preferences::HasKey(Engine::String("LevelIndex")));
}

}  // namespace
