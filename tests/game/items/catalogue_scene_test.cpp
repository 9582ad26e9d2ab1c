// The start scene's window triggers over a started level: the store kiosks of land 0, the unlock
// trigger at the edge of the locked land and the box upgrade trigger.
#include <gtest/gtest.h>

#include "game/core/game_start.h"
#include "game/items/item_show_ui.h"
#include "game/store/sdk_util.h"
#include "game/store/ui_avatar_store.h"
#include "game/store/ui_item_group_store.h"
#include "game/ui/ui_game.h"
#include "tests/game/core/game_scene.h"
#include "tests/game/store/store_fixture.h"

namespace {

using Engine::Ref;
using Engine::String;
using Engine::Vector3;

class CatalogueSceneTest : public GameTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        StoreTest::ResetServices();
        // The start-up step of the program: the stores' ad buttons need the ad channel.
        SDKUtil::Init();
        Engine::Host::Reset();
        Engine::Resources::InstallSceneLoader();
        Engine::Host::Start("Main");
        game = GameEntity<>::Game();
        ASSERT_NE(game, nullptr);
        const auto ready = [] {
            const auto& stack = GameEntity<>::UI()->WindowStack;
            return !stack.empty() && stack.back()->SceneObject()->Name() == String("UIReady");
        };
        for (int i = 0; i < 300 && !ready(); ++i) Physics();
        ASSERT_TRUE(ready());
        game->Enter<GameStart>();
        ASSERT_EQ(game->GamePhase, GamePhaseType::Gaming);
        level = GameEntity<>::CurrentLevel();
        ASSERT_TRUE(level);
        player = game->Player;
        ASSERT_TRUE(player);
    }
    void TearDown() override {
        StoreTest::ResetServices();
        GameScene::TearDown();
    }
    static void Physics(int steps = 1) { Step(steps, 0.02f); }
    static Ref<UIWindow> Top() {
        const auto& stack = GameEntity<>::UI()->WindowStack;
        return stack.empty() ? Ref<UIWindow>() : stack.back();
    }
    // Drives in, checks the window on top, drives out again and waits out the trigger's second.
    void Visit(const Ref<ItemShowUI>& trigger, Vector3 inside, const Ref<UIWindow>& window) {
        ASSERT_TRUE(trigger);
        ASSERT_TRUE(window);
        EXPECT_EQ(trigger->EffectMode, ItemEffectMode::UnLimit);
        EXPECT_EQ(trigger->DeSpawnMode, ItemDeSpawnMode::None);
        EXPECT_TRUE(trigger->AutoHideAfterExit);
        player->Position(inside);
        Physics(3);
        EXPECT_EQ(Top(), window);
        EXPECT_TRUE(window->SceneObject()->ActiveSelf());
        player->Position(Vector3(2, 0, 2));
        Physics(3);
        EXPECT_FALSE(window->SceneObject()->ActiveSelf()) << "leaving hides it";
        EXPECT_EQ(Top(), Ref<UIWindow>(GameEntity<>::UI()->GetWindow<UIGame>()));
        EXPECT_TRUE(trigger->SceneObject()->ActiveSelf()) << "it stays in the level";
        Physics(60);
    }

    GameManager* game = nullptr;
    Ref<Level> level;
    Ref<Player> player;
};

TEST_F(CatalogueSceneTest, TheStoreKiosksOnLandZeroOpenTheirStores) {
    Engine::Log::Capture log;
    const auto kiosk = [this](const char* name) {
        const auto found = level->Transform()->Find(name);
        return found ? found->SceneObject()->GetComponent<ItemShowUI>() : Ref<ItemShowUI>();
    };
    const auto avatar = kiosk("AvatarStoreKiosk");
    const auto group = kiosk("ItemGroupStoreKiosk");
    ASSERT_TRUE(avatar && group);
    for (const auto& k : {avatar, group}) {
        const Vector3 p = k->Position();
        EXPECT_TRUE(p.X > -10 && p.X < 10 && p.Z > -10 && p.Z < 10) << "on land 0";
        EXPECT_TRUE(k->Active);
    }
    Visit(avatar, avatar->Position(), GameEntity<>::UI()->GetWindow<UIAvatarStore>());
    Visit(group, group->Position(), GameEntity<>::UI()->GetWindow<UIItemGroupStore>());
    for (const auto& e : log.Entries())
        EXPECT_TRUE(e.Type != Engine::LogType::Error && e.Type != Engine::LogType::Exception) << e.Message.ToUtf8();
}

}  // namespace
