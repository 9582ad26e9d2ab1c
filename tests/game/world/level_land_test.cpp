/*
 * Checks a level's lands, from the rows of a new game through buying, walls and truck spawning to
 * the win and lose decision, and then how the level keeps its items and creates its players.
 * NewGame or StartLevel builds the world, and LandAt picks a land by its index. The timed tests
 * step many frames of half a second and read the spawn timer and the truck list. Where only the
 * amount of rubbish matters, the lists are filled with null entries and cleared again before the
 * test ends.
 */
#include <gtest/gtest.h>

#include "game/items/item_money.h"
#include "game/items/item_show_ui.h"
#include "platform/lang/exceptions.h"
#include "world_fixture.h"

namespace {

using Engine::Ref;
using Engine::Vector3;

class LevelLandTest : public WorldTest::WorldFixture {};

// Compares with a small tolerance, since turned transforms bring rounding into the coordinates.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-3f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3f);
    EXPECT_NEAR(actual.Z, expected.Z, 1e-3f);
}

TEST_F(LevelLandTest, NewGameBuildsTwoRowsWithRubbishOnLandZero) {
    auto level = NewGame();
    const auto& rows = save->Data->LandDatas;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->Lock);
    EXPECT_TRUE(rows[1]->Lock);
    ASSERT_EQ(level->LandList.size(), 2u);
    auto land0 = LandAt(0), land1 = LandAt(1);
    EXPECT_EQ(land0->Data, rows[0]) << "the land holds the record's own row";
    EXPECT_EQ(static_cast<int>(land0->RubbishList.size()), GeneralSetting::Ins()->InitRubbishCount);
    EXPECT_TRUE(land1->RubbishList.empty());
    // Wall 1 is the barrier towards the next land: it stands only where a locked land follows, so
    // it moves on when that land is bought. Wall 0 stands on land 0 and not on land 1, which has a
    // land before it.
    EXPECT_TRUE(land0->Walls[1]->ActiveSelf()) << "land 1 is locked";
    EXPECT_FALSE(land1->Walls[1]->ActiveSelf()) << "no land after land 1";
    EXPECT_TRUE(land0->Walls[0]->ActiveSelf());
    EXPECT_FALSE(land1->Walls[0]->ActiveSelf());
    EXPECT_TRUE(land0->WallFirst->ActiveSelf());
    EXPECT_FALSE(land0->WallNormal->ActiveSelf());
    EXPECT_TRUE(land1->WallNormal->ActiveSelf());
    EXPECT_TRUE(land0->UnlockTrans->ActiveSelf());
    EXPECT_FALSE(land0->LockTrans->ActiveSelf());
    EXPECT_TRUE(land1->LockTrans->ActiveSelf());
    EXPECT_FALSE(land1->UnlockTrans->ActiveSelf());
    EXPECT_EQ(land0->BeforeLand(), nullptr);
    EXPECT_EQ(land1->BeforeLand(), land0);
    EXPECT_EQ(land0->AfterLand(), land1);
    EXPECT_EQ(land1->AfterLand(), nullptr);
}

TEST_F(LevelLandTest, LandsLieAlongMinusZAndOnlyLandZerosRouteIsTurned) {
    NewGame();
    // Buying land 1 appends land 2, which the loop below needs as its third land.
    LandAt(1)->UnLock();
    for (int i = 0; i < 3; ++i) {
        auto land = LandAt(i);
        ExpectNear(land->Position(), Vector3(0, 0, -20.0f * static_cast<float>(i)));
        ExpectNear(land->GetPosition(i), Vector3(0, 0, -20.0f * static_cast<float>(i)));
        ExpectNear(land->TruckPointTrans->EulerAngles(), i == 0 ? Vector3(0, 90, 0) : Vector3(0, 0, 0));
    }
    // Land 0's quarter turn puts its route behind its back wall (z = +10).
    for (const auto& point : LandAt(0)->TruckPoints) EXPECT_NEAR(point->Position().Z, 13.0f, 1e-3f);
    // Without the turn the route runs beside the land at x = -13; a quarter turn about y carries
    // that offset to z = +13, as on land 0.
    EXPECT_NEAR(LandAt(1)->TruckPoints[0]->Position().X, -13.0f, 1e-3f);
}

TEST_F(LevelLandTest, BuyingLandOneAppendsALockedLandMovesTheBarrierAndSaves) {
    NewGame();
    auto land0 = LandAt(0), land1 = LandAt(1);
    // The cost doubles from land to land: 200, 400 and 800 for lands 1, 2 and 3.
    EXPECT_EQ(land1->Cost(), 200);
    land1->UnLock();
    ASSERT_EQ(levels->Level->LandList.size(), 3u);
    auto land2 = LandAt(2);
    EXPECT_TRUE(land2->Lock());
    EXPECT_FALSE(land1->Lock());
    EXPECT_FALSE(land0->Walls[1]->ActiveSelf());
    EXPECT_TRUE(land1->Walls[1]->ActiveSelf());
    EXPECT_FALSE(land2->Walls[1]->ActiveSelf());
    EXPECT_TRUE(land1->UnlockTrans->ActiveSelf());
    EXPECT_EQ(land2->Cost(), 400);
    // Loads a record of its own from the store, so the checks below show that buying saved the
    // rows and did not just change them in memory.
    auto stored = SaveSlotData::Load("SaveSlotData");
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->LandDatas.size(), 3u);
    EXPECT_FALSE(stored->LandDatas[1]->Lock);
    EXPECT_TRUE(stored->LandDatas[2]->Lock);
    EXPECT_EQ(stored->LandDatas[0]->RubbishCount, GeneralSetting::Ins()->InitRubbishCount);

    land1->UnLock();  // already bought: nothing happens
    EXPECT_EQ(levels->Level->LandList.size(), 3u);
    land2->UnLock();
    EXPECT_EQ(LandAt(3)->Cost(), 800);
}

TEST_F(LevelLandTest, TooFewWallsFailWithOutOfRange) {
    NewGame();
    auto land = LandAt(0);
    // With the last wall gone, RefreshWall must throw for the missing index instead of going on
    // with the walls that are left.
    land->Walls.pop_back();
    EXPECT_THROW(land->RefreshWall(), Engine::ArgumentOutOfRangeException);
}

// One row holds the four conditions a spawn depends on. The first row has them all in favour and
// expects a truck; each other row spoils just one, so a failure points to that condition.
struct SpawnCase {
    const char* name;
    bool locked;
    bool firstPointHeld;
    bool atLimit;
    bool gaming;
    int trucks;
};

TEST_F(LevelLandTest, TruckSpawningAsATable) {
    const SpawnCase cases[] = {
        {"bought and playing", false, false, false, true, 1}, {"locked", true, false, false, true, 0},
        {"first point held", false, true, false, true, 0},    {"at the dump limit", false, false, true, true, 0},
        {"not playing", false, false, false, false, 0},
    };
    NewGame();
    auto land = LandAt(0);
    const int limit = GeneralSetting::Ins()->DumpRubbishLimit;
    auto parked = Make("Parked")->AddComponent<Truck>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Init gives the land a new spawn timer, so time gathered in the previous row does not
        // count in this one. The row's own conditions are set after it.
        land->Init(land->Data);
        // One below the limit still lets a truck come, the limit itself does not. Null entries are
        // enough, as the count decides.
        land->RubbishList.assign(static_cast<size_t>(c.atLimit ? limit : limit - 1), nullptr);
        land->Data->Lock = c.locked;
        if (c.firstPointHeld) land->TruckPoints[0]->Truck = parked;
        game->GamePhase = c.gaming ? GamePhaseType::Gaming : GamePhaseType::Ready;
        // The timer starts between 0 and 1 s, so it ends between 16 and 17 s: past the interval
        // once and far from a second time.
        Step(32, 0.5f);  // 16 s: one 15 s interval
        EXPECT_EQ(static_cast<int>(land->TruckList.size()), c.trucks);
        for (const auto& truck : land->TruckList) GameEntity<>::GamePool().DeSpawn(truck);
    }
    land->Data->Lock = false;
    land->RubbishList.clear();
}

TEST_F(LevelLandTest, OneTruckPerIntervalAndALockedLandGathersNoTime) {
    NewGame();
    auto land1 = LandAt(1);
    const float start = land1->SpawnTimer();
    EXPECT_GE(start, 0.0f);
    EXPECT_LT(start, 1.0f);
    // These 20 s are longer than a whole interval, yet the timer of the locked land must not move
    // at all.
    Step(40, 0.5f);
    EXPECT_FLOAT_EQ(land1->SpawnTimer(), start) << "locked";
    EXPECT_TRUE(land1->TruckList.empty());
    land1->UnLock();
    Step(1, 0.5f);
    EXPECT_NEAR(land1->SpawnTimer(), start + 0.5f, 1e-4f) << "continues from its Init timer";

    auto land0 = LandAt(0);
    int spawned = 0;
    Ref<Truck> last;
    // Land 0 has played 20.5 s already; 31 s more end at 51.5 s: trucks at 15, 30 and 45 s.
    for (int frame = 0; frame < 62; ++frame) {
        Step(1, 0.5f);
        if (!land0->TruckList.empty() && land0->TruckList.back() != last) {
            last = land0->TruckList.back();
            ++spawned;
        } else if (land0->TruckList.empty()) {
            // A pooled truck can come back as the same reference. Forgetting the last one when the
            // list is empty lets its return count as a new spawn.
            last = nullptr;
        }
    }
    // The truck of 15 s came before the loop but is still listed in its first frame, so it is
    // counted along with those of 30 and 45 s.
    EXPECT_EQ(spawned, 3);
}

// Both limits are inclusive: with win 5 and lose 10, a count of 5 wins, 10 loses and 7 plays on.
// With win 10 and lose 5, a count of 7 meets both, and losing goes first.
struct ResultCase {
    int win;
    int lose;
    int count;
    GamePhaseType expected;
};

TEST_F(LevelLandTest, WinAndLoseTestOfLandZeroLoseFirst) {
    const ResultCase cases[] = {
        {5, 10, 12, GamePhaseType::Lose}, {5, 10, 10, GamePhaseType::Lose},    {5, 10, 5, GamePhaseType::Win},
        {5, 10, 3, GamePhaseType::Win},   {5, 10, 7, GamePhaseType::Gaming},   {10, 5, 7, GamePhaseType::Lose},
    };
    NewGame();
    auto setting = GeneralSetting::Ins();
    setting->WinLoseTest = true;
    auto land0 = LandAt(0), land1 = LandAt(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        setting->WinRubbishCount = c.win;
        setting->LoseRubbishCount = c.lose;
        land0->RubbishList.assign(static_cast<size_t>(c.count), nullptr);
        land1->RubbishList.assign(static_cast<size_t>(c.count), nullptr);  // only land 0 decides
        // The previous row may have ended in Win or Lose, so each row enters Gaming anew; a single
        // short frame then brings the decision.
        game->Enter(GamePhaseType::Gaming);
        Step(1, 0.02f);
        EXPECT_EQ(game->GamePhase, c.expected);
    }
    setting->WinLoseTest = false;
    land0->RubbishList.clear();
    land1->RubbishList.clear();
}

TEST_F(LevelLandTest, ItemsAreKeptByExactClass) {
    auto level = StartLevel();
    auto a = Make("ShowA", level->SceneObject())->AddComponent<ItemShowUI>();
    // A child without an item component adds nothing: the three items below are the two kiosks and
    // ShowA.
    Make("Hidden", level->SceneObject())->SetActive(false);
    level->InitItem();
    // The start level's two store kiosks come first.
    ASSERT_EQ(level->ItemList.size(), 3u);
    ASSERT_EQ(level->GetItems<ItemShowUI>().size(), 3u);
    EXPECT_EQ(level->GetItems<ItemShowUI>().back(), a);
    EXPECT_TRUE(level->GetItems<ItemMoney>().empty());
    // The GetItems call above made this entry, so even a question about a class without items
    // changes the dictionary.
    EXPECT_NE(level->ItemDic.Find(std::type_index(typeid(ItemMoney))), nullptr) << "an empty entry is left";
    EXPECT_TRUE(level->GetItems<ItemBase<>>().empty()) << "subclasses are not included";
    level->RemoveItem(a);
    // The item must leave both the flat list and the list of its class, or the two would disagree.
    EXPECT_EQ(level->ItemList.size(), 2u);
    EXPECT_EQ(level->GetItems<ItemShowUI>().size(), 2u);
}

TEST_F(LevelLandTest, PlayersAreCreatedAndOneIsTheUsers) {
    auto level = StartLevel();
    level->PlayerCount = 3;
    level->InitPlayer();
    ASSERT_EQ(game->PlayerList.size(), 3u);
    // Which of the three is the user's is left open here, so the flags are counted instead of
    // expecting a certain index.
    int users = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(game->PlayerList[static_cast<size_t>(i)]->State->Index, i);
        if (game->PlayerList[static_cast<size_t>(i)]->State->IsPlayer) ++users;
    }
    EXPECT_EQ(users, 1);
    ASSERT_TRUE(game->Player);
    EXPECT_TRUE(game->Player->State->IsPlayer);
}

}  // namespace
