/*
 * Checks how rubbish pieces are counted, saved, restored, placed, shown and given physics on a
 * land. The tests start a game through the shared world fixture and then act on the lands and
 * pieces directly. Restoring goes from the saved RubbishCount through a loading phase whose steps
 * fill RubbishList in batches. Random placement is driven by scripted draws, so each expected
 * coordinate can be worked out by hand. Pools and settings are shared state, so several tests
 * compare pool counts before and after a call, and one puts back a setting it emptied.
 */
#include <gtest/gtest.h>

#include "game/items/item_money.h"
#include "game/items/item_recycle_bin.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/physics/rigidbody.h"
#include "world_fixture.h"

namespace {

using Engine::Ref;
using Engine::Vector3;

class RubbishTest : public WorldTest::WorldFixture {
protected:
    // The pool is keyed by the scene object of the template that land 0 spawns from, so the count
    // covers pieces currently out of that pool, not the length of a land's list.
    int Live() const {
        auto piece = levels->Level ? LandAt(0)->RubbishTemplate : Ref<Rubbish>();
        return GameEntity<>::RubbishPool()[piece->SceneObject()].SpawnPrefabsCount();
    }
};

// The pairs fit 1 + round(count / 50) with halves going to the even number: 25 / 50 = 0.5 gives 0,
// so 1 step; 75 / 50 = 1.5 gives 2, so 3 steps; 125 / 50 = 2.5 gives 2, so 3 steps. Rounding
// halves up would turn 25 into 2 steps and 125 into 4.
TEST_F(RubbishTest, RestoreStepsRoundHalfToEven) {
    const std::pair<int, int> cases[] = {{0, 1}, {25, 1}, {50, 2}, {75, 3}, {120, 3}, {125, 3}, {175, 5}};
    for (auto [count, steps] : cases) EXPECT_EQ(Land::RestoreSteps(count), steps) << count;
}

TEST_F(RubbishTest, TheSavedCountComesBackExactlyAndLying) {
    NewGame();
    auto land0 = LandAt(0);
    // One piece is being carried when the game saves.
    auto carried = land0->RubbishList.front();
    // Puts the piece on the recycle layer without making it kinematic. It still belongs to
    // RubbishList, so it counts towards the 120, and the layer check after the restore shows that
    // this state is not carried over.
    carried->DisablePhysics(false);
    while (static_cast<int>(land0->RubbishList.size()) < 120) land0->CreateRandRubbish();
    save->SaveSync();
    EXPECT_EQ(save->Data->LandDatas[0]->RubbishCount, 120);

    StartLevel();
    loading->Show({});
    RunLoading([this] { levels->Level->RegisterLoading(); });
    // Drops the phases of the level's own loading, so that the land's restore phase is the only
    // entry and its steps can be run by hand through index 0.
    loading->Clear();
    LandAt(0)->RegisterLoading();
    ASSERT_EQ(loading->LoadingPhases.size(), 1u);
    EXPECT_EQ(loading->LoadingPhases[0]->Count, 3);
    std::vector<size_t> perStep;
    for (int i = 0; i < 3; ++i) {
        // A step adds at most 50 pieces and the last one adds what is left: 120 pieces arrive as
        // 50, 50 and 20.
        loading->LoadingPhases[0]->Action(i);
        perStep.push_back(LandAt(0)->RubbishList.size());
    }
    EXPECT_EQ(perStep, (std::vector<size_t>{50, 100, 120}));
    for (const auto& piece : LandAt(0)->RubbishList) {
        EXPECT_EQ(piece->SceneObject()->Layer(), Engine::LayerMask::NameToLayer("Rubbish"));
        EXPECT_FALSE(piece->Rigidbody->IsKinematic());
        EXPECT_EQ(piece->Land, LandAt(0));
    }
    // The first run also ended with 120 pieces, so any of them still out would push this count
    // above 120.
    EXPECT_EQ(Live(), 120) << "the pieces of the last run went back to the pool";
}

TEST_F(RubbishTest, FreeSpotsAvoidTheBinsAndThePile) {
    auto level = NewGame();
    auto land = LandAt(1);  // at z = -20; spawn box x, z in [-8, 8) around it
    auto pile = Make("Pile", land->SceneObject())->AddComponent<ItemMoney>();
    pile->Size = Vector3(4, 0, 4);
    pile->Transform()->LocalPosition(Vector3(0, 0, 0));
    land->ItemMoney = pile;
    auto bin = Make("Bin", land->SceneObject())->AddComponent<ItemRecycleBin>();
    bin->Size = Vector3(2, 0, 2);
    bin->Transform()->LocalPosition(Vector3(6, 0, 6));
    land->ItemRecycleBin = bin;

    // Draws per candidate: x, y, z. 0.5 is the box centre (the pile), 0.875 the bin's centre.
    auto script = Script({0.5, 0.1, 0.5, 0.875, 0.2, 0.875, 0.1, 0.3, 0.2});
    // A draw d maps to -8 + 16 * d from the land's centre. The first candidate lands at (0, 0) in
    // the pile, the second at (6, 6) in the bin, and the third at (-6.4, -4.8), which is free. The
    // y draw is consumed as well, although the returned height is 0.
    Vector3 p = land->GetRandPosition(true);
    EXPECT_EQ(script->DoubleDraws(), 9) << "two candidates rejected";
    EXPECT_NEAR(p.X, -6.4f, 1e-4f);
    EXPECT_EQ(p.Y, 0.0f);
    EXPECT_NEAR(p.Z, -20 - 4.8f, 1e-4f);
    EXPECT_FALSE(pile->CheckInRange(p));
    EXPECT_FALSE(bin->CheckInRange(p));

    Script({0.5, 0.9, 0.5});
    p = land->GetRandPosition(false);
    EXPECT_TRUE(pile->CheckInRange(p)) << "without exclusion the pile's range is allowed";
    // The pile is 4 wide around (0, -20), so its range reaches x = 2 and z = -22 exactly.
    EXPECT_TRUE(pile->CheckInRange(Vector3(2, 7, -22))) << "edges count, height does not";

    // A pile covering the whole box: the search gives up after 100 candidates, warning once.
    pile->Size = Vector3(40, 0, 40);
    Engine::Log::Capture log;
    // Two searches of 100 candidates with three draws each use all 600 values. Index 297 is 99 *
    // 3, the x of the first search's last candidate: -8 + 16 * 0.75 = 4, while the other
    // candidates have x = -4.
    std::vector<double> draws(600, 0.25);
    draws[297] = 0.75;  // the 100th candidate's x
    script = Script(draws);
    p = land->GetRandPosition(true);
    EXPECT_EQ(script->DoubleDraws(), 300);
    EXPECT_NEAR(p.X, 4.0f, 1e-4f) << "the last candidate";
    // The second search also finds no free spot, yet the log still holds a single warning
    // afterwards.
    land->GetRandPosition(true);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    (void)level;
}

TEST_F(RubbishTest, ShowAndHideSwitchOnceAndAHiddenPieceStillCounts) {
    NewGame();
    auto land = LandAt(0);
    auto piece = land->RubbishList.front();
    auto& models = GameEntity<>::GamePool();
    ASSERT_TRUE(piece->IsShow);
    auto model = piece->RenderInstance;
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Transform()->Parent(), piece->RendererTrans);
    EXPECT_EQ(model->Layer(), Engine::LayerMask::NameToLayer("Rubbish"));
    // Models are pooled per entry of the settings list, and the piece remembers its entry in
    // TemplateIndex. This pool is separate from the one that holds the pieces themselves.
    const auto& template0 = RubbishSetting::Ins()->RubbishList.at(static_cast<size_t>(piece->TemplateIndex));
    const int live = models[template0].SpawnPrefabsCount();
    piece->Show();
    EXPECT_EQ(piece->RenderInstance, model) << "a second Show spawns nothing";
    EXPECT_EQ(models[template0].SpawnPrefabsCount(), live);

    // Hiding gives the model back to its pool and deactivates the piece, but leaves the piece in
    // the land's list, which is what the saved count is taken from.
    piece->Hide();
    EXPECT_FALSE(piece->IsShow);
    EXPECT_FALSE(piece->RenderInstance);
    EXPECT_FALSE(piece->SceneObject()->ActiveSelf());
    EXPECT_EQ(models[template0].SpawnPrefabsCount(), live - 1);
    piece->Hide();
    EXPECT_EQ(models[template0].SpawnPrefabsCount(), live - 1);
    EXPECT_EQ(static_cast<int>(land->RubbishList.size()), GeneralSetting::Ins()->InitRubbishCount);
    land->SaveSync();
    EXPECT_EQ(land->Data->RubbishCount, GeneralSetting::Ins()->InitRubbishCount) << "hidden pieces are saved";

    piece->Show();
    EXPECT_TRUE(piece->SceneObject()->ActiveSelf());
    EXPECT_TRUE(piece->RenderInstance);
}

TEST_F(RubbishTest, PhysicsStatesOfLyingAndTakenPieces) {
    NewGame();
    auto piece = LandAt(0)->RubbishList.front();
    const int rubbish = Engine::LayerMask::NameToLayer("Rubbish");
    const int recycle = Engine::LayerMask::NameToLayer("RubbishRecycle");

    piece->DisablePhysics(false);
    EXPECT_EQ(piece->SceneObject()->Layer(), recycle);
    EXPECT_EQ(piece->RenderInstance->Layer(), recycle);
    EXPECT_EQ(piece->CollisionDetectionMode, Engine::CollisionDetectionMode::Discrete);
    EXPECT_FALSE(piece->Rigidbody->IsKinematic());

    // Unlike the call with false, this makes the body kinematic and switches its collision mode.
    // The piece's own CollisionDetectionMode stays Discrete, the mode the body has again after
    // EnablePhysics.
    piece->DisablePhysics(true);
    EXPECT_TRUE(piece->Rigidbody->IsKinematic());
    EXPECT_EQ(piece->Rigidbody->CollisionDetectionMode(), Engine::CollisionDetectionMode::ContinuousSpeculative);

    piece->Rigidbody->IsKinematic(false);
    piece->IsKinematic = false;
    // A non-zero velocity on a non-kinematic body makes the later check for Zero prove that
    // EnablePhysics stops the piece.
    piece->Rigidbody->Velocity(Vector3(3, 4, 0));
    piece->EnablePhysics();
    EXPECT_EQ(piece->SceneObject()->Layer(), rubbish);
    EXPECT_EQ(piece->RenderInstance->Layer(), rubbish);
    EXPECT_FALSE(piece->Rigidbody->IsKinematic());
    EXPECT_EQ(piece->Rigidbody->CollisionDetectionMode(), Engine::CollisionDetectionMode::Discrete);
    EXPECT_EQ(piece->Rigidbody->Velocity(), Vector3::Zero());
}

TEST_F(RubbishTest, AnEmptyModelListFailsShowOutOfRange) {
    NewGame();
    auto setting = RubbishSetting::Ins();
    const auto models = setting->RubbishList;
    setting->RubbishList.clear();
    auto piece = LandAt(0)->RubbishList.front();
    // A piece that is already shown ignores Show, so it has to be hidden first for Show to look up
    // a model in the emptied list.
    piece->Hide();
    EXPECT_THROW(piece->Show(), Engine::ArgumentOutOfRangeException);
    // The settings object is shared, so the list is put back for whatever uses it next.
    // EXPECT_THROW does not end the test on failure, so this line is reached either way.
    setting->RubbishList = models;
}

TEST_F(RubbishTest, PiecesFallOntoTheLand) {
    NewGame();
    // 100 steps of 0.02 s give the pieces two seconds to fall and settle. The sideways limit of
    // 8.5 leaves half a unit beyond the spawn box's 8 for rolling.
    Step(100, 0.02f);
    for (const auto& piece : LandAt(0)->RubbishList) {
        EXPECT_GT(piece->Position().Y, 0.2f) << "resting on the floor";
        EXPECT_LT(piece->Position().Y, 1.3f) << "or on another piece";
        EXPECT_LE(std::abs(piece->Position().X), 8.5f);
    }
}

}  // namespace
