/*
 * Drives a money pile and the flying-coin UI through one hand-built scene. A land row holds the
 * stored stack count, the pile turns that count into laid-out stacks, and a staying player removes
 * them while coins fly to a counter and only then raise the balance. The tests share one pile, one
 * row and one coin template; they call Init, OnStay, OnExit and Fly directly and move time forward
 * with Step. The last test loads both components from authored JSON instead.
 */
#include "game/items/item_money.h"

#include <gtest/gtest.h>

#include "framework/data/persistent/save_data.h"
#include "framework/runtime/pool/pool_manager.h"
#include "game/core/camera_manager.h"
#include "game/core/save_manager.h"
#include "game/player/player.h"
#include "game/ui/ui_fly_coin.h"
#include "game/world/land.h"
#include "platform/engine/asset_loader.h"
#include "platform/engine/preferences.h"
#include "platform/render/camera.h"
#include "tests/game/game_fixture.h"

using Engine::Ref;
using Engine::SceneObject;
using Engine::String;
using Engine::Vector3;
using Veko::Data::Persistent::SaveData;

namespace {

class ItemMoneyTest : public GameTest::GameFixture {
protected:
    Ref<SaveManager> save;
    Ref<ItemMoney> pile;
    Ref<UIFlyCoin> fly;
    Ref<Engine::Transform> counter;
    Ref<SceneObject> coin;
    Ref<::Player> player;
    // Holds the stored stack count in RecycleMoney, while the pile's Money is the live one. The
    // tests check both because they can differ.
    std::shared_ptr<LandData> row;

    void SetUp() override {
        GameFixture::SetUp();
        // The store is wiped before SaveManager is added, so it cannot pick up data left by an
        // earlier test.
        SaveData::Reset();
        Engine::Preferences::DeleteAll();
        auto managers = Make("Managers");
        save = managers->AddComponent<SaveManager>();
        auto cameras = managers->AddComponent<CameraManager>();
        cameras->Camera = Make("Camera")->AddComponent<Engine::Camera>();

        auto canvas = Make("Canvas");
        fly = canvas->AddComponent<UIFlyCoin>();
        counter = Make("CoinIcon", canvas)->Transform();
        counter->Position(Vector3(500, 900, 0));
        coin = Make("UICoin");
        // The template stays hidden. The tests count the copies made from it through the pool
        // entry keyed by this object.
        coin->SetActive(false);
        auto data = std::make_shared<UIFlyCoinData>();
        data->Name = "Coin";
        data->Target = counter;
        data->Template = coin;
        fly->TargetList = {data};

        auto model = Make("Stack");
        model->SetActive(false);
        auto landObject = Make("Land");
        auto land = landObject->AddComponent<Land>();
        row = std::make_shared<LandData>();
        // The save data and the land share this one row object, so a change made through the land
        // also shows up in the saved text.
        save->Data->LandDatas = {row};
        land->Data = row;
        pile = Make("Pile", landObject)->AddComponent<ItemMoney>();
        pile->MoneyTemplate = model->AddComponent<EmptyEntity>();
        pile->MoneyGrid = Engine::Vector2Int(2, 2);
        pile->MoneySize = Vector3(1, 0.2f, 1);
        pile->EffectMode = ItemEffectMode::Stay;
        pile->DeSpawnMode = ItemDeSpawnMode::None;
        pile->Land = land;
        player = Make("Player")->AddComponent<::Player>();
    }
    void TearDown() override {
        Engine::Preferences::DeleteAll();
        SaveData::Reset();
        GameFixture::TearDown();
    }
    // Gives the raw saved text, or an empty string when nothing has been written, in which case
    // the searches below fail.
    static String Stored() { return SaveData::GetValue<String>("SaveSlotData", String()); }
};

TEST_F(ItemMoneyTest, PileLayout) {
    pile->Position(Vector3(10, 0, 20));
    row->RecycleMoney = 5;
    pile->Init();
    ASSERT_EQ(pile->Money, 5);
    ASSERT_EQ(pile->CacheMoneyList.size(), 5u);
    // Slots fill along z first, then x, then upwards. A 2 by 2 layer holds four stacks, so index 4
    // starts the second layer at height 0.2.
    const Vector3 expected[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {0, 0.2f, 0}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(pile->CacheMoneyList[i]->Position(), Vector3(10, 0, 20) + expected[i]) << i;
        EXPECT_EQ(pile->CacheMoneyList[i]->Parent(), pile->Trans);
    }
    // Only re-syncs without adding.
    pile->Money = 3;
    // The row still says 5 here. The two surplus stacks go because Money is 3, and the row is left
    // alone.
    pile->SpawnMoney(false);
    EXPECT_EQ(pile->CacheMoneyList.size(), 3u);
    EXPECT_EQ(row->RecycleMoney, 5);
    // Adding raises each counter by one from its own value, 3 to 4 and 5 to 6, so neither is
    // copied over the other.
    pile->SpawnMoney(true);
    EXPECT_EQ(pile->Money, 4);
    EXPECT_EQ(row->RecycleMoney, 6);
    EXPECT_EQ(pile->CacheMoneyList.size(), 4u);
}

TEST_F(ItemMoneyTest, BadGridCountsAsOne) {
    pile->MoneyGrid = Engine::Vector2Int(0, 2);
    Engine::Log::Capture log;
    // With X taken as 1, z has one slot and x has two. Index 3 is then x = 3 % 2 = 1 on layer 3 /
    // 2 = 1, which is height 0.2.
    EXPECT_EQ(pile->GetMoneyPosition(3), Vector3(1, 0.2f, 0));
    // A second lookup on the same bad grid must not log a second warning.
    pile->GetMoneyPosition(4);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
}

TEST_F(ItemMoneyTest, StayingPlayerTakesOneStackPerStayAndLeavingSaves) {
    row->RecycleMoney = 3;
    pile->CoinValue = 100;
    pile->Init();
    // Starting from zero makes the final balance come from the pile alone: 3 stacks of 100 give
    // 300.
    save->Data->Coin = 0;
    for (int i = 0; i < 3; ++i) {
        pile->OnStay(player);
        EXPECT_EQ(pile->CacheMoneyList.size(), static_cast<size_t>(2 - i));
    }
    pile->OnStay(player);  // empty: nothing
    EXPECT_EQ(row->RecycleMoney, 0);
    // No frame has run yet, so all three coins, one per stack, are still in the air.
    EXPECT_EQ(UIFlyCoin::CoinPool().Item(coin).SpawnPrefabsCount(), 3);
    pile->OnExit(player);
    // OnExit saves at once, before the coins land, so the stored balance is still 0 while the row
    // is already empty.
    EXPECT_NE(Stored().ToUtf8().find("\"Coin\":0"), std::string::npos) << Stored().ToUtf8();
    EXPECT_NE(Stored().ToUtf8().find("\"RecycleMoney\":0"), std::string::npos);
    Step(12, 0.1f);
    EXPECT_EQ(save->Data->Coin, 300) << "the coins land a FlyDuration later";
    EXPECT_EQ(UIFlyCoin::CoinPool().Item(coin).SpawnPrefabsCount(), 0) << "back in the pool";
}

TEST_F(ItemMoneyTest, FlightEndsAtTheTargetAndRunsCallbacks) {
    int each = 0, done = 0;
    fly->RandomStartPos = 0;
    fly->Fly(UIFlyCoin::Coin, Vector3(0, 0, 0), 7, [&] { ++each; }, [&] { ++done; });
    Step(1, 0.01f);
    // Seven coins leave as a batch of five and a later one of two, so only five exist after the
    // first frame.
    EXPECT_EQ(UIFlyCoin::CoinPool().Item(coin).SpawnPrefabsCount(), 5) << "PerFrameLimit per batch";
    Step(200, 0.01f);
    // The first callback runs once per coin, the second once for the whole flight.
    EXPECT_EQ(each, 7);
    EXPECT_EQ(done, 1);

    // Count 0: no coin, onDone after FlyDuration.
    done = 0;
    fly->Fly(UIFlyCoin::Coin, Vector3(0, 0, 0), 0, nullptr, [&] { ++done; });
    // The wait lies between these two checks: 0.9 s is too early and 1.2 s is enough.
    Step(9, 0.1f);
    EXPECT_EQ(done, 0);
    Step(3, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(UIFlyCoin::CoinPool().Item(coin).SpawnPrefabsCount(), 0);

    // TargetList has a single entry, so 3 is out of range.
    EXPECT_THROW(fly->Fly(3, Vector3(), 1, nullptr, nullptr), Engine::ArgumentOutOfRangeException);
}

TEST_F(ItemMoneyTest, BatchWaitsWhileTheCapIsReached) {
    fly->MaxCount = 3;
    fly->PerFrameLimit = 0;  // counted as 1
    Engine::Log::Capture log;
    fly->Fly(UIFlyCoin::Coin, Vector3(), 6, 0.0f, nullptr, nullptr);
    Step(10, 0.01f);
    EXPECT_EQ(UIFlyCoin::CoinPool().Item(coin).SpawnPrefabsCount(), 3) << "waits at the cap";
    // Several batches have started by now, yet the warning came only once.
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    // These 1.2 s let the first three land, which frees room under the cap for the other three.
    // The next 1.2 s bring those down.
    Step(60, 0.02f);
    EXPECT_EQ(UIFlyCoin::CoinPool().Item(coin).SpawnPrefabsCount(), 3) << "the next three, once the first landed";
    Step(60, 0.02f);
    EXPECT_EQ(UIFlyCoin::CoinPool().Item(coin).SpawnPrefabsCount(), 0) << "all six flew";
}

}  // namespace

namespace {

TEST_F(ItemMoneyTest, AuthoredPileAndFlyCoin) {
    Engine::Log::Capture log;
    Ref<SceneObject> o = Engine::Detail::AssetLoader::LoadTemplate("Land/Test", R"({"$type": "SceneObject",
        "Components": [{"$type": "ItemMoney", "CoinValue": 50, "MoneyGrid": [3, 3], "MoneySize": [0.8, 0.3, 0.8]},
                       {"$type": "UIFlyCoin", "PerFrameLimit": 4, "MaxCount": 10,
                        "TargetList": [{"Name": "Coin"}]}]})");
    ASSERT_TRUE(o);
    // The authored target has only a name, and loading it without Target or Template must not log
    // an error.
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    auto money = o->GetComponent<ItemMoney>();
    EXPECT_EQ(money->CoinValue, 50);
    EXPECT_EQ(money->MoneyGrid, Engine::Vector2Int(3, 3));
    auto flyer = o->GetComponent<UIFlyCoin>();
    EXPECT_EQ(flyer->PerFrameLimit, 4);
    ASSERT_EQ(flyer->TargetList.size(), 1u);
    EXPECT_EQ(flyer->TargetList[0]->Name, String("Coin"));
}

}  // namespace
