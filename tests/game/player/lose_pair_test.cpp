// The lose check and the player's death together: Lose is entered once.
#include <gtest/gtest.h>

#include "framework/runtime/events/u_event.h"
#include "game/player/player.h"
#include "tests/game/core/game_scene.h"

namespace {

using Engine::Ref;

class LosePairTest : public GameTest::GameScene {
public:
    void Count() { ++loseEvents; }

protected:
    int loseEvents = 0;
};

TEST_F(LosePairTest, TheLoseCheckGivesOneLoseEventAndOneLoseWindow) {
    Build();
    const auto handler = Engine::Delegate<void()>::Bind(static_cast<LosePairTest*>(this), &LosePairTest::Count);
    Veko::Events::UEvent::Listen(GameEvent::Lose, handler);
    save->Data->Coin = 40;
    // The level start spawns and initialises the authored player; the loading runs and the ready
    // window starts the run.
    StepUntil(GamePhaseType::Gaming, 200);
    ASSERT_EQ(game->GamePhase, GamePhaseType::Gaming);
    const Ref<::Player> player = game->Player;
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->Move && player->Render) << "the authored player with all its parts";
    EXPECT_EQ(player->State->CachedCoin(), 40);
    EXPECT_TRUE(player->State->EnableInput) << "the ready window let the player drive";
    save->Data->Coin = 65;
    player->State->ChangePoint(-player->State->Point);
    Step();
    EXPECT_TRUE(player->IsDie());
    EXPECT_EQ(game->GamePhase, GamePhaseType::Lose) << "Die enters Lose at once";
    EXPECT_EQ(save->Data->Coin, 40) << "the run's earnings went back";
    Step(40);  // past LoseWaitDuration
    EXPECT_EQ(loseEvents, 1);
    int shown = 0;
    for (const auto& name : Stack()) shown += name == Engine::String("UILose") ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(game->GamePhase, GamePhaseType::Lose);
    Veko::Events::UEvent::Remove(GameEvent::Lose, handler);
}

}  // namespace
