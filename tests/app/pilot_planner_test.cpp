/*
 * Feeds hand-built snapshots of the game to the planner that plays it, and checks which goal,
 * target and pointer action come out. Plan takes a snapshot and a time in seconds, and the planner
 * remembers its target, its last click and its dropped targets between calls. The tests therefore
 * reuse one planner where that memory matters, and take a new one where it would disturb the case.
 * No engine scene is needed, since the snapshot carries positions, counts, phase and the top
 * window.
 */
#include <gtest/gtest.h>

#include "app/pilot.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using VekoApp::PilotAction;
using VekoApp::PilotPlanner;
using VekoApp::PilotWorld;
using Goal = PilotPlanner::Goal;
using Kind = PilotAction::Kind;

// A bought land 0 around the origin with the vehicle at its centre, in play.
PilotWorld Playing() {
    // Bin 100 lies at (-6, 6) and pile 200 at (6, 6), so a drag towards one differs in the sign of
    // X from a drag towards the other. Tests change the returned copy freely.
    PilotWorld w;
    w.Phase = GamePhaseType::Gaming;
    w.HasPlayer = true;
    w.Top = PilotWorld::Window::Game;
    w.Bins.push_back({100, Vector3(-6, 0, 6), 0});
    w.Piles.push_back({200, Vector3(6, 0, 6), 0});
    return w;
}

PilotWorld::Spot Piece(uintptr_t id, float x, float z) { return {id, Vector3(x, 0, z), 0}; }

// The drag's screen direction, normalised.
Vector2 DragOf(const PilotAction& a) {
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion can't be used in a function that
    // returns a value. A wrong action type is reported and the direction is still returned.
    EXPECT_EQ(a.Type, Kind::Drag);
    return a.Direction.Normalized();
}

TEST(PilotPlanner, CollectsTheNearestLoosePieceFirstSteeringTheCleanerWithScreenUpAsWorldPlusZ) {
    PilotPlanner pilot;
    PilotWorld w = Playing();
    // From the cleaner at (0, 1) the pieces are 7, about 3.2 and about 7.8 away, so piece 2 wins.
    // The drag is measured from the cleaner and not from the vehicle at the origin, which would
    // give a Y of 0.
    w.Loose = {Piece(1, 0, 8), Piece(2, 3, 0), Piece(3, -5, -5)};
    w.Cleaner = Vector3(0, 0, 1);
    const Vector2 d = DragOf(pilot.Plan(w, 0));
    EXPECT_EQ(pilot.CurrentGoal(), Goal::Rubbish);
    EXPECT_EQ(pilot.CurrentTarget(), 2u);
    // From the cleaner at (0, 1) to the piece at (3, 0): right and a little down on the screen.
    EXPECT_NEAR(d.X, 3 / std::sqrt(10.0f), 1e-5);
    EXPECT_NEAR(d.Y, -1 / std::sqrt(10.0f), 1e-5);

    // The target is kept while it lies loose, even when another comes nearer.
    w.Loose.push_back(Piece(4, 0.5f, 0));
    // Piece 4 is about 1.1 from the cleaner against 3.2 for piece 2. Keeping the target stops the
    // vehicle from swinging between pieces as distances change.
    pilot.Plan(w, 0.1);
    EXPECT_EQ(pilot.CurrentTarget(), 2u);
    // Picked up: the next nearest.
    w.Loose.erase(w.Loose.begin() + 1);
    // Erasing index 1 removed piece 2, so the kept target is gone from the snapshot and the
    // planner has to choose again.
    w.Carried = 1;
    pilot.Plan(w, 0.2);
    EXPECT_EQ(pilot.CurrentTarget(), 4u);
}

TEST(PilotPlanner, UnloadsAtTheBinWhenTheStackIsFullOrNothingIsLeftThenCashesThePileAndStepsOff) {
    // Twelve pieces make a full stack. At 11 a loose piece still comes first, at 12 the bin does,
    // and a part load of 3 goes to the bin only because nothing is left to collect.
    struct Case {
        int carried;
        bool looseLeft;
        Goal expected;
    } cases[] = {
        {11, true, Goal::Rubbish}, {12, true, Goal::Bin}, {3, false, Goal::Bin}, {0, false, Goal::None},
    };
    for (const Case& c : cases) {
        // A new planner for each case, so that a goal from the case before can't carry over.
        PilotPlanner pilot;
        PilotWorld w = Playing();
        w.Carried = c.carried;
        if (c.looseLeft) w.Loose = {Piece(1, 2, 2)};
        pilot.Plan(w, 0);
        EXPECT_EQ(pilot.CurrentGoal(), c.expected) << c.carried << " carried, loose " << c.looseLeft;
    }

    PilotPlanner pilot;
    PilotWorld w = Playing();
    w.Carried = 12;
    EXPECT_EQ(pilot.Plan(w, 0).Type, Kind::Drag);
    // In the bin: stands still while the stack empties.
    w.Vehicle = Vector3(-5.8f, 0, 5.9f);
    // The vehicle is about 0.22 from the bin's centre. The goal stays Bin while the pointer is
    // released, because the snapshot still has 12 pieces carried.
    EXPECT_EQ(pilot.Plan(w, 1).Type, Kind::Release);
    EXPECT_EQ(pilot.CurrentGoal(), Goal::Bin);
    w.Carried = 0;
    w.Piles[0].Count = 2;
    pilot.Plan(w, 2);
    // An empty stack and a pile with something on it lead to the pile.
    EXPECT_EQ(pilot.CurrentGoal(), Goal::Pile);
    w.Vehicle = Vector3(6, 0, 6.2f);
    EXPECT_EQ(pilot.Plan(w, 3).Type, Kind::Release);
    // Empty: steps off towards land 0's centre until clear of the pile.
    w.Piles[0].Count = 0;
    const Vector2 off = DragOf(pilot.Plan(w, 4));
    EXPECT_EQ(pilot.CurrentGoal(), Goal::StepOff);
    // Land 0's centre is the origin and the vehicle stands at (6, 6.2), so both parts of the
    // direction are negative.
    EXPECT_LT(off.X, 0);
    EXPECT_LT(off.Y, 0);
    // At (2, 2) the vehicle is about 5.7 from the pile's centre, which counts as clear.
    w.Vehicle = Vector3(2, 0, 2);
    pilot.Plan(w, 5);
    EXPECT_NE(pilot.CurrentGoal(), Goal::StepOff);
}

TEST(PilotPlanner, BuysTheNextLandWhenTheCoinsReachItsCost) {
    PilotPlanner pilot;
    PilotWorld w = Playing();
    // The loose piece gives the planner something else to do, so the goal shows which of the two
    // it prefers: at 199 coins the piece, at 200 the land.
    w.Loose = {Piece(1, 1, 1)};
    w.Unlock = PilotWorld::Spot{300, Vector3(0, 0, -9), 0};
    w.NextCost = 200;
    w.Coins = 199;
    pilot.Plan(w, 0);
    EXPECT_EQ(pilot.CurrentGoal(), Goal::Rubbish);

    // A second planner, because the first already has the piece as its target.
    PilotPlanner buyer;
    w.Coins = 200;
    const Vector2 d = DragOf(buyer.Plan(w, 0));
    EXPECT_EQ(buyer.CurrentGoal(), Goal::Unlock);
    EXPECT_NEAR(d.Y, -1, 1e-5);
    // In the trigger the window opens: release, then click the active button.
    w.Vehicle = Vector3(0, 0, -8.8f);
    // The vehicle is 0.2 from the trigger's centre. Releasing there leaves it standing in the
    // trigger.
    EXPECT_EQ(buyer.Plan(w, 1).Type, Kind::Release);
    w.Top = PilotWorld::Window::UnlockLand;
    EXPECT_EQ(buyer.Plan(w, 1.5).Type, Kind::Release) << "no button yet";
    w.BuyActive = true;
    w.BuyPoint = Vector2(540, 760);
    const PilotAction click = buyer.Plan(w, 2);
    EXPECT_EQ(click.Type, Kind::Click);
    EXPECT_EQ(click.Point, Vector2(540, 760));
    // Clicks are spaced.
    EXPECT_EQ(buyer.Plan(w, 2.1).Type, Kind::Release);
}

TEST(PilotPlanner, ClicksTheReadyWindowsStartAndWaitsOutsidePlay) {
    PilotPlanner pilot;
    PilotWorld w = Playing();
    w.Loose = {Piece(1, 1, 1)};
    w.Phase = GamePhaseType::Ready;
    w.Top = PilotWorld::Window::Ready;
    w.StartPoint = Vector2(540, 960);
    const PilotAction click = pilot.Plan(w, 0);
    EXPECT_EQ(click.Type, Kind::Click);
    EXPECT_EQ(click.Point, Vector2(540, 960));
    w.Top = PilotWorld::Window::None;
    // The phase is still Ready but no window is open, so there is nothing to click, and the loose
    // piece doesn't tempt the planner into a drag.
    EXPECT_EQ(pilot.Plan(w, 1).Type, Kind::Release);
    w.Phase = GamePhaseType::Gaming;
    w.HasPlayer = false;
    // In play but with no vehicle to steer, the pointer is released too.
    EXPECT_EQ(pilot.Plan(w, 2).Type, Kind::Release);
}

TEST(PilotPlanner, DropsATargetNotReachedInTwentySeconds) {
    PilotPlanner pilot;
    PilotWorld w = Playing();
    // The vehicle never moves in this test, so the nearer piece at 2 is chosen and never reached.
    w.Loose = {Piece(1, 2, 0), Piece(2, 6, 0)};
    pilot.Plan(w, 0);
    ASSERT_EQ(pilot.CurrentTarget(), 1u);
    // The limit itself still counts as in time: the target is kept at exactly TargetTimeout and
    // dropped on the plan 0.1 s later.
    pilot.Plan(w, PilotPlanner::TargetTimeout);
    EXPECT_EQ(pilot.CurrentTarget(), 1u);
    pilot.Plan(w, PilotPlanner::TargetTimeout + 0.1);
    EXPECT_EQ(pilot.CurrentTarget(), 2u);
    EXPECT_EQ(pilot.DroppedCount(), 1);
    EXPECT_TRUE(pilot.IsDropped(1, PilotPlanner::TargetTimeout + 1));
    // The drop runs from the plan that made it, at TargetTimeout + 0.1, and is over once DropFor
    // has passed, so the piece can then be chosen again.
    EXPECT_FALSE(pilot.IsDropped(1, PilotPlanner::TargetTimeout + 0.1 + PilotPlanner::DropFor));
}

}  // namespace
