// The start scene's items over a started level: every land's bins and pile are initialised, and
// a new game's rubbish carried into the take-out bin comes back as coins on the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/runtime/util/rand_util.h"
#include "game/core/game_start.h"
#include "game/items/item_money.h"
#include "game/items/item_recycle_bin.h"
#include "game/items/item_recycle_bin2.h"
#include "game/player/stack_list.h"
#include "game/ui/ui_fly_coin.h"
#include "services/haptics/vibration_controller.h"
#include "tests/game/core/game_scene.h"

namespace {

using Engine::Ref;
using Engine::String;
using Engine::Vector3;

class ItemsSceneTest : public GameTest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        Veko::Util::RandUtil::SetRandSeed(20261228);
        level = StartMainScene();
        ASSERT_TRUE(level);
    }
    static void Physics(int steps = 1) { Step(steps, 0.02f); }

    Ref<Level> level;
};

template <typename TItem>
void ExpectReady(const Ref<TItem>& item, const Ref<Land>& land, size_t renders) {
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->Active);
    EXPECT_TRUE(item->SceneObject()->ActiveInHierarchy());
    EXPECT_EQ(item->Land, land);
    EXPECT_EQ(item->ColliderListeners.size(), 1u) << "its trigger listens";
    EXPECT_EQ(item->RenderInstanceList.size(), renders);
    EXPECT_EQ(item->DeSpawnMode, ItemDeSpawnMode::None);
}

TEST_F(ItemsSceneTest, EveryLandsItemsAreInitialisedAndTheCoinFlightIsWired) {
    ASSERT_EQ(level->LandList.size(), 2u);
    for (const auto& land : level->LandList) {
        SCOPED_TRACE(land->Index());
        ExpectReady(land->ItemMoney, land, 1);
        ExpectReady(land->ItemRecycleBin2, land, 1);
        ExpectReady(land->ItemRecycleBin, land, 0);
        EXPECT_EQ(land->ItemMoney->Money, land->Data->RecycleMoney);
        EXPECT_EQ(land->ItemRecycleBin2->EffectMode, ItemEffectMode::Stay);
        EXPECT_EQ(land->ItemRecycleBin2->SpawnMoneyCount, 10);
        EXPECT_FLOAT_EQ(land->ItemRecycleBin2->MoneyFlyHeight, 2);
        EXPECT_EQ(land->ItemRecycleBin2->RubbishFlyCurve.Length(), 2);
        EXPECT_TRUE(land->ItemRecycleBin2->RecyclePos && land->ItemRecycleBin2->RecycleFx);
        EXPECT_EQ(land->ItemRecycleBin->EffectMode, ItemEffectMode::UnLimit);
        EXPECT_FLOAT_EQ(land->ItemRecycleBin->RecycleInterval, 0.5f);
        EXPECT_EQ(land->ItemMoney->CoinValue, 100);
        // Spots for new rubbish keep off the items (and the spawn box has room for them).
        Engine::Log::Capture log;
        for (int i = 0; i < 200; ++i) {
            const Vector3 spot = land->GetRandPosition(true);
            ASSERT_FALSE(land->ItemMoney->CheckInRange(spot) || land->ItemRecycleBin->CheckInRange(spot) ||
                         land->ItemRecycleBin2->CheckInRange(spot));
        }
        EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
    }
    ASSERT_TRUE(UIFlyCoin::Ins);
    ASSERT_FALSE(UIFlyCoin::Ins->TargetList.empty());
    const auto& coin = UIFlyCoin::Ins->TargetList[UIFlyCoin::Coin];
    EXPECT_EQ(coin->Name, String("Coin"));
    EXPECT_TRUE(coin->Template);
    const Ref<UIGame> window = GameEntity<>::UI()->GetWindow<UIGame>();
    ASSERT_TRUE(window);
    EXPECT_EQ(coin->Target, window->Transform()->Find("Coin")) << "the game window's coin icon";
    EXPECT_TRUE(VibrationController::Instance);
}

TEST_F(ItemsSceneTest, ANewGamesThirtyPiecesThroughTheBinGiveThreeHundredCoins) {
    Engine::Log::Capture log;
    const Ref<Land> land = level->LandList[0];
    ASSERT_EQ(land->RubbishList.size(), 30u);
    const Ref<Player> player = game->Player;
    ASSERT_TRUE(player && player->Render->HasCleaner());
    const Ref<StackList> stack = player->Render->StackList;
    // What the cleaner does with each piece it touches.
    const std::vector<Ref<Rubbish>> pieces = land->RubbishList;
    for (const auto& piece : pieces) {
        if (std::find(stack->List.begin(), stack->List.end(), piece) != stack->List.end()) continue;  // picked up already
        piece->DisablePhysics(false);
        stack->Add(piece);
    }
    ASSERT_EQ(stack->Count(), 30);
    Physics();
    const int32_t coins = GameEntity<>::Save()->Data->Coin;

    const Ref<ItemRecycleBin2> bin = land->ItemRecycleBin2;
    player->Position(bin->Position());
    Physics(6);  // the enter, then five stay calls: 30 -> 15 -> 7 -> 3 -> 1 -> 0
    EXPECT_TRUE(bin->IsEnter);
    EXPECT_EQ(stack->Count(), 0) << "unloaded within the first stay calls";
    Physics(200);  // 4 s: every piece sent, flown and banked
    EXPECT_TRUE(land->RubbishList.empty());
    const Ref<ItemMoney> pile = land->ItemMoney;
    EXPECT_EQ(pile->Money, 3);
    EXPECT_EQ(land->Data->RecycleMoney, 3);
    EXPECT_EQ(pile->CacheMoneyList.size(), 3u);

    player->Position(pile->Position() + Vector3(0.8f, 0, 0.8f));
    Physics(5);
    EXPECT_FALSE(bin->IsEnter) << "left the bin";
    EXPECT_EQ(pile->Money, 0) << "one stack per stay call";
    EXPECT_TRUE(pile->CacheMoneyList.empty());
    Physics(60);  // the coins land a second after they start
    EXPECT_EQ(GameEntity<>::Save()->Data->Coin, coins + 300);
    EXPECT_GE(GameEntity<>::Save()->Data->Coin, level->LandList[1]->Cost()) << "enough for land 1";

    player->Position(Vector3(-5, 0, 5));
    Physics(3);
    const String stored = Veko::Data::Persistent::SaveData::GetValue<String>("SaveSlotData", String());
    EXPECT_NE(stored.ToUtf8().find("\"Coin\":" + std::to_string(coins + 300)), std::string::npos) << "leaving the pile saves";
    EXPECT_NE(stored.ToUtf8().find("\"RecycleMoney\":0"), std::string::npos);
    for (const auto& e : log.Entries())
        EXPECT_TRUE(e.Type != Engine::LogType::Error && e.Type != Engine::LogType::Exception) << e.Message.ToUtf8();
}

// Loose pieces that land in the push-in bin's trigger are taken in and banked while Gaming.
TEST_F(ItemsSceneTest, LoosePiecesDroppedIntoThePushInBinBankACoinStack) {
    const Ref<Land> land = level->LandList[0];
    const Ref<ItemRecycleBin> bin = land->ItemRecycleBin;
    // Ten loose ones: the cleaner may have picked up a piece lying where the player starts.
    const int32_t loose = LayerSetting::Ins->Rubbish.Value();
    std::vector<Ref<Rubbish>> pieces;
    for (const auto& piece : land->RubbishList)
        if (pieces.size() < 10 && (1 << piece->SceneObject()->Layer()) == loose) pieces.push_back(piece);
    ASSERT_EQ(pieces.size(), 10u);
    // Apart from each other (0.5 m pieces on a 0.7 m grid), well inside the 3 m trigger.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto col = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
        pieces[i]->Position(bin->Position() + Vector3(-1.05f + 0.7f * col, 0.3f, -0.7f + 0.7f * row));
    }
    Physics(150);  // queued within 0.5 s, sent at the next interval, banked a second later
    for (const auto& piece : pieces) EXPECT_FALSE(piece->SceneObject()->ActiveSelf());
    EXPECT_EQ(land->RubbishList.size(), 20u);
    EXPECT_EQ(land->ItemMoney->Money, 1);
}

}  // namespace
