/*
 * Tests a marker that rewrites a player's movement when the player enters it: input, speed, chosen
 * path, turn range, centring and direction. The fixture lays two blocks along z, each with a
 * 4-wide and a 6-wide path, and spawns a player. Each test authors a marker, which looks for its
 * block among its parents, and those that apply it call OnEnter by hand. Results are read from the
 * player's state and from the follower's path index for each block.
 */
#include "game/items/item_path.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/world/track/level_path_line.h"
#include "platform/lang/log.h"
#include "tests/game/items/catalogue_fixture.h"

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class ItemPathTest : public CatalogueTest::CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        // Two blocks of a 4-wide main path and a 6-wide second one.
        for (float z0 : {0.0f, 10.0f}) {
            // Blocks sit 10 apart and each path is 10 long, so the second block begins where the
            // first ends.
            auto block = Make("Block", CurrentLevel()->SceneObject())->AddComponent<LevelBlock>();
            block->Position(Vector3(0, 0, z0));
            for (float width : {4.0f, 6.0f}) {
                auto path = Make("Path", block->SceneObject())->AddComponent<LevelPathLine>();
                path->Width = width;
                path->Start = Child(path->SceneObject(), "Start", Vector3())->Transform();
                path->End = Child(path->SceneObject(), "End", Vector3(0, 0, 10))->Transform();
                block->PathList.push_back(path);
            }
            // Init comes after the path list is filled, so the block is set up with both paths in
            // place.
            block->Init();
            CurrentLevel()->BlockList.push_back(block);
            CurrentLevel()->BlockInsList.push_back(block);
        }
        player = SpawnPlayer();
        state = player->State;
        state->EnableInput = true;
    }

    // The author callback runs after the defaults, so a test can override them, and Init comes
    // last so that it works on the authored values.
    Ref<ItemPath> Marker(const std::function<void(ItemPath&)>& author, const Ref<Engine::SceneObject>& parent) {
        auto item = MakeItem<ItemPath>("Marker", [&](ItemPath& p) {
            p.EffectMode = ItemEffectMode::UnLimit;
            p.DeSpawnMode = ItemDeSpawnMode::None;
            author(p);
        }, parent);
        item->Init();
        return item;
    }
    Ref<Engine::SceneObject> BlockObject(int i) const {
        return CurrentLevel()->BlockInsList[static_cast<size_t>(i)]->SceneObject();
    }
    Ref<PathFollower> Follower() const { return player->Move->PathFollower; }

    Ref<Player> player;
    Ref<PlayerState> state;
};

TEST_F(ItemPathTest, FindsItsBlockAmongItsParentsAndOutsideAnyBlockIsMinusOne) {
    auto first = Marker([](ItemPath&) {}, BlockObject(0));
    EXPECT_EQ(first->Block, CurrentLevel()->BlockInsList[0]);
    EXPECT_EQ(first->BlockIndex, 0);
    // The direct parent is a plain object without a block, so the search has to climb one level
    // further.
    auto nested = Marker([](ItemPath&) {}, Make("Props", BlockObject(1)));
    EXPECT_EQ(nested->BlockIndex, 1) << "the nearest block";
    auto outside = Marker([](ItemPath&) {}, nullptr);
    EXPECT_FALSE(outside->Block);
    EXPECT_EQ(outside->BlockIndex, -1);
}

TEST_F(ItemPathTest, AppliesInputSpeedSwitchRangeCentringAndDirectionInThatOrder) {
    auto marker = Marker([](ItemPath& p) {
        p.EnableInput = false;
        p.ChangeSpeed = true;
        p.SpeedMultiply = 2.0f;
        p.SwitchPath = true;
        p.SwitchPathIndex = 1;
        p.GoToCenter = true;
        p.GoToCenterDuration = 0.5f;
        p.KeepDirection = true;
    }, BlockObject(0));
    const Ref<Engine::Transform> render = player->Render->RenderTrans;
    render->LocalPosition(Vector3(0.8f, 0, 0));
    // The range is half the path's width to each side, so the 4-wide path gives -2 to 2.
    ASSERT_EQ(state->TurnRange, Vector2(-2, 2));

    marker->OnEnter(player);
    EXPECT_FALSE(state->EnableInput);
    EXPECT_FLOAT_EQ(state->SpeedMultiply, 2.0f);
    EXPECT_EQ(Follower()->BlockPathIndexes[0], 1);
    EXPECT_FALSE(state->LimitTurnRange);
    // Path 1 is 6 wide, hence -3 to 3. Reading the range before the switch would still give -2 to
    // 2.
    EXPECT_EQ(state->TurnRange, Vector2(-3, 3)) << "the range is read after the switch";
    EXPECT_TRUE(state->KeepDirection);

    // Glides to the middle over GoToCenterDuration, through a value between the two.
    std::vector<float> xs;
    // Six samples cover 1.5 s, three times the centring duration, so the last one must be at rest.
    for (int i = 0; i < 6; ++i) {
        Step(1, 0.25f);
        xs.push_back(render->LocalPosition().X);
    }
    // Sorted when read backwards means that x never grows from one sample to the next.
    EXPECT_TRUE(std::is_sorted(xs.rbegin(), xs.rend()));
    // A sample strictly between the ends rules out a jump straight from 0.8 to 0.
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [](float x) { return x > 0.1f && x < 0.7f; }));
    EXPECT_FLOAT_EQ(xs.back(), 0.0f);
}

TEST_F(ItemPathTest, ALimitedRangeReplacesThePathsAndSpeedIsKeptUnlessChanged) {
    auto marker = Marker([](ItemPath& p) {
        p.LimitRange = true;
        p.Range = Vector2(-1.0f, 0.5f);
    }, BlockObject(0));
    // These values differ from what a reset would give, so the checks can tell a field left alone
    // from one that was written.
    state->SpeedMultiply = 1.5f;
    state->KeepDirection = true;
    marker->OnEnter(player);
    EXPECT_TRUE(state->LimitTurnRange);
    EXPECT_EQ(state->TurnRange, Vector2(-1.0f, 0.5f));
    EXPECT_FLOAT_EQ(state->SpeedMultiply, 1.5f);
    EXPECT_TRUE(state->EnableInput);
    // Direction has no switch of its own: the marker's false replaces the true set above, whereas
    // speed is kept because ChangeSpeed is off.
    EXPECT_FALSE(state->KeepDirection);
    EXPECT_EQ(Follower()->BlockPathIndexes, (std::vector<int32_t>{0, 0}));
}

TEST_F(ItemPathTest, ASwitchOutsideAnyBlockIsTheFollowersOutOfRangeFailure) {
    auto marker = Marker([](ItemPath& p) {
        p.EnableInput = false;
        p.ChangeSpeed = true;
        p.SpeedMultiply = 3.0f;
        p.SwitchPath = true;
        p.SwitchPathIndex = 1;
        p.LimitRange = true;
        p.Range = Vector2(-1, 1);
        p.KeepDirection = true;
    }, nullptr);
    Engine::Log::Capture log;
    // The marker's block index is -1, which the follower rejects. The exception is caught and
    // logged as one error, so OnEnter still returns normally.
    marker->OnEnter(player);
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToUtf8().rfind("On Item Effect\n", 0), 0u) << errors[0].ToUtf8();
    EXPECT_NE(errors[0].ToUtf8().find("ArgumentOutOfRange"), std::string::npos) << errors[0].ToUtf8();
    // The steps before the switch took effect, the ones after it did not.
    EXPECT_FALSE(state->EnableInput);
    EXPECT_FLOAT_EQ(state->SpeedMultiply, 3.0f);
    EXPECT_FALSE(state->LimitTurnRange);
    EXPECT_FALSE(state->KeepDirection);
    // The rejected switch leaves the path index of both blocks at 0.
    EXPECT_EQ(Follower()->BlockPathIndexes, (std::vector<int32_t>{0, 0}));
}

}  // namespace
