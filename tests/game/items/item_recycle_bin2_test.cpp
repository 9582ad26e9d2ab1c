#include "game/items/item_recycle_bin2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/items/item_money.h"
#include "game/world/rubbish.h"
#include "platform/lang/log.h"
#include "platform/math/quaternion.h"
#include "tests/game/items/rubbish_pieces.h"
#include "tests/game/player/player_fixture.h"

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

class ItemRecycleBin2Test : public PlayerTest::PlayerFixture {
protected:
    Ref<Land> land;
    Ref<ItemRecycleBin2> bin;
    Ref<ItemMoney> pile;
    std::shared_ptr<LandData> row;
    Ref<Player> player;
    Ref<StackList> stack;
    ItemsTest::RubbishPieces spawner;
    std::vector<Ref<Rubbish>> pieces;

    void SetUp() override {
        PlayerFixture::SetUp();
        land = CurrentLevel()->LandList[0];
        row = std::make_shared<LandData>();
        land->Data = row;
        bin = Make("Bin", land->SceneObject())->AddComponent<ItemRecycleBin2>();
        bin->Position(Vector3(5, 0, -5));
        bin->RecyclePos = Make("Mouth", bin->SceneObject())->Transform();
        bin->RecyclePos->LocalPosition(Vector3(0, 1.5f, 0));
        bin->EffectMode = ItemEffectMode::Stay;
        bin->DeSpawnMode = ItemDeSpawnMode::None;
        bin->RubbishFlyCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        bin->MoneyFlyCurve = Engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
        bin->MoneyFlyHeight = 2;
        bin->Land = land;
        auto model = Make("Stack");
        model->SetActive(false);
        pile = Make("Pile", land->SceneObject())->AddComponent<ItemMoney>();
        pile->Position(Vector3(-5, 0, -5));
        pile->MoneyTemplate = model->AddComponent<EmptyEntity>();
        pile->MoneyGrid = Engine::Vector2Int(2, 2);
        pile->MoneySize = Vector3(1, 0.3f, 1);
        pile->Land = land;
        land->ItemMoney = pile;
        bin->Init();
        pile->Init();

        player = SpawnPlayer();
        ASSERT_TRUE(player->Render->HasCleaner());
        stack = player->Render->StackList;
    }

    Ref<Rubbish> Piece() { return spawner.Spawn(land); }
    // Pieces picked up: in the land's list and in the player's stack.
    void Carry(int n) {
        for (int i = 0; i < n; ++i) {
            auto piece = Piece();
            stack->Add(piece);
            pieces.push_back(piece);
        }
        Physics();  // the stack lays them out
    }
    // One physics step with the player in the bin.
    void Stay() {
        Physics();
        bin->OnStay(player);
    }
};

TEST_F(ItemRecycleBin2Test, AStackOfTwentyEmptiesInFiveStaysFliesAndBanks) {
    Carry(20);
    bin->OnEnter(player);
    ASSERT_TRUE(bin->IsEnter);
    std::vector<int32_t> counts;
    for (int i = 0; i < 5; ++i) {
        Stay();
        counts.push_back(stack->Count());
    }
    EXPECT_EQ(counts, (std::vector<int32_t>{10, 5, 2, 1, 0})) << "the upper half, rounded up, per call";
    for (const auto& p : pieces) EXPECT_TRUE(p->SceneObject()->ActiveSelf()) << "taken off the stack, still there";
    const auto queued = bin->CacheRubbishes;
    EXPECT_EQ(std::set<Ref<Rubbish>>(queued.begin(), queued.end()).size(), queued.size()) << "queued once each";

    // The player stays; nothing is left to unload after the fifth call.
    for (int i = 0; i < 100; ++i) Physics();  // 0.1 s of unloading + 2 s: every send has run
    EXPECT_TRUE(bin->CacheRubbishes.empty()) << "every piece flew within about 2.1 s";
    Physics(65);  // + 1.3 s: the longest flight has ended
    EXPECT_TRUE(land->RubbishList.empty()) << "every piece banked within about 3.4 s";
    for (const auto& p : pieces) EXPECT_FALSE(p->SceneObject()->ActiveSelf()) << "back in the pool";
    EXPECT_EQ(pile->Money, 2) << "20 pieces, 10 per stack";
    EXPECT_EQ(row->RecycleMoney, 2);
    EXPECT_EQ(bin->SpawnMoneyCounter(), 0);
    ASSERT_EQ(pile->CacheMoneyList.size(), 2u);
    Physics(55);  // the last coin stack lands a second after its piece
    EXPECT_EQ(bin->Flying(), 0u);
    for (size_t i = 0; i < 2; ++i) {
        const Vector3 slot = pile->Position() + pile->GetMoneyPosition(static_cast<int32_t>(i));
        EXPECT_LT(Vector3::Distance(pile->CacheMoneyList[i]->Position(), slot), 1e-3f) << "the stack flew to its slot";
        EXPECT_LT(Engine::Quaternion::Angle(pile->CacheMoneyList[i]->Transform()->Rotation(), Engine::Quaternion::Identity()),
                  0.1f);
    }
}

TEST_F(ItemRecycleBin2Test, LeavingStopsTheUnloadButQueuedPiecesStillBank) {
    Carry(20);
    bin->OnEnter(player);
    Stay();
    Stay();
    ASSERT_EQ(stack->Count(), 5);
    bin->OnExit(player);
    EXPECT_FALSE(bin->IsEnter);
    Stay();  // a stray stay call after the exit unloads nothing
    EXPECT_EQ(stack->Count(), 5);
    Physics(175);
    EXPECT_EQ(stack->Count(), 5);
    EXPECT_EQ(land->RubbishList.size(), 5u) << "the fifteen queued pieces banked";
    EXPECT_EQ(pile->Money, 1);
    EXPECT_EQ(bin->SpawnMoneyCounter(), 5) << "the remainder waits for the next stack";
}

TEST_F(ItemRecycleBin2Test, APlayerWithoutACleanerChangesNothing) {
    Carry(4);
    auto bare = Make("Bare");
    bare->SetActive(false);  // the parts find each other when they wake
    bare->AddComponent<Player>();
    bare->AddComponent<PlayerRender>();
    bare->SetActive(true);
    ASSERT_FALSE(bare->GetComponent<Player>()->Render->HasCleaner());
    game->Player = bare->GetComponent<Player>();
    bin->OnEnter(bare->GetComponent<Player>());
    EXPECT_FALSE(bin->IsEnter);
    bin->OnStay(bare->GetComponent<Player>());
    EXPECT_EQ(stack->Count(), 4);
    EXPECT_TRUE(bin->CacheRubbishes.empty());

    // The test is the current player's, not the argument's: the carrier leaving while the bare
    // player is current keeps IsEnter, and without any current player nothing is unloaded.
    bin->IsEnter = true;
    bin->OnExit(player);
    EXPECT_TRUE(bin->IsEnter);
    game->Player = nullptr;
    bin->OnStay(player);
    EXPECT_EQ(stack->Count(), 4);
}

// A level restart while pieces fly: the earlier run banks nothing and leaves alone the piece that
// the pool hands to the new run.
TEST_F(ItemRecycleBin2Test, FlightOfAnEarlierRunBanksNothingAndLetsTheReusedPieceBe) {
    bin->SpawnMoneyCount = 1;
    Carry(1);
    const Ref<Rubbish> piece = pieces[0];
    bin->OnEnter(player);
    Stay();
    for (int i = 0; i < 110 && !bin->CacheRubbishes.empty(); ++i) Physics();
    ASSERT_TRUE(bin->CacheRubbishes.empty());
    ASSERT_EQ(bin->Flying(), 1u);
    Physics(10);  // mid-flight
    land->RubbishList.clear();  // what the land's Init does with its pieces
    bin->Init();
    EXPECT_EQ(bin->Flying(), 0u);
    EXPECT_FALSE(piece->SceneObject()->ActiveSelf()) << "returned to its pool";
    auto again = Piece();
    ASSERT_EQ(again, piece) << "the pool hands the same piece to the new run";
    again->Position(Vector3(-8, 0, 8));
    Physics(80);
    EXPECT_EQ(pile->Money, 0);
    EXPECT_EQ(row->RecycleMoney, 0);
    EXPECT_TRUE(again->SceneObject()->ActiveSelf());
    EXPECT_EQ(land->RubbishList.size(), 1u);
    EXPECT_EQ(again->Position().X, -8.0f) << "no tween of the earlier run moves it";
}

// A land without a pile cannot take the coin stack: it is lost, with a warning naming the bin.
TEST_F(ItemRecycleBin2Test, ALandWithoutAPileLosesTheCoinStackWithAWarning) {
    land->ItemMoney = nullptr;
    bin->SpawnMoneyCount = 2;
    Carry(2);
    Engine::Log::Capture log;
    bin->OnEnter(player);
    Stay();
    Stay();
    Physics(170);
    EXPECT_TRUE(land->RubbishList.empty());
    EXPECT_EQ(bin->SpawnMoneyCounter(), 0);
    std::vector<std::string> lost;
    for (const auto& m : log.Messages(Engine::LogType::Warning))
        if (m.ToUtf8().find("no money pile") != std::string::npos) lost.push_back(m.ToUtf8());
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_NE(lost[0].find("\"Bin\""), std::string::npos) << lost[0];
    EXPECT_EQ(row->RecycleMoney, 0);
}

}  // namespace
