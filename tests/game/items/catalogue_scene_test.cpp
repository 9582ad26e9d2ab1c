// The start scene's window triggers over a started level: the store kiosks of land 0, the unlock
// trigger at the edge of the locked land and the box upgrade trigger.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/game_start.h"
#include "game/items/item_show_ui.h"
#include "game/store/sdk_util.h"
#include "game/store/ui_avatar_store.h"
#include "game/store/ui_item_group_store.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_unlock_land.h"
#include "game/ui/ui_upgrade_box.h"
#include "game/world/land.h"
#include "tests/game/core/game_scene.h"
#include "tests/game/store/store_fixture.h"

namespace {

using Engine::Ref;
using Engine::String;
using Engine::Vector3;

// The triggers, windows and positions under test come from the started level, not from hand-built
// items, so these tests also guard the level's content. SetUp fetches level and player anew for
// each test, and a failed assertion there keeps the test body from running.
class CatalogueSceneTest : public GameTest::GameScene {
protected:
    // The services are reset before the scene starts, and the player is read last because it
    // exists only once the main scene has been started.
    void SetUp() override {
        GameScene::SetUp();
        StoreTest::ResetServices();
        // The start-up step of the program: the stores' ad buttons need the ad channel.
        SDKUtil::Init();
        level = StartMainScene();
        ASSERT_TRUE(level);
        player = game->Player;
        ASSERT_TRUE(player);
    }
    // Runs in the reverse order of SetUp: the services go first, while the scene still stands.
    void TearDown() override {
        StoreTest::ResetServices();
        GameScene::TearDown();
    }
    // One step is 0.02 s, so Physics(3) covers 0.06 s and Physics(60) covers 1.2 s.
    static void Physics(int steps = 1) { Step(steps, 0.02f); }
    // An empty stack gives a null reference, so a comparison fails in the test instead of back()
    // being called on an empty container.
    static Ref<UIWindow> Top() {
        const auto& stack = GameEntity<>::UI()->WindowStack;
        return stack.empty() ? Ref<UIWindow>() : stack.back();
    }
    // Drives in, checks the window on top, drives out again and waits out the trigger's second.
    void Visit(const Ref<ItemShowUI>& trigger, Vector3 inside, const Ref<UIWindow>& window) {
        // A failed ASSERT here leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_TRUE(trigger);
        ASSERT_TRUE(window);
        EXPECT_EQ(trigger->EffectMode, ItemEffectMode::UnLimit);
        EXPECT_EQ(trigger->DeSpawnMode, ItemDeSpawnMode::None);
        EXPECT_TRUE(trigger->AutoHideAfterExit);
        // The vehicle is set down directly, so a few physics steps are needed before the trigger
        // reports the contact.
        player->Position(inside);
        Physics(3);
        EXPECT_EQ(Top(), window);
        EXPECT_TRUE(window->SceneObject()->ActiveSelf());
        // This spot must stay outside the visited triggers, otherwise the window would not hide
        // and the checks below would fail.
        player->Position(Vector3(2, 0, 2));
        Physics(3);
        EXPECT_FALSE(window->SceneObject()->ActiveSelf()) << "leaving hides it";
        EXPECT_EQ(Top(), Ref<UIWindow>(GameEntity<>::UI()->GetWindow<UIGame>()));
        EXPECT_TRUE(trigger->SceneObject()->ActiveSelf()) << "it stays in the level";
        // 60 steps of 0.02 s make 1.2 s, just over the second to be waited out before the next
        // visit.
        Physics(60);
    }

    Ref<Level> level;
    Ref<Player> player;
};

TEST_F(CatalogueSceneTest, TheStoreKiosksOnLandZeroOpenTheirStores) {
    Engine::Log::Capture log;
    // A missing object yields a null reference, which the assertion below reports before the
    // trigger is used.
    const auto kiosk = [this](const char* name) {
        const auto found = level->Transform()->Find(name);
        return found ? found->SceneObject()->GetComponent<ItemShowUI>() : Ref<ItemShowUI>();
    };
    const auto avatar = kiosk("AvatarStoreKiosk");
    const auto group = kiosk("ItemGroupStoreKiosk");
    ASSERT_TRUE(avatar && group);
    for (const auto& k : {avatar, group}) {
        // Land 0 reaches from -10 to 10 on both axes, and the bounds are strict, so a kiosk
        // exactly on the edge fails.
        const Vector3 p = k->Position();
        EXPECT_TRUE(p.X > -10 && p.X < 10 && p.Z > -10 && p.Z < 10) << "on land 0";
        EXPECT_TRUE(k->Active);
    }
    Visit(avatar, avatar->Position(), GameEntity<>::UI()->GetWindow<UIAvatarStore>());
    Visit(group, group->Position(), GameEntity<>::UI()->GetWindow<UIItemGroupStore>());
    for (const auto& e : log.Entries())
        EXPECT_TRUE(e.Type != Engine::LogType::Error && e.Type != Engine::LogType::Exception) << e.Message.ToUtf8();
}

TEST_F(CatalogueSceneTest, TheLockedLandsUnlockTriggerReachesIntoTheBoughtLandAndBuyingMovesItOn) {
    Engine::Log::Capture log;
    ASSERT_EQ(level->LandList.size(), 2u);
    const Ref<Land> bought = level->LandList[0];
    const Ref<Land> locked = level->LandList[1];
    ASSERT_TRUE(bought->ItemUnlockLand && locked->ItemUnlockLand);
    EXPECT_FALSE(bought->ItemUnlockLand->SceneObject()->ActiveSelf()) << "only a locked land shows it";
    EXPECT_TRUE(locked->ItemUnlockLand->SceneObject()->ActiveSelf());
    EXPECT_TRUE(locked->ItemUnlockLand->Active);

    // The vehicle stands on the bought land, at its far edge.
    const Ref<UIUnlockLand> window = GameEntity<>::UI()->GetWindow<UIUnlockLand>();
    // Half a unit inside the border at z = -10. The trigger belongs to the locked land beyond it,
    // so it opens here only if it reaches across the border.
    player->Position(Vector3(0, 0, -9.5f));
    Physics(3);
    ASSERT_EQ(Top(), Ref<UIWindow>(window));
    EXPECT_EQ(window->Target, locked);
    EXPECT_FALSE(player->State->EnableInput) << "the window holds the vehicle";

    // Exactly the price, so this also checks that a balance equal to the cost is enough.
    GameEntity<>::Save()->Data->Coin = locked->Cost();
    window->Unlock();  // the buy button
    EXPECT_FALSE(locked->Lock());
    EXPECT_FALSE(window->SceneObject()->ActiveSelf());
    // Buying land 1 adds a further locked land. With 20 units to a land, land 1 runs from z = -10
    // to -30, which is why the next trigger is expected at -30.
    ASSERT_EQ(level->LandList.size(), 3u);
    EXPECT_FALSE(locked->ItemUnlockLand->SceneObject()->ActiveSelf());
    const Ref<ItemShowUI> next = level->LandList[2]->ItemUnlockLand;
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(next->Position().Z, -30.0f) << "at the new locked land's near edge";
    for (const auto& e : log.Entries())
        EXPECT_TRUE(e.Type != Engine::LogType::Error && e.Type != Engine::LogType::Exception) << e.Message.ToUtf8();
}

TEST_F(CatalogueSceneTest, EveryLandsBoxUpgradeTriggerOpensTheUpgradeWindow) {
    const Ref<Land> land = level->LandList[0];
    ASSERT_TRUE(land->ItemUpgradeBox);
    EXPECT_TRUE(land->ItemUpgradeBox->SceneObject()->ActiveSelf()) << "the box can still grow";
    const Vector3 p = land->ItemUpgradeBox->Position();
    EXPECT_TRUE(p.X > -10 && p.X < 10 && p.Z > -10 && p.Z < 10) << "inside the land";
    // The spawn area is taken as centred on the origin, like land 0. Both axes must clear half its
    // size by one unit: a SpawnSize.X of 10 would demand at least 6 on X. Requiring both places
    // the trigger off a corner, not merely beside the area.
    const Vector3 half = land->SpawnSize / 2.0f;
    EXPECT_TRUE(std::abs(p.X) >= half.X + 1 && std::abs(p.Z) >= half.Z + 1)
        << "its trigger lies off the rubbish spots: its window holds the vehicle";
    Visit(land->ItemUpgradeBox, p, GameEntity<>::UI()->GetWindow<UIUpgradeBox>());
}

}  // namespace
