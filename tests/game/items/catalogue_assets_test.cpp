// The authored catalogue items: the test level's pieces, driven through by the player.
#include <gtest/gtest.h>

#include "game/items/item_breakable.h"
#include "game/items/item_buff.h"
#include "game/items/item_coin.h"
#include "game/items/item_death_block.h"
#include "game/items/item_path.h"
#include "game/items/item_point.h"
#include "game/player/buff_shift.h"
#include "game/world/track/endless_rainbow.h"
#include "game/world/track/level_block.h"
#include "game/world/track/stack_down_animation.h"
#include "platform/engine/resources.h"
#include "platform/lang/log.h"
#include "tests/game/items/catalogue_fixture.h"

using Engine::Ref;
using Engine::SceneObject;
using Engine::String;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Helpers that are called in a fixed order: LoadTestLevel has to run before Drive, which moves the
// player found in game->Player.
class CatalogueAssetsTest : public CatalogueTest::CatalogueFixture {
protected:
    // The test level as the level start builds it: from the "Game" pool, then Init.
    Ref<Level> LoadTestLevel() {
        playerTemplate = PlayerTemplate(ForkliftTemplate());
        // The player template and the current level are both set before Init, after which the
        // tests take the player from game->Player.
        game->PlayerTemplate = playerTemplate->GetComponent<Player>();
        auto levelTemplate = Engine::Resources::Load<SceneObject>("Level/Level_Test");
        EXPECT_TRUE(levelTemplate);
        auto level = GameEntity<>::GamePool().Spawn<Level>(levelTemplate);
        levels->Level = level;
        level->Init();
        return level;
    }
    // Drives the user's player along the lane at x from z0 to z1, one physics step per 0.1 unit.
    void Drive(float x, float z0, float z1) {
        // The position is set outright, so the player's speed has no influence on the distance.
        // Because z is summed in floats, the last position can fall up to one step short of z1,
        // and end points need some margin from the items.
        for (float z = z0; z <= z1; z += 0.1f) {
            game->Player->Position(Vector3(x, 0, z));
            Physics();
        }
    }
    template <typename T>
    static Ref<T> Item(const Ref<Level>& level, const char* name) {
        // A name that is not found gives a null reference, which the caller can assert on.
        auto found = level->Transform()->Find(name);
        return found ? found->SceneObject()->GetComponent<T>() : Ref<T>();
    }
};

TEST_F(CatalogueAssetsTest, TestLevelLoadsEveryPieceWithItsAuthoredValues) {
    // Opened before the level loads, so the loops at the end can report each captured error and
    // warning as a failure of its own.
    Engine::Log::Capture log;
    auto level = LoadTestLevel();
    ASSERT_EQ(level->BlockInsList.size(), 2u);

    auto add = Item<ItemPoint>(level, "PointAdd");
    auto multiply = Item<ItemPoint>(level, "PointMultiply");
    ASSERT_TRUE(add && multiply);
    // The authored texts use the full-width plus sign and the multiplication sign, so a plain "+"
    // or "x" would not match.
    EXPECT_EQ(add->TextValue, String(u"\uFF0B5"));
    EXPECT_EQ(add->Text->Text(), String(u"\uFF0B5"));
    EXPECT_EQ(multiply->TextValue, String(u"\u00D72"));
    EXPECT_EQ(Item<ItemCoin>(level, "Coin")->Value, 5);

    auto marker = Item<ItemPath>(level, "Marker");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->BlockIndex, -1) << "authored on the level, outside the blocks";
    EXPECT_FALSE(marker->SwitchPath);
    EXPECT_EQ(marker->Range, Vector2(-1, 1));

    auto buff = Item<ItemBuff>(level, "Buff");
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->Type.Type(), rttr::type::get<BuffShift>());
    EXPECT_EQ(buff->Args, std::vector<float>{0.5f});
    EXPECT_FLOAT_EQ(buff->Duration, 3.0f);

    auto breakable = Item<ItemBreakable>(level, "Breakable");
    ASSERT_TRUE(breakable);
    // With this mode the broken prop stays in the scene, which the right lane test relies on.
    EXPECT_EQ(breakable->DeSpawnMode, ItemDeSpawnMode::None);
    ASSERT_EQ(breakable->BrokenDatas.size(), 4u);
    for (const auto& data : breakable->BrokenDatas) {
        EXPECT_TRUE(data->Rigidbody);
        ASSERT_TRUE(data->MeshCollider);
        EXPECT_FALSE(data->MeshCollider->Points().empty()) << "the hull of the fragment's cube";
        // The fragments start hidden, since only breaking the prop may show them.
        EXPECT_FALSE(data->Transform->SceneObject()->ActiveSelf());
    }
    EXPECT_TRUE(Item<ItemDeathBlock>(level, "DeathBlock"));
    for (const auto& item : level->ItemList) EXPECT_TRUE(item->Active) << item->SceneObject()->Name().ToUtf8();
    // Exactly the seven items looked up above: two points, a coin, the marker, the buff, the
    // breakable and the death block.
    EXPECT_EQ(level->ItemList.size(), 7u);

    auto rainbow = level->GetComponentInChildren<EndlessRainbow>();
    ASSERT_TRUE(rainbow);
    ASSERT_EQ(rainbow->RainbowList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto& stripe = rainbow->RainbowList[static_cast<size_t>(i)];
        EXPECT_EQ(stripe.Index, i);
        ASSERT_TRUE(stripe.Renderer);
        EXPECT_TRUE(stripe.Renderer->Transform()->IsChildOf(rainbow->Trans)) << "the level's own stripes";
        EXPECT_TRUE(stripe.Renderer->SharedMaterial());
    }
    EXPECT_EQ(rainbow->MaterialValue, Vector2(0, 1));
    EXPECT_FLOAT_EQ(rainbow->Duration, 0.4f);
    for (const auto& m : log.Messages(Engine::LogType::Error)) ADD_FAILURE() << m.ToUtf8();
    for (const auto& m : log.Messages(Engine::LogType::Warning)) ADD_FAILURE() << m.ToUtf8();
}

TEST_F(CatalogueAssetsTest, DrivingTheLeftLaneScoresCollectsTurnsSpeedsUpAndDies) {
    Engine::Log::Capture log;
    auto level = LoadTestLevel();
    auto player = game->Player;
    ASSERT_TRUE(player);
    EnterGaming();
    save->Data->Coin = 0;
    // Kept as the starting value, so the check holds whatever number of points the player begins
    // with.
    const int32_t point = player->State->Point;

    // Each leg ends where one group of effects is complete: the points by z = 4, the marker by
    // 8.5, the buff and the coins by 11, and the death block by 16. Moving an item in the level
    // means adjusting these ends.
    Drive(-1, 0, 4);
    EXPECT_EQ(player->State->Point, point + 5);
    EXPECT_FALSE(Item<ItemPoint>(level, "PointAdd")->SceneObject()->ActiveSelf());
    Drive(-1, 4.1f, 8.5f);
    EXPECT_TRUE(player->State->LimitTurnRange);
    EXPECT_EQ(player->State->TurnRange, Vector2(-1, 1));
    EXPECT_FLOAT_EQ(player->State->SpeedMultiply, 1.2f);
    Drive(-1, 8.6f, 11);
    // The buff's argument is added to the marker's speed: 1.2 + 0.5 = 1.7. Scaling by 1.5 would
    // give 1.8.
    EXPECT_FLOAT_EQ(player->State->SpeedMultiply, 1.7f) << "the shift buff on top of the marker's speed";
    EXPECT_EQ(save->Data->Coin, 5) << "the coins of the pick-up have landed";
    EXPECT_FALSE(Item<ItemBreakable>(level, "Breakable")->IsBroken) << "on the other lane";
    Drive(-1, 11.1f, 16);
    EXPECT_TRUE(player->IsDie());
    EXPECT_EQ(game->GamePhase, GamePhaseType::Lose);
    EXPECT_EQ(save->Data->Coin, 0) << "a loss takes back the run's coins";
    for (const auto& m : log.Messages(Engine::LogType::Error)) ADD_FAILURE() << m.ToUtf8();
}

TEST_F(CatalogueAssetsTest, DrivingTheRightLaneDoublesAndBreaksTheProp) {
    auto level = LoadTestLevel();
    auto player = game->Player;
    EnterGaming();
    // From 4, doubling gives 8 while the other lane's plus five would give 9, so the result tells
    // which item was hit.
    player->State->Point = 4;
    Drive(1, 0, 13);
    EXPECT_EQ(player->State->Point, 8);
    auto breakable = Item<ItemBreakable>(level, "Breakable");
    EXPECT_TRUE(breakable->IsBroken);
    EXPECT_TRUE(breakable->BrokenTrans->SceneObject()->ActiveSelf());
    EXPECT_FALSE(breakable->NormalTrans->SceneObject()->ActiveSelf());
    EXPECT_TRUE(breakable->SceneObject()->ActiveSelf()) << "authored to stay";
    // This lane has to be survivable: the death block belongs to the left one.
    EXPECT_EQ(game->GamePhase, GamePhaseType::Gaming);
}

TEST_F(CatalogueAssetsTest, TheStackDownUnloadsFiveChipsAcrossTheRainbowFlashingItsStripesInOrder) {
    Engine::Log::Capture log;
    auto level = LoadTestLevel();
    auto stack = level->GetComponentInChildren<StackDownAnimation>();
    auto rainbow = level->GetComponentInChildren<EndlessRainbow>();
    ASSERT_TRUE(stack && rainbow);
    // Init is called by hand before the animation starts, and the next check shows that it has
    // linked the rainbow of this level.
    stack->Init();
    ASSERT_EQ(stack->Rainbow, rainbow);
    std::vector<int32_t> flashed;
    rainbow->OnRainbow.AddListener([&flashed](RainbowData data) { flashed.push_back(data.Index); });

    auto chip = SceneObject::CreateTemplate("Chip")->AddComponent<EmptyEntity>();
    // Shared with the animation, which empties it as the chips leave. Only the number of entries
    // matters here, not the zeros in them.
    auto carried = std::make_shared<std::vector<int>>(5, 0);
    bool done = false;
    stack->StartAnimation<EmptyEntity, int>(chip, carried, nullptr, [&done] { done = true; });
    // At most 200 steps of 0.05 s, or 10 s, so an animation that never finishes fails the check
    // below and does not hang the test.
    for (int i = 0; i < 200 && !done; ++i) Step(1, 0.05f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(carried->empty());
    // The comparison is exact: five chips travel, yet each stripe reports one flash, from index 0
    // up to 4.
    EXPECT_EQ(flashed, (std::vector<int32_t>{0, 1, 2, 3, 4})) << "the last chip passes all five stripes";
    for (const auto& m : log.Messages(Engine::LogType::Error)) ADD_FAILURE() << m.ToUtf8();
}

}  // namespace
