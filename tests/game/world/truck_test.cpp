/*
 * Steps trucks frame by frame through a played level and checks their drive, their dump and what a
 * restart leaves of them. PlayLand has to come first, because it starts the level whose lands the
 * other helpers use and puts off timed spawns. A test then either calls dump methods on a
 * StandingTruck or lets Land::CreateTruck start a route that Step carries on. Trucks come from the
 * shared game pool, so a finished or restarted truck can return as the same object.
 */
#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "tween/engine/swoop_manager.h"
#include "world_fixture.h"

namespace {

using Engine::Ref;
using Engine::Vector3;

class TruckTest : public WorldTest::WorldFixture {
protected:
    // Land 1 bought and playing, with no rubbish and no truck of its own spawning.
    Ref<Land> PlayLand() {
        // NewGame fills the land list that LandAt reads, so the land settings have to follow it.
        NewGame();
        auto land = LandAt(1);
        land->UnLock();
        // An interval of 1e9 seconds puts the next timed spawn far beyond what a test steps
        // through. All three lands get it, so none adds a truck or its rubbish to the counts.
        for (int i = 0; i < 3; ++i) LandAt(i)->TruckSpawnInterval = 1e9f;
        return land;
    }
    // A truck of the template on the land that does not drive (no route started).
    Ref<Truck> StandingTruck(const Ref<Land>& land) {
        // Init is not called, so the land is set by hand for the dump to know where its pieces go.
        auto truck = GameEntity<>::GamePool().Spawn<Truck>(land->TruckTemplate, land->Trans);
        truck->Land = land;
        return truck;
    }
    static bool Near(Vector3 a, Vector3 b, float eps = 1e-2f) { return Vector3::Distance(a, b) < eps; }
};

// One row: a load and a dump duration, then the batch size, batch count and mended flag expected
// for them. The product perFrame * frames is what lands: 3 * 33 = 99 of 100 pieces in the second
// row, since only whole batches are dumped.
struct BatchCase {
    int count;
    float duration;
    int perFrame;
    int frames;
    bool mended;
};

TEST_F(TruckTest, DumpBatchesAsATable) {
    const BatchCase cases[] = {
        {100, 1, 1, 100, false}, {100, 2, 3, 33, false}, {30, 2, 1, 30, false}, {10, 1, 1, 10, true}};
    auto land = PlayLand();
    // A limit far above the largest load of 100 keeps the land's cap out of the counts.
    land->RubbishMax = 1000;
    auto truck = StandingTruck(land);
    for (const auto& c : cases) {
        // The trace number joins both inputs and differs for each row: 1001, 1002, 302 and 101.
        SCOPED_TRACE(c.count * 10 + static_cast<int>(c.duration));
        const auto b = Truck::GetDumpBatches(c.duration, c.count);
        EXPECT_EQ(b.PerFrame, c.perFrame);
        EXPECT_EQ(b.Frames, c.frames);
        EXPECT_EQ(b.Mended, c.mended);

        // Each row must count from zero; only the list is emptied here.
        land->RubbishList.clear();
        truck->RubbishCount = c.count;
        truck->DumpDuration = c.duration;
        // The capture starts after the direct GetDumpBatches call, so it counts only what the dump
        // itself logs.
        Engine::Log::Capture log;
        truck->DumpRubbish();
        // Sampled before any step, so index 0 holds the batch that DumpRubbish drops within the
        // call.
        std::vector<int> counts{static_cast<int>(land->RubbishList.size())};
        // The two extra frames show that nothing more falls after the last batch.
        for (int f = 0; f < c.frames + 2; ++f) {
            Step(1, 0.02f);
            counts.push_back(static_cast<int>(land->RubbishList.size()));
        }
        EXPECT_EQ(counts.front(), c.perFrame) << "the first batch comes at once";
        // Because index 0 precedes the first step, batch k shows at index k - 1: for 33 batches,
        // counts[32] is 99.
        EXPECT_EQ(counts[static_cast<size_t>(c.frames - 1)], c.perFrame * c.frames) << "the last in frame k";
        EXPECT_EQ(counts.back(), c.perFrame * c.frames);
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), c.mended ? 1u : 0u);
    }
}

TEST_F(TruckTest, TheLoadEmptiesTopFirstOneModelAFrame) {
    auto land = PlayLand();
    auto truck = StandingTruck(land);
    truck->SpawnShowRubbish();
    ASSERT_EQ(truck->ShowRubbishList.size(), 6u);
    for (const auto& model : truck->ShowRubbishList) {
        EXPECT_EQ(model->Transform()->Parent(), truck->RubbishTrans);
        const Vector3 p = model->Transform()->Position(), c = truck->RubbishTrans->Position();
        // The bounds are half of the truck's 1.6 x 0.6 x 2.4 load box, plus a small rounding
        // margin.
        EXPECT_LE(std::abs(p.X - c.X), 0.8f + 1e-3f);
        EXPECT_LE(std::abs(p.Y - c.Y), 0.3f + 1e-3f);
        EXPECT_LE(std::abs(p.Z - c.Z), 1.2f + 1e-3f);
    }
    auto heights = [&] {
        std::vector<float> ys;
        for (const auto& m : truck->ShowRubbishList) ys.push_back(m->Transform()->Position().Y);
        return ys;
    };
    std::vector<float> removed;
    // Taken before DumpRubbish, which already removes the first model within the call.
    auto before = heights();
    truck->RubbishCount = 30;
    truck->DumpDuration = 2;
    truck->DumpRubbish();
    // The size test lets the loop run even if the list is empty at once. A load dropped in one go
    // then fails the assertion below instead of skipping it.
    while (!truck->ShowRubbishList.empty() || removed.size() < 6) {
        auto after = heights();
        ASSERT_EQ(after.size() + 1, before.size()) << "one model a frame";
        float top = *std::max_element(before.begin(), before.end());
        removed.push_back(top);
        before = after;
        if (truck->ShowRubbishList.empty()) break;
        Step(1, 0.02f);
    }
    EXPECT_TRUE(std::is_sorted(removed.rbegin(), removed.rend())) << "highest first";
}

// Follows one truck from spawn to pool. A point's Truck entry acts as a reservation: it is kept
// until the next point is reached, and the last one is given up by the time the truck has left.
TEST_F(TruckTest, ARouteRunsToItsEndAndTheTruckLeavesAlongMinusX) {
    auto land = PlayLand();
    land->RubbishMax = 1000;
    const int before = static_cast<int>(land->RubbishList.size());
    auto truck = land->CreateTruck();
    auto points = land->TruckPoints;
    EXPECT_TRUE(Near(truck->Position(), points[0]->Position()));
    EXPECT_EQ(points[0]->Truck, truck);
    EXPECT_TRUE(Near(truck->Forward(), Vector3(0, 0, 1))) << "towards point 1";
    EXPECT_EQ(truck->ShowRubbishList.size(), 6u);
    EXPECT_TRUE(truck->ActiveWheel) << "the first leg starts at once";

    auto wheel = truck->Wheels[0];
    const auto wheelStart = wheel->LocalRotation();
    Step(5, 0.1f);  // half a leg (8 units at 8 per second)
    EXPECT_NE(wheel->LocalRotation(), wheelStart) << "wheels spin while driving";
    EXPECT_EQ(points[0]->Truck, truck) << "the point left is held until the next is reached";
    EXPECT_TRUE(points[1]->IsEmpty());

    // The limit of 200 frames is 4 s, ample for the remaining leg and a half at 1 s a leg. A stuck
    // truck then fails the assertion instead of hanging the test.
    int frames = 0;
    while (truck->PointIndex < 2 && frames++ < 200) Step(1, 0.02f);
    ASSERT_EQ(truck->PointIndex, 2);
    EXPECT_TRUE(points[0]->IsEmpty());
    EXPECT_TRUE(points[1]->IsEmpty());
    EXPECT_EQ(points[2]->Truck, truck);
    EXPECT_FALSE(truck->ActiveWheel);
    Step(1, 0.02f);
    const auto parked = wheel->LocalRotation();
    Step(10, 0.02f);
    EXPECT_EQ(wheel->LocalRotation(), parked) << "wheels rest while turning";

    // Turn, tip, dump, lower, leave: about 1 + 0.5 + 2 + 0.5 + 3.75 s.
    Vector3 leaveStart;
    // The wheels rest through turning, tipping and dumping, so the first frame with ActiveWheel
    // set again marks the departure. The flag makes these checks run once.
    bool leaving = false;
    // The phases add up to 7.75 s, and 600 frames give 12 s.
    for (frames = 0; truck->SceneObject()->ActiveSelf() && frames < 600; ++frames) {
        Step(1, 0.02f);
        if (!leaving && truck->ActiveWheel) {
            leaving = true;
            leaveStart = truck->Position();
            EXPECT_TRUE(Near(truck->Forward(), Vector3(-1, 0, 0)));
            EXPECT_EQ(static_cast<int>(land->RubbishList.size()), before + 30) << "the dump is done";
            // Live and parked effects are added up, because the puff may have returned to its pool
            // by now.
            int effects = 0;
            for (const auto& entry : GameEntity<>::EffectPool().PoolListDic())
                effects += entry.second->SpawnPrefabsCount() + entry.second->DeSpawnPrefabsCount();
            EXPECT_GT(effects, 0) << "the dust puff came from the effect pool when tipping started";
        }
    }
    // Without a departure leaveStart would never be set, and the distance check below would mean
    // nothing.
    ASSERT_TRUE(leaving);
    EXPECT_FALSE(truck->SceneObject()->ActiveSelf()) << "back in the pool";
    EXPECT_TRUE(Near(truck->Position(), leaveStart + Vector3(-30, 0, 0), 0.05f));
    EXPECT_TRUE(points[2]->IsEmpty());
    EXPECT_TRUE(land->TruckList.empty());
    EXPECT_TRUE(truck->ShowRubbishList.empty());
    EXPECT_FALSE(truck->ActiveWheel);
}

// Init needs a second point to head for. The truck is spawned without Init, so the exception can
// only come from the call being tested.
TEST_F(TruckTest, ARouteOfOnePointFailsInit) {
    auto land = PlayLand();
    land->TruckPoints.resize(1);
    auto truck = StandingTruck(land);
    EXPECT_THROW(truck->Init(), Engine::ArgumentOutOfRangeException);
}

TEST_F(TruckTest, ASecondTruckWaitsAtPointZeroUntilTheFirstReachesPointTwo) {
    auto land = PlayLand();
    land->RubbishMax = 1000;
    auto first = land->CreateTruck();
    while (first->PointIndex < 1) Step(1, 0.02f);
    // Point 0 is free again once the first truck stands on point 1, so the second can take it
    // while its next point is still occupied.
    auto second = land->CreateTruck();
    const Vector3 start = second->Position();
    while (first->PointIndex < 2) {
        Step(1, 0.02f);
        // The arrival frame is left out, since the second truck may start in that same frame.
        if (first->PointIndex < 2) {
            EXPECT_EQ(second->PointIndex, 0);
            EXPECT_TRUE(Near(second->Position(), start));
            EXPECT_FALSE(second->ActiveWheel);
        }
    }
    // One more frame lets the second truck notice the free point, whichever of the two updates
    // first.
    Step(1, 0.02f);
    EXPECT_TRUE(second->ActiveWheel) << "point 1 came free on the first's arrival";
}

TEST_F(TruckTest, AFullLandKeepsAnArrivedTruckLoadedOnItsLastPoint) {
    auto land = PlayLand();
    // A limit of zero counts as full even with no rubbish on the land.
    land->RubbishMax = 0;
    auto truck = land->CreateTruck();
    Step(300, 0.02f);  // 6 s: arrived and turned long ago
    EXPECT_EQ(truck->PointIndex, 2);
    EXPECT_EQ(land->TruckPoints[2]->Truck, truck);
    EXPECT_EQ(truck->ShowRubbishList.size(), 6u) << "not tipped";
    EXPECT_EQ(truck->DumpAnimation->Data->State(), Veko::Mirel::PlayState::None);
    EXPECT_TRUE(land->RubbishList.empty());
    land->RubbishMax = 60;
    // Five frames are 0.1 s, shorter than the 0.5 s tip, so the animation is still playing when
    // its state is read.
    Step(5, 0.02f);
    EXPECT_EQ(truck->DumpAnimation->Data->State(), Veko::Mirel::PlayState::Playing) << "room: the bed tips";
}

TEST_F(TruckTest, ARestartMidPlayLeavesOnlyTheRestoredPiecesAndNoStaleTween) {
    auto land = PlayLand();
    auto land0 = LandAt(0);
    (void)land;
    auto truck = land0->CreateTruck();
    truck->MoveSpeed = 0.2f;  // a long leg, still driving when the restart is over
    Step(5, 0.1f);  // mid-leg on land 0's turned route
    land0->RubbishList.front()->DisablePhysics(false);  // carried
    save->SaveSync();
    const int saved0 = save->Data->LandDatas[0]->RubbishCount;
    // With nothing saved, the equalities below would hold for empty lists and prove nothing.
    ASSERT_GT(saved0, 0);

    // StartLevel parks the game and effect pools but not the rubbish pool, so the counts below
    // also catch pieces that outlive the restart.
    StartLevel();
    Load();
    game->Enter(GamePhaseType::Gaming);
    int lists = 0;
    for (const auto& l : levels->Level->LandList) lists += static_cast<int>(l->RubbishList.size());
    EXPECT_EQ(lists, saved0);
    // The pool is keyed by the template's scene object, which the land from before the restart
    // still refers to.
    const auto& pool = GameEntity<>::RubbishPool()[land0->RubbishTemplate->SceneObject()];
    EXPECT_EQ(pool.SpawnPrefabsCount(), saved0) << "the live pieces equal the restored ones";
    for (const auto& piece : pool.Values()) {
        auto r = piece->GetComponent<Rubbish>();
        ASSERT_TRUE(r->Land);
        // A live piece missing from its own land's list would be a leftover that no land counts.
        EXPECT_NE(std::find(r->Land->RubbishList.begin(), r->Land->RubbishList.end(), r), r->Land->RubbishList.end());
    }

    // The parked truck is taken again and follows only its new route.
    auto again = LandAt(1);
    for (int i = 0; i < 3; ++i) LandAt(i)->TruckSpawnInterval = 1e9f;
    const Vector3 parkedAt = truck->Position();
    Step(3, 0.1f);
    EXPECT_TRUE(Near(truck->Position(), parkedAt, 1e-4f)) << "no old tween moves the parked truck";
    // The pool hands back the same object with its changed fields, so the slow speed set earlier
    // has to be undone by hand.
    truck->MoveSpeed = 8;
    auto reused = again->CreateTruck();
    EXPECT_EQ(reused, truck);
    EXPECT_EQ(reused->ShowRubbishList.size(), 6u) << "the load parked by the restart is forgotten, not unloaded later";
    const Vector3 p0 = again->TruckPoints[0]->Position(), p1 = again->TruckPoints[1]->Position();
    // 40 frames are 0.8 s, or 6.4 of the 8 units at speed 8, so the truck is still on its first
    // leg throughout.
    for (int f = 0; f < 40; ++f) {
        Step(1, 0.02f);
        const Vector3 p = reused->Position();
        // On the segment from point 0 to point 1.
        EXPECT_NEAR(p.X, p0.X, 1e-3f);
        EXPECT_GE(p.Z, std::min(p0.Z, p1.Z) - 1e-3f);
        EXPECT_LE(p.Z, std::max(p0.Z, p1.Z) + 1e-3f);
    }
}

}  // namespace
