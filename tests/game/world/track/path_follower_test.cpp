/*
 * Checks how a follower turns a travelled distance into a point on a track made of blocks, each
 * with one or more alternative paths. A move adds to the follower's total distance, and what
 * exceeds the current path is carried into the next block until the last one ends. Length is the
 * sum of the chosen path of each block, and Factor is the distance divided by it, so switching a
 * path changes both. Entering a block or switching its path can also change the turn range in the
 * player's state. Blocks have to be added before the player is spawned, because its follower
 * enters the first block at that point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/track/level_block.h"
#include "game/world/track/level_path_line.h"
#include "game/world/track/level_path_spline.h"
#include "game/world/track/path_follower.h"
#include "platform/lang/exceptions.h"
#include "tests/game/player/player_fixture.h"

namespace {

using Engine::Ref;
using Engine::Vector3;

class PathFollowerTest : public PlayerTest::PlayerFixture {
protected:
    // A block at z0 whose paths run along +Z, one line per length.
    Ref<LevelBlock> AddBlock(float z0, std::vector<float> lengths, float width = 2.0f) {
        auto block = Make("Block", CurrentLevel()->SceneObject())->AddComponent<LevelBlock>();
        block->Position(Vector3(0, 0, z0));
        for (float length : lengths) {
            auto path = Make("Path", block->SceneObject())->AddComponent<LevelPathLine>();
            path->Width = width;
            path->Start = Child(path->SceneObject(), "Start", Vector3())->Transform();
            path->End = Child(path->SceneObject(), "End", Vector3(0, 0, length))->Transform();
            block->PathList.push_back(path);
        }
        block->Init();
        // The follower tests compare the current block and path with BlockInsList, so the block is
        // registered there as well as in BlockList.
        CurrentLevel()->BlockList.push_back(block);
        CurrentLevel()->BlockInsList.push_back(block);
        return block;
    }
    // Call this after AddBlock. Spawning already initialises the follower: with blocks it stands
    // in block 0 with that block's turn range, and without any it is finished from the start.
    Ref<PathFollower> Follower() {
        auto player = SpawnPlayer();
        return player->Move->PathFollower;
    }
};

TEST_F(PathFollowerTest, MovesCarryOverflowFromBlockToBlockUntilTheTrackEnds) {
    struct Case {
        const char* Name;
        std::vector<float> Moves;
        Vector3 Point;
        float Distance, Factor;
        bool Finish;
        int BlockIndex;
    };
    // Both blocks are 10 long, so the factor is distance / 20: a move of 12 gives 0.6 and ends 2
    // into block 1. Reaching 10 exactly already enters block 1, since a line path counts as
    // finished at its length. Beyond the end the distance is held at 20 and further moves change
    // nothing.
    const Case cases[] = {
        {"inside the first block", {5}, {0, 0, 5}, 5, 0.25f, false, 0},
        {"across the joint", {12}, {0, 0, 12}, 12, 0.6f, false, 1},
        {"in small steps", {4, 4, 4}, {0, 0, 12}, 12, 0.6f, false, 1},
        {"exactly to the joint", {10}, {0, 0, 10}, 10, 0.5f, false, 1},
        {"exactly to the end", {20}, {0, 0, 20}, 20, 1.0f, true, 1},
        {"past the end", {25}, {0, 0, 20}, 20, 1.0f, true, 1},
        {"moves after the end", {25, 3}, {0, 0, 20}, 20, 1.0f, true, 1},
        {"no move", {}, {0, 0, 0}, 0, 0.0f, false, 0},
    };
    AddBlock(0, {10});
    AddBlock(10, {10});
    auto follower = Follower();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // One follower serves all the cases, so it is put back to distance 0 and block 0 before
        // each of them.
        follower->Init(follower->Owner);
        // Gives the case without moves a point to compare, namely the start of the first path.
        Vector3 point = follower->CurrentPath()->GetPositionByFactor(0);
        for (float d : c.Moves) point = follower->Move(d);
        EXPECT_EQ(point, c.Point);
        EXPECT_FLOAT_EQ(follower->Distance, c.Distance);
        EXPECT_FLOAT_EQ(follower->Factor, c.Factor);
        EXPECT_EQ(follower->Finish, c.Finish);
        EXPECT_EQ(follower->BlockIndex, c.BlockIndex);
        EXPECT_FLOAT_EQ(follower->Length, 20.0f);
    }
}

TEST_F(PathFollowerTest, ALinePathIsFinishedAtItsLengthASplinePathOnlyBeyondIt) {
    auto line = Make("Line")->AddComponent<LevelPathLine>();
    line->Start = Child(line->SceneObject(), "Start", Vector3(1, 0, 0))->Transform();
    line->End = Child(line->SceneObject(), "End", Vector3(1, 0, 10))->Transform();
    line->Init();
    EXPECT_FLOAT_EQ(line->Length, 10.0f);
    EXPECT_EQ(line->CurrentPosition, Vector3(1, 0, 0));
    // The line's direction is plain End minus Start, so its size is the path's length. The
    // spline's EndForward below has length 1, so callers that mix both kinds cannot rely on the
    // size.
    EXPECT_EQ(line->StartForward(), Vector3(0, 0, 10)) << "not normalised";
    auto [lineDone, linePoint, lineOver] = line->GetPositionByDistance(10.0f);
    EXPECT_TRUE(lineDone);
    EXPECT_EQ(linePoint, Vector3(1, 0, 10));
    EXPECT_FLOAT_EQ(lineOver, 0.0f);
    auto [pastDone, pastPoint, pastOver] = line->GetPositionByDistance(13.0f);
    EXPECT_TRUE(pastDone);
    EXPECT_FLOAT_EQ(pastOver, 3.0f);

    auto splineObject = Make("Spline");
    auto spline = splineObject->AddComponent<Engine::Spline>();
    // Linear segments make the expected values simple: two points 10 apart give a length of 10,
    // and distance 4 lies at z = 4.
    spline->Type(Engine::SplineType::Linear);
    spline->Points({Engine::SplinePoint(Vector3(0, 0, 0)), Engine::SplinePoint(Vector3(0, 0, 10))});
    auto path = splineObject->AddComponent<LevelPathSpline>();
    // Until Init has run, the path falls back to the zero point and the forward direction instead
    // of failing.
    EXPECT_EQ(path->GetPositionByFactor(0.5f), Vector3::Zero()) << "no spline before Init";
    EXPECT_EQ(path->GetForward(0.5f), Vector3::Forward());
    path->Init();
    EXPECT_NEAR(path->Length, 10.0f, 1e-4f);
    // The spline needs a distance greater than its length to be done, where the line is done on
    // reaching it. A follower that stops exactly on a joint therefore stays on a spline block but
    // leaves a line block.
    auto [atDone, atPoint, atOver] = path->GetPositionByDistance(path->Length);
    EXPECT_FALSE(atDone) << "at its length a spline path is not finished yet";
    EXPECT_EQ(atPoint, Vector3(0, 0, 10));
    auto [midDone, midPoint, midOver] = path->GetPositionByDistance(4.0f);
    EXPECT_FALSE(midDone);
    EXPECT_EQ(midPoint, Vector3(0, 0, 4));
    auto [overDone, overPoint, over] = path->GetPositionByDistance(path->Length + 2.0f);
    EXPECT_TRUE(overDone);
    EXPECT_NEAR(over, 2.0f, 1e-4f);
    EXPECT_EQ(path->EndForward(), Vector3(0, 0, 1));
}

// With a length of 0, dividing the distance by the length would be 0 / 0. The path reports itself
// done with nothing left over and returns the shared end point, so a follower can pass straight
// through it.
TEST_F(PathFollowerTest, AZeroLengthLineIsOverAtOnceInsteadOfGivingNaN) {
    auto line = Make("Dot")->AddComponent<LevelPathLine>();
    line->Start = Child(line->SceneObject(), "Start", Vector3(2, 0, 2))->Transform();
    line->End = Child(line->SceneObject(), "End", Vector3(2, 0, 2))->Transform();
    line->Init();
    auto [done, point, over] = line->GetPositionByDistance(0.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(point, Vector3(2, 0, 2));
    EXPECT_FLOAT_EQ(over, 0.0f);
}

TEST_F(PathFollowerTest, SwitchingAPathChangesLengthAndFactorAtOnceAlsoForAPassedBlock) {
    AddBlock(0, {10, 20}, 2.0f);
    AddBlock(10, {10, 6}, 4.0f);
    auto follower = Follower();
    auto state = follower->Owner->State;
    // The range is half the path's width to either side: width 2 gives -1 to 1, and width 4 in the
    // next block gives -2 to 2.
    EXPECT_EQ(state->TurnRange, Engine::Vector2(-1, 1)) << "the first block's main path";
    follower->Move(12);
    EXPECT_EQ(state->TurnRange, Engine::Vector2(-2, 2));

    // Block 0 now counts 20 instead of 10, so the total is 20 + 10 = 30. The travelled distance
    // stays 12, which makes the factor 12 / 30 = 0.4. Taking over the range of block 0 here would
    // narrow it to -1 to 1.
    follower->SwitchPath(0, 1);  // a block already passed
    EXPECT_FLOAT_EQ(follower->Length, 30.0f);
    EXPECT_FLOAT_EQ(follower->Factor, 0.4f);
    EXPECT_EQ(state->TurnRange, Engine::Vector2(-2, 2)) << "not the current block: the range stays";

    state->LimitTurnRange = true;
    // The current block shrinks from 10 to 6, so the total becomes 20 + 6 = 26.
    follower->SwitchPath(1, 1);
    EXPECT_FLOAT_EQ(follower->Length, 26.0f);
    EXPECT_EQ(state->TurnRange, Engine::Vector2(-2, 2)) << "the current block takes the new path's range";
    EXPECT_EQ(follower->CurrentPath(), CurrentLevel()->BlockInsList[1]->PathList[1]);

    // Each block has two paths, so index 2 is one too far. The index is checked before it is
    // stored, which leaves BlockPathIndexes at the last valid choice.
    EXPECT_THROW(follower->SwitchPath(1, 2), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(follower->BlockPathIndexes, (std::vector<int32_t>{1, 1})) << "a bad index is not recorded";
    EXPECT_THROW(follower->SwitchPath(2, 0), Engine::ArgumentOutOfRangeException);
}

TEST_F(PathFollowerTest, EnteringABlockKeepsACustomTurnRange) {
    AddBlock(0, {10}, 2.0f);
    AddBlock(10, {10}, 6.0f);
    auto follower = Follower();
    auto state = follower->Owner->State;
    // With this flag set, entering a block leaves the range alone. Block 1 is 6 wide and would
    // otherwise set -3 to 3.
    state->LimitTurnRange = true;
    state->TurnRange = Engine::Vector2(-0.5f, 0.5f);
    follower->Move(15);
    EXPECT_EQ(state->TurnRange, Engine::Vector2(-0.5f, 0.5f));
    // Index 2 is one past the last block. EnterBlock reports this by returning false and setting
    // Finish, not by throwing.
    EXPECT_FALSE(follower->EnterBlock(2, 0));
    EXPECT_TRUE(follower->Finish);
}

TEST_F(PathFollowerTest, ALevelWithoutBlocksOrABlockWithoutPathsFailsOutOfRange) {
    auto follower = Follower();
    EXPECT_TRUE(follower->Finish) << "no block to enter";
    EXPECT_FLOAT_EQ(follower->Length, 0.0f);
    // Finish does not guard Move when there is no block at all: the lookup of the current block
    // still throws.
    EXPECT_THROW(follower->Move(1), Engine::ArgumentOutOfRangeException);

    auto empty = Make("Empty")->AddComponent<LevelBlock>();
    EXPECT_THROW(empty->Path(), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(empty->EndPosition(), Engine::ArgumentOutOfRangeException);
}

TEST_F(PathFollowerTest, ThePlayersInitialisationPutsTheFollowerBackAtTheStart) {
    AddBlock(0, {10});
    AddBlock(10, {10});
    auto player = SpawnPlayer();
    // Moves into block 1 and chooses a path there, so that the initialisation has a distance, a
    // block and a path choice to reset.
    player->Move->MovePath(15);
    player->Move->SwitchPath(1, 0);
    player->Init();
    auto follower = player->Move->PathFollower;
    EXPECT_FLOAT_EQ(follower->Distance, 0.0f);
    EXPECT_EQ(follower->BlockIndex, 0);
    EXPECT_EQ(player->Move->CurrentBlock(), CurrentLevel()->BlockInsList[0]);
    // Starting from 0 this reaches z = 12. Had the old 15 been kept, the move would have run to
    // the end of the track at 20.
    EXPECT_EQ(player->Move->MovePath(12), Vector3(0, 0, 12));
    EXPECT_EQ(player->Move->CurrentPath(), CurrentLevel()->BlockInsList[1]->PathList[0]);
}

TEST_F(PathFollowerTest, GizmosDrawTheLineTheSplineAndTheBlockAxes) {
    auto block = AddBlock(0, {10});
    Engine::Gizmos::ClearCalls();
    Engine::Gizmos::DrawGizmosOf(*block->PathList[0]->SceneObject());
    ASSERT_EQ(Engine::Gizmos::Calls().size(), 1u);
    EXPECT_EQ(Engine::Gizmos::Calls()[0].Color, Engine::Color::Red());
    EXPECT_EQ(Engine::Gizmos::Calls()[0].To, Vector3(0, 0, 10));
    // Recorded calls add up until they are cleared, so each drawing is counted on its own. The
    // three calls for the block are its axes alone; the line of its child path is not drawn with
    // it.
    Engine::Gizmos::ClearCalls();
    Engine::Gizmos::DrawGizmosOf(*block->SceneObject());
    EXPECT_EQ(Engine::Gizmos::Calls().size(), 3u);

    auto splineObject = Make("Spline");
    auto spline = splineObject->AddComponent<Engine::Spline>();
    spline->Points({Engine::SplinePoint(Vector3(0, 0, 0)), Engine::SplinePoint(Vector3(0, 0, 10))});
    // Init comes before drawing because the path has no spline until then. The curve is then drawn
    // as 100 separate segments.
    splineObject->AddComponent<LevelPathSpline>()->Init();
    Engine::Gizmos::ClearCalls();
    Engine::Gizmos::DrawGizmosOf(*splineObject);
    EXPECT_EQ(Engine::Gizmos::Calls().size(), 100u);
}

}  // namespace
