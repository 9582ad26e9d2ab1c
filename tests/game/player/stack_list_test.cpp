/*
 * Builds a StackList, fills it with entries and checks how it places, sways, removes and releases
 * them. Adding an entry parents and scales it and makes its body kinematic, but leaves it where it
 * was; its place in the stack is written by a later physics step, and only with EnableInertia on.
 * Tests of placement therefore set the fields, add entries, call Step() and only then read local
 * positions. Set-up creates the stack but leaves Init() to the tests that need it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/player/stack_list.h"
#include "platform/lang/log.h"
#include "platform/physics/rigidbody.h"
#include "tests/game/game_fixture.h"

namespace {

using Engine::Ref;
using Engine::Vector3;

class StackListTest : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The fixed step equals the 0.02f frame time that the tests pass to Step(), so one stepped
        // frame stands for one physics step.
        Engine::Time::FixedDeltaTime(0.02f);
        stack = Make("Stack")->AddComponent<StackList>();
    }
    // The body is attached before CacheRendererComponent() runs, so it is already present when
    // components are cached. Tests then reach it through entry->Rigidbody.
    Ref<GameEntity<>> Entry(const char* name = "Piece") {
        auto entry = Make(name)->AddComponent<EmptyEntity>();
        entry->SceneObject()->AddComponent<Engine::Rigidbody>();
        entry->CacheRendererComponent();
        return entry;
    }
    Ref<StackList> stack;
};

TEST_F(StackListTest, SlotsFillALayerRowByRowThenStackUp) {
    struct Case {
        Engine::Vector2Int Grid;
        Vector3 Size;
        int Index;
        Vector3 Slot;
    };
    // Grid.X counts the slots along Z and Grid.Y those along X, and each axis starts at minus the
    // whole-number half of its count. With {2, 3}, index 5 gives Z = 5 % 2 - 1 = 0 and X = 5 / 2 -
    // 1 = 1. Index 6 is past the 2 * 3 slots of a layer, so it starts again at the first slot, one
    // Size.Y higher.
    const Case cases[] = {
        {{1, 1}, {0, 0.5f, 0}, 0, {0, 0, 0}},
        {{1, 1}, {0, 0.5f, 0}, 1, {0, 0.5f, 0}},
        {{1, 1}, {0, 0.5f, 0}, 2, {0, 1.0f, 0}},
        {{2, 3}, {1, 1, 1}, 0, {-1, 0, -1}},
        {{2, 3}, {1, 1, 1}, 1, {-1, 0, 0}},
        {{2, 3}, {1, 1, 1}, 2, {0, 0, -1}},
        {{2, 3}, {1, 1, 1}, 3, {0, 0, 0}},
        {{2, 3}, {1, 1, 1}, 4, {1, 0, -1}},
        {{2, 3}, {1, 1, 1}, 5, {1, 0, 0}},
        {{2, 3}, {1, 1, 1}, 6, {-1, 1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        stack->Grid = c.Grid;
        stack->Size = c.Size;
        EXPECT_EQ(stack->GetMoneyPosition(c.Index), c.Slot);
    }
}

TEST_F(StackListTest, AddedEntriesBecomeKinematicChildrenAtScaleAndAStandingStackSettlesOnItsSlots) {
    stack->Init();
    stack->Grid = Engine::Vector2Int(1, 1);
    stack->Size = Vector3(0, 0.5f, 0);
    stack->Scale = 0.5f;
    stack->EnableInertia = true;
    stack->MaxDistance = 2;
    stack->EffectFrame = 10;
    stack->EffectSpeed = 5;
    // Only this curve starts above zero, so a stack at rest still shows a height change: 0.5 *
    // MaxHeight 0.1 = 0.05 downwards. The offset and rotation curves start at 0 and add nothing.
    stack->HeightCurve = Engine::AnimationCurve::Linear(0, 0.5f, 1, 1);  // 0.5 at height fraction 0
    stack->MaxHeight = 0.1f;
    stack->OffsetCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    stack->MaxOffset = 0.5f;
    stack->RotateCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    stack->MaxRotate = 10;
    std::vector<Ref<GameEntity<>>> entries;
    for (int i = 0; i < 3; ++i) {
        auto entry = Entry();
        entry->Position(Vector3(5, 5, 5));
        stack->Add(entry);
        entries.push_back(entry);
        EXPECT_EQ(entry->Parent(), stack->Trans);
        EXPECT_EQ(entry->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
        EXPECT_TRUE(entry->Rigidbody->IsKinematic());
        EXPECT_EQ(entry->Position(), Vector3(5, 5, 5)) << "placed only by the next physics step";
    }
    Step(1, 0.02f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // For entry 2 this is 0.5 * 2 - 0.05 = 0.95. Scale halves the entries but not the distance
        // between slots.
        EXPECT_EQ(entries[i]->LocalPosition(), Vector3(0, 0.5f * i - 0.05f, 0)) << "slot plus the curves at 0";
        EXPECT_EQ(entries[i]->LocalEulerAngles(), Vector3::Zero());
    }
    EXPECT_EQ(stack->Count(), 3);
}

TEST_F(StackListTest, AMovingStackSwaysItsUpperEntriesWhileTheBottomOneKeepsTheCurvesAtZero) {
    stack->Init();
    stack->Grid = Engine::Vector2Int(1, 1);
    stack->Size = Vector3(0, 0.5f, 0);
    stack->EnableInertia = true;
    stack->MaxDistance = 2;
    stack->EffectFrame = 10;
    stack->EffectSpeed = 5;
    stack->OffsetCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    stack->MaxOffset = 0.5f;
    stack->RotateCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    stack->MaxRotate = 10;
    for (int i = 0; i < 4; ++i) stack->Add(Entry());
    // Moving the stack before each step gives every physics step a fresh displacement to turn into
    // sway, 3 units in total.
    for (int i = 0; i < 30; ++i) {
        stack->Position(stack->Position() + Vector3(0.1f, 0, 0));
        Step(1, 0.02f);
    }
    // The bottom entry sits at height fraction 0, where both curves are 0, so it stays exactly on
    // its slot however far the stack travels.
    EXPECT_EQ(stack->List[0]->LocalPosition(), Vector3(0, 0, 0));
    const Vector3 top = stack->List[3]->LocalPosition();
    EXPECT_GT(top.X, 0.0f) << "leaning along the travel, as the sway vector says";
    EXPECT_FLOAT_EQ(top.Y, 1.5f);
    EXPECT_LT(stack->CurrentDirection().X, 0.0f) << "the sway vector points back along the path";
    EXPECT_NE(stack->List[3]->LocalEulerAngles(), Vector3::Zero());

    // Standing still again: the sway decays and the entries return to their slots.
    for (int i = 0; i < 200; ++i) Step(1, 0.02f);
    EXPECT_NEAR(stack->List[3]->LocalPosition().X, 0.0f, 1e-3f);
}

// MaxDistance is left unset here while the stack moves, so the sway has no usable distance to be
// measured against. Entries must then sit on their plain slots: index 2 at 2 * 0.5 = 1.0. Ten
// moving steps may log one warning in total, not one per step.
TEST_F(StackListTest, ANonPositiveMaxDistanceMeansNoSwayAndOneWarningInsteadOfNaN) {
    Engine::Log::Capture capture;
    stack->Init();
    stack->Size = Vector3(0, 0.5f, 0);
    stack->EnableInertia = true;
    stack->EffectFrame = 5;
    stack->EffectSpeed = 5;
    stack->OffsetCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    stack->MaxOffset = 0.5f;
    for (int i = 0; i < 3; ++i) stack->Add(Entry());
    for (int i = 0; i < 10; ++i) {
        stack->Position(stack->Position() + Vector3(0.1f, 0, 0));
        Step(1, 0.02f);
    }
    const Vector3 top = stack->List[2]->LocalPosition();
    EXPECT_FALSE(std::isnan(top.X));
    EXPECT_EQ(top, Vector3(0, 1.0f, 0));
    EXPECT_EQ(capture.Messages(Engine::LogType::Warning).size(), 1u);
}

// The world position must survive both the change of parent in Add() and three physics steps,
// because EnableInertia stays off.
TEST_F(StackListTest, WithoutInertiaEntriesKeepWhereTheyWerePut) {
    stack->Init();
    stack->Size = Vector3(0, 0.5f, 0);
    stack->MaxDistance = 2;
    auto entry = Entry();
    entry->Position(Vector3(1, 2, 3));
    stack->Add(entry);
    Step(3, 0.02f);
    EXPECT_EQ(entry->Position(), Vector3(1, 2, 3));
}

TEST_F(StackListTest, InitReturnsPooledEntriesAndLeavesOthersWhereTheyAre) {
    auto coin = Engine::SceneObject::CreateTemplate("Coin")->AddComponent<EmptyEntity>();
    stack->Template = coin;
    // The count overload spawns entries from Template through the game pool, whereas the entity
    // overload takes an existing object. Init() has to tell the two kinds apart when it empties
    // the list.
    stack->Add(2);
    auto loose = Entry("Loose");
    stack->Add(loose);
    ASSERT_EQ(stack->Count(), 3);
    // Init() clears List, so the reference is taken beforehand to look at the entry afterwards.
    const auto pooled = stack->List[0];
    stack->Init();
    EXPECT_TRUE(stack->Active);
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_FALSE(pooled->SceneObject()->ActiveSelf()) << "back in the game pool";
    EXPECT_TRUE(loose->SceneObject()->ActiveSelf()) << "the game pool did not spawn it";
}

// Remove() takes either a count, working from the top, or one entry. The entry called third starts
// at index 2, stays there when the top goes, and drops to index 1 when second is removed, so its
// height goes from 1.0 to 0.5.
TEST_F(StackListTest, RemovingTakesFromTheTopAndAMiddleRemovalShiftsTheRestDown) {
    stack->Init();
    stack->Size = Vector3(0, 0.5f, 0);
    stack->EnableInertia = true;
    stack->MaxDistance = 2;
    auto coin = Engine::SceneObject::CreateTemplate("Coin")->AddComponent<EmptyEntity>();
    stack->Template = coin;
    stack->Add(4);
    Step(1, 0.02f);
    const auto second = stack->List[1];
    const auto third = stack->List[2];
    stack->Remove(1);
    EXPECT_EQ(stack->Count(), 3);
    Step(1, 0.02f);
    EXPECT_EQ(third->LocalPosition(), Vector3(0, 1.0f, 0)) << "the top's removal moves no slot";
    stack->Remove(second);
    stack->Remove(second);  // not in the list any more: nothing
    stack->Remove(Ref<GameEntity<>>());
    Step(1, 0.02f);
    EXPECT_EQ(stack->Count(), 2);
    EXPECT_EQ(third->LocalPosition(), Vector3(0, 0.5f, 0));
    // Asking for more than the two entries left empties the list without an error.
    stack->Remove(5);
    EXPECT_EQ(stack->Count(), 0);
}

TEST_F(StackListTest, SpreadStopsTheSwayAndFreesTheBodies) {
    stack->Init();
    stack->SpreadForce = 4;
    auto entry = Entry();
    stack->Add(entry);
    stack->Spread();
    EXPECT_FALSE(stack->Active);
    EXPECT_FALSE(entry->Rigidbody->IsKinematic());
    EXPECT_EQ(stack->Count(), 1);
    // This entity skips Entry() and so gets no Rigidbody. Add() accepts it, but Spread() needs a
    // body on it and throws.
    stack->Add(Make("Bare")->AddComponent<EmptyEntity>());
    EXPECT_THROW(stack->Spread(), Engine::NullReferenceException);
}

}  // namespace
