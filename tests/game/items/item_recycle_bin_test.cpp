/*
 * Tests a bin that rubbish is pushed into. A piece joins the queue after a random delay, batches
 * leave at fixed intervals while the game is in its Gaming phase, and a piece that completes its
 * flight is banked towards the next stack on the land's money pile. The fixture wires game, land,
 * bin and pile by hand, and the tests set the phase themselves and advance time in 0.02 s steps.
 */
#include "game/items/item_recycle_bin.h"

#include <gtest/gtest.h>

#include "framework/data/persistent/save_data.h"
#include "game/core/game_manager.h"
#include "game/core/layer_setting.h"
#include "game/core/save_manager.h"
#include "game/items/item_money.h"
#include "game/world/land.h"
#include "game/world/rubbish.h"
#include "platform/engine/preferences.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/game/game_fixture.h"
#include "tests/game/items/rubbish_pieces.h"

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

class ItemRecycleBinTest : public GameTest::GameFixture {
protected:
    Ref<GameManager> game;
    Ref<Land> land;
    Ref<ItemRecycleBin> bin;
    Ref<ItemMoney> pile;
    std::shared_ptr<LandData> row;
    ItemsTest::RubbishPieces pieces;

    void SetUp() override {
        GameFixture::SetUp();
        Veko::Data::Persistent::SaveData::Reset();
        Engine::Preferences::DeleteAll();
        // Matches the step used by Steps, so 25 steps are 0.5 s of game time.
        Engine::Time::FixedDeltaTime(0.02f);
        auto managers = Make("Managers");
        auto layer = managers->AddComponent<LayerSetting>();
        layer->Rubbish = Engine::LayerMask::GetMask({"Rubbish"});
        layer->RubbishRecycle = Engine::LayerMask::GetMask({"RubbishRecycle"});
        managers->AddComponent<SaveManager>();
        auto gameObject = Make("Game");
        // The object stays inactive while the manager is added, so the manager is disabled and has
        // its PhaseHandler before it wakes.
        gameObject->SetActive(false);
        game = gameObject->AddComponent<GameManager>();
        game->Enabled(false);
        game->PhaseHandler = Make("Phases")->Transform();
        gameObject->SetActive(true);

        land = Make("Land")->AddComponent<Land>();
        land->Enabled(false);  // no truck or win test here
        row = std::make_shared<LandData>();
        land->Data = row;
        bin = Make("Bin", land->SceneObject())->AddComponent<ItemRecycleBin>();
        bin->RecyclePos = Make("Mouth", bin->SceneObject())->Transform();
        bin->EffectMode = ItemEffectMode::UnLimit;
        bin->DeSpawnMode = ItemDeSpawnMode::None;
        // With this interval and the speed below, up to ten pieces leave every 0.5 s.
        bin->RecycleInterval = 0.5f;
        bin->RecycleSpeed = 10;
        bin->Land = land;
        auto model = Make("Stack");
        model->SetActive(false);
        pile = Make("Pile", land->SceneObject())->AddComponent<ItemMoney>();
        pile->MoneyTemplate = model->AddComponent<EmptyEntity>();
        pile->MoneyGrid = Engine::Vector2Int(2, 2);
        pile->Land = land;
        // Bin and pile meet through the land: banked pieces reach the pile by this link, which is
        // set before both are initialised.
        land->ItemMoney = pile;
        bin->Init();
        pile->Init();
    }
    void TearDown() override {
        Engine::Preferences::DeleteAll();
        Veko::Data::Persistent::SaveData::Reset();
        GameFixture::TearDown();
    }
    // The bin's mouth stays at the origin, so a piece's x is also its distance from it.
    Ref<Rubbish> Piece(float distance) {
        auto piece = pieces.Spawn(land);
        piece->Position(Vector3(distance, 0, 0));
        return piece;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Engine::Host::Step(0.02f);
    }
};

TEST_F(ItemRecycleBinTest, PushInQueuesOnceAndRecyclesTheFarthestWhileGaming) {
    std::vector<Ref<Rubbish>> pieces;
    for (int i = 0; i < 25; ++i) pieces.push_back(Piece(static_cast<float>(i + 1)));
    for (const auto& p : pieces) bin->OnEnter(p);
    bin->OnEnter(pieces[0]);  // pushed in twice
    game->GamePhase = GamePhaseType::Ready;
    // Outside Gaming the delayed pieces still join the queue, but none is sent.
    Steps(30);  // 0.6 s: every delay has run
    EXPECT_EQ(bin->CacheRubbishes.size(), 25u) << "queued once each; nothing leaves outside Gaming";
    game->GamePhase = GamePhaseType::Gaming;
    Steps(25);  // 0.5 s: one interval
    ASSERT_EQ(bin->CacheRubbishes.size(), 15u);
    // The pieces stand at 1 to 25, so the first batch takes 16 to 25 and leaves 15 as the largest
    // x. The second takes 6 to 15, which leaves five.
    for (const auto& p : bin->CacheRubbishes) EXPECT_LE(p->Position().X, 15.0f) << "the farthest ten went first";
    Steps(25);
    EXPECT_EQ(bin->CacheRubbishes.size(), 5u) << "at most 20 a second";
    Steps(80);  // the last five sent at 1.5 s of Gaming bank a second later
    EXPECT_TRUE(bin->CacheRubbishes.empty());
    EXPECT_TRUE(land->RubbishList.empty()) << "banked pieces leave the land";
    // Twenty pieces make two stacks, and the remaining five are too few for a third.
    EXPECT_EQ(pile->Money, 2) << "25 pieces, 10 per stack";
    EXPECT_EQ(row->RecycleMoney, 2);
}

// A flight of an earlier run stops after the bin was initialised again: it adds nothing.
TEST_F(ItemRecycleBinTest, FlightOfAnEarlierRunBanksNothing) {
    // One piece now fills a stack, so even a single banked piece would show up in the zero checks
    // below.
    bin->SpawnMoneyCount = 1;
    game->GamePhase = GamePhaseType::Gaming;
    auto piece = Piece(3);
    bin->OnEnter(piece);
    Steps(50);  // queued after a random delay of up to 0.5 s, sent at the next 0.5 s interval
    // An empty queue means the piece has been sent, so the restart below catches it in flight.
    ASSERT_TRUE(bin->CacheRubbishes.empty());
    land->RubbishList.clear();  // what the land's Init does with its pieces
    bin->Init();                // the level starts again
    // These 1.2 s are longer than the one-second flight, so a flight that was still alive would
    // have banked by now.
    Steps(60);
    EXPECT_EQ(pile->Money, 0);
    EXPECT_EQ(row->RecycleMoney, 0);
    EXPECT_FALSE(piece->SceneObject()->ActiveSelf()) << "the piece went back to its pool";
}

}  // namespace
