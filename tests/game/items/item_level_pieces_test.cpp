// Coin pick-ups, phase changers, death blocks and holders of sub-items.
#include <gtest/gtest.h>

#include "framework/runtime/pool/pool_manager.h"
#include "game/core/game_lose.h"
#include "game/items/item_change_game_phase.h"
#include "game/items/item_coin.h"
#include "game/items/item_death_block.h"
#include "game/items/item_template_spawner.h"
#include "platform/lang/log.h"
#include "tests/game/items/catalogue_fixture.h"

using Engine::Ref;
using Engine::String;
using Engine::Vector3;

namespace {

// Keeps the arguments it was entered with, so a test can check what the phase changer handed over.
class RecordingPhase : public GamePhaseHandler {
public:
    GameArgs args;
    int enters = 0;
    GamePhaseType Type() const override { return GamePhaseType::Reward; }
    void Enter(const GameArgs& a) override {
        ++enters;
        args = a;
    }
};

class CountingCoin : public ItemCoin {
public:
    int inits = 0;
    // Counts the call and then runs the real Init, so the item still behaves like an ordinary
    // coin.
    void Init() override {
        ++inits;
        ItemCoin::Init();
    }
};

class CountingSpawner : public ItemTemplateSpawner {
public:
    int inits = 0;
    void Init() override {
        ++inits;
        ItemTemplateSpawner::Init();
    }
};

// Works on items built one by one; LiveCoins and Coins let a test tell coins still in flight from
// coins already paid out.
class LevelPiecesTest : public CatalogueTest::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        player = SpawnPlayer();
    }
    int32_t LiveCoins() { return UIFlyCoin::CoinPool().Item(coin).SpawnPrefabsCount(); }
    // Returns a reference into the save data, so tests use it both to set the balance and to read
    // it.
    int32_t& Coins() { return save->Data->Coin; }

    template <typename T>
    Ref<T> Repeating(const char* name, const std::function<void(T&)>& author = nullptr,
                     const Ref<Engine::SceneObject>& parent = nullptr) {
        // The repeating modes are set before the author callback, which can therefore still
        // override them. Init comes last, so it sees the final values.
        auto item = MakeItem<T>(name, [&](T& t) {
            t.EffectMode = ItemEffectMode::UnLimit;
            t.DeSpawnMode = ItemDeSpawnMode::None;
            if (author) author(t);
        }, parent);
        item->Init();
        return item;
    }

    Ref<Player> player;
};

TEST_F(LevelPiecesTest, CoinPickUpFliesValueCoinsInOneBatchFromTheGameWindowsStart) {
    // With no random spread, each coin starts at exactly the same point, which the position check
    // below relies on.
    fly->RandomStartPos = 0.0f;
    Coins() = 10;
    auto item = MakeItem<ItemCoin>("Coin", [](ItemCoin& c) { c.Value = 5; });
    item->Init();
    item->OnEnter(player);
    EXPECT_EQ(LiveCoins(), 5) << "one batch";
    for (const auto& c : UIFlyCoin::CoinPool().Item(coin).Values()) EXPECT_EQ(c->Transform()->Position(), Vector3(100, 200, 0));
    EXPECT_EQ(Coins(), 10) << "nothing before the coins arrive";
    EXPECT_FALSE(item->SceneObject()->ActiveSelf()) << "a pick-up leaves the level";
    Step(12);
    EXPECT_EQ(LiveCoins(), 0);
    EXPECT_EQ(Coins(), 15);
}

TEST_F(LevelPiecesTest, CoinPickUpAddsOneCoinPerArrival) {
    // Five coins at two per batch leave as 2, 2 and 1, half a second apart. The balance therefore
    // reads 2 at 1.2 s, 4 at 1.7 s and 5 at 2.2 s.
    fly->PerFrameLimit = 2;
    fly->Interval = 0.5f;
    Coins() = 0;
    auto item = MakeItem<ItemCoin>("Coin", [](ItemCoin& c) { c.Value = 5; });
    item->Init();
    item->OnEnter(player);
    Step(12, 0.1f);  // 1.2 s: the first batch has landed
    EXPECT_EQ(Coins(), 2);
    Step(5, 0.1f);
    EXPECT_EQ(Coins(), 4);
    Step(5, 0.1f);
    EXPECT_EQ(Coins(), 5);
}

// The contact itself is valid, but another player must neither launch coins nor change the saved
// balance.
TEST_F(LevelPiecesTest, CoinPickUpIgnoresOtherPlayers) {
    Coins() = 0;
    auto item = Repeating<ItemCoin>("Coin", [](ItemCoin& c) { c.Value = 3; });
    item->OnEnter(OtherPlayer());
    Step(15);
    EXPECT_EQ(LiveCoins(), 0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(LevelPiecesTest, PhaseChangerEntersItsPhaseWithItsArgumentsAsBoxedStrings) {
    auto phase = Make("Reward", game->PhaseHandler->SceneObject())->AddComponent<RecordingPhase>();
    // The handler has to be registered before the contact, since the phase is looked up when the
    // effect runs.
    game->PhaseDic.Add(GamePhaseType::Reward, phase);
    auto item = Repeating<ItemChangeGamePhase>("Phase", [](ItemChangeGamePhase& p) {
        p.GamePhase = GamePhaseType::Reward;
        // The second argument looks like a number but must arrive as a string, with no conversion
        // on the way.
        p.Args = {"x", "2"};
    });
    item->OnEnter(OtherPlayer());
    EXPECT_EQ(phase->enters, 0) << "other players are ignored";
    item->OnEnter(player);
    EXPECT_EQ(phase->enters, 1);
    EXPECT_EQ(game->GamePhase, GamePhaseType::Reward);
    ASSERT_EQ(phase->args.size(), 2u);
    EXPECT_EQ(phase->args[0].get_value<String>(), String("x"));
    EXPECT_EQ(phase->args[1].get_value<String>(), String("2"));
}

// The failed phase change is caught around the effect and logged once, so the despawn that follows
// still takes place.
TEST_F(LevelPiecesTest, PhaseChangerForAPhaseWithoutHandlerFailsLoggedAndTheEffectGoesOn) {
    auto item = MakeItem<ItemChangeGamePhase>("Phase", [](ItemChangeGamePhase& p) { p.GamePhase = GamePhaseType::Endless; });
    item->Init();
    Engine::Log::Capture log;
    item->OnEnter(player);
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToUtf8().rfind("On Item Effect\n", 0), 0u) << errors[0].ToUtf8();
    EXPECT_FALSE(item->SceneObject()->ActiveSelf()) << "despawned after the effect";
}

// An AI player merely dies, while the game's own player also ends the run. The second enter meets
// a player who is already dead and must not enter Lose again.
TEST_F(LevelPiecesTest, DeathBlockEndsTheRunOnceAndKillsAnyPlayer) {
    EnterGaming();
    auto block = Repeating<ItemDeathBlock>("Death");
    auto other = OtherPlayer();
    block->OnEnter(other);
    EXPECT_TRUE(other->IsDie());
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming) << "an AI player's death ends nothing";

    // Taken after the AI player's death, so the difference below counts only what the game's own
    // player causes.
    const int64_t enters = game->PhaseEnterCount();
    block->OnEnter(player);
    block->OnExit(player);
    block->OnEnter(player);
    EXPECT_TRUE(player->IsDie());
    EXPECT_EQ(game->GamePhase, GamePhaseType::Lose);
    EXPECT_EQ(game->PhaseEnterCount(), enters + 1) << "one Lose";
}

// EnterGaming is left out on purpose: the phase is still None, and the block must then leave the
// player alive.
TEST_F(LevelPiecesTest, DeathBlockOutsidePlayDoesNothing) {
    auto block = Repeating<ItemDeathBlock>("Death");
    block->OnEnter(player);
    EXPECT_TRUE(player->IsAlive());
    EXPECT_EQ(game->GamePhase, GamePhaseType::None);
}

TEST_F(LevelPiecesTest, SpawnerInitialisesEverySubItemInactiveOnesIncludedButNotItself) {
    auto spawner = MakeItem<CountingSpawner>("Spawner");
    // The three coins cover a direct child, one below a plain holder object and one whose object
    // is inactive.
    auto direct = MakeItem<CountingCoin>("Direct", nullptr, spawner->SceneObject());
    auto holder = Make("Holder", spawner->SceneObject());
    auto nested = MakeItem<CountingCoin>("Nested", nullptr, holder);
    auto parked = MakeItem<CountingCoin>("Parked", nullptr, spawner->SceneObject());
    parked->SceneObject()->SetActive(false);
    // Cleared by hand, so the Active flags checked below can only have been set by the spawner's
    // Init.
    direct->Active = nested->Active = parked->Active = false;

    spawner->Init();
    // The spawner finds itself in its own search, as the four entries below show. It has to skip
    // that entry, or its Init would call itself without end.
    EXPECT_EQ(spawner->inits, 1);
    for (const auto& sub : {direct, nested, parked}) {
        SCOPED_TRACE(sub->SceneObject()->Name().ToUtf8());
        EXPECT_EQ(sub->inits, 1);
        EXPECT_TRUE(sub->Active);
        EXPECT_TRUE(sub->SceneObject()->ActiveSelf());
    }
    EXPECT_EQ(spawner->SubItems.size(), 4u) << "the spawner and its three sub-items";

    // Set after Init, so the contact below neither disarms nor despawns the spawner.
    spawner->EffectMode = ItemEffectMode::UnLimit;
    spawner->DeSpawnMode = ItemDeSpawnMode::None;
    const int32_t coins = Coins();
    spawner->OnEnter(player);
    EXPECT_EQ(direct->inits, 1) << "its effect does nothing";
    EXPECT_EQ(LiveCoins(), 0);
    EXPECT_EQ(Coins(), coins);
}

}  // namespace
