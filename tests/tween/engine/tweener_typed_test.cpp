/*
 * Checks the rules that typed tweeners share, using a Vector3 tweener that keeps its value in
 * Live. Most tests call the tweener directly; one plays it through a data to see changed ends take
 * effect. Together they cover the axis mask, the getters, update listeners, copying between the
 * ends and the current value, and the recorded snapshot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/tween/engine/tween_test_support.h"
#include "tests/tween/engine/typed_test_support.h"

namespace {

using namespace Veko::Mirel;
using StoredVector3 = TweenTests::Stored<TweenValueVector3<Engine::Object>>;

// Reset leaves the ends at (0, 0, 0) and (1, 1, 1), and several tests below rely on them.
std::shared_ptr<StoredVector3> Fresh() {
    auto tweener = std::make_shared<StoredVector3>();
    tweener->Reset();
    return tweener;
}

TEST(TypedTweener, AxisRules) {
    auto t = Fresh();
    EXPECT_FALSE(t->EnableAxis);
    EXPECT_EQ(t->Axis, AxisConstraint::All);
    EXPECT_TRUE(t->AxisX() && t->AxisY() && t->AxisZ() && t->AxisW());
    t->SetAxisY(false);
    // X, Z and W: 2 + 8 + 16.
    EXPECT_EQ(static_cast<int>(t->Axis), 26);
    EXPECT_TRUE(t->EnableAxis);
    EXPECT_FALSE(t->AxisY());
    t->SetAxisY(true);
    EXPECT_EQ(static_cast<int>(t->Axis), 30);
    EXPECT_TRUE(t->EnableAxis);  // writing true does not turn the mask off
    t->SetAxis(false);
    EXPECT_EQ(t->Axis, AxisConstraint::None);
    EXPECT_TRUE(t->EnableAxis);
    t->SetAxis(true);
    EXPECT_EQ(t->Axis, AxisConstraint::All);
    EXPECT_TRUE(t->EnableAxis);
    t->SetAxis(AxisConstraint::X);
    EXPECT_TRUE(t->AxisX());
    EXPECT_FALSE(t->AxisY());
    // In this test only Reset switches the mask off again.
    t->Reset();
    EXPECT_FALSE(t->EnableAxis);
}

TEST(TypedTweener, GettersSurvivePreSampleAndResetReplacesThem) {
    auto t = Fresh();
    t->SetFromGetter([] { return Engine::Vector3(7, 7, 7); });
    t->FromGetter = t->FromGetter;  // still set
    t->ToGetter = nullptr;          // missing: PreSample fills it in
    t->PreSample();
    EXPECT_EQ(t->FromGetter(), Engine::Vector3(7, 7, 7));
    // The getter that PreSample fills in reads To, here still the default of ones.
    EXPECT_EQ(t->ToGetter(), Engine::Vector3(1, 1, 1));
    t->Reset();
    // Unlike PreSample, Reset replaces a getter that was already set.
    EXPECT_EQ(t->FromGetter(), Engine::Vector3(0, 0, 0));
}

TEST(TypedTweener, FromChangedDuringPlayTakesEffectAtTheNextSample) {
    auto data = TweenTests::MakeData(0);
    auto t = Fresh();
    data->AddTweener(t);
    data->Play(true);
    data->Tick(0.5f);
    EXPECT_EQ(t->Live, Engine::Vector3(0.5f, 0.5f, 0.5f));
    t->SetFrom(Engine::Vector3(1, 1, 1)).SetTo(Engine::Vector3(3, 3, 3));
    data->Tick(0.25f);
    // Play does not capture the ends. At 0.75 s of the 1 s tween the new ones give 1 + 2 * 0.75 =
    // 2.5.
    EXPECT_EQ(t->Live, Engine::Vector3(2.5f, 2.5f, 2.5f));
}

TEST(TypedTweener, ListenersAccumulateAndResetDropsThem) {
    auto t = Fresh();
    int first = 0;
    int second = 0;
    // A second SetOnUpdate adds a listener instead of replacing the first.
    t->SetOnUpdate([&](Engine::Vector3) { ++first; }).SetOnUpdate([&](Engine::Vector3) { ++second; });
    t->Sample(0.5f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    t->ResetCallback();
    t->Sample(0.5f);
    EXPECT_EQ(first, 1);
}

TEST(TypedTweener, ReverseAndCurrentValueMoves) {
    auto t = Fresh();
    t->SetFrom(Engine::Vector3(1, 2, 3)).SetTo(Engine::Vector3(4, 5, 6));
    t->ReverseFromTo();
    EXPECT_EQ(t->From, Engine::Vector3(4, 5, 6));
    t->ReverseFromTo();
    EXPECT_EQ(t->From, Engine::Vector3(1, 2, 3));
    // These go through Value, not the accessors.
    int setterCalls = 0;
    // The counter would reveal any copy that went through the setter; it must stay 0.
    t->SetValueSetter([&](Engine::Vector3) { ++setterCalls; });
    t->SetFrom2Current();
    EXPECT_EQ(t->Live, Engine::Vector3(1, 2, 3));
    // Live now differs from both ends, so each copy below is visible.
    t->Live = Engine::Vector3(9, 9, 9);
    t->SetCurrent2To();
    EXPECT_EQ(t->To, Engine::Vector3(9, 9, 9));
    t->SetTo2Current();
    t->SetCurrent2From();
    EXPECT_EQ(t->From, Engine::Vector3(9, 9, 9));
    EXPECT_EQ(setterCalls, 0);
}

TEST(TypedTweener, RestoreWithAndWithoutSnapshot) {
    auto t = std::make_shared<StoredVector3>();
    t->Live = Engine::Vector3(5, 5, 5);
    t->RestoreObject();  // no snapshot: the zero value
    EXPECT_EQ(t->Live, Engine::Vector3(0, 0, 0));
    t->Live = Engine::Vector3(2, 3, 4);
    // The snapshot is separate from the defaults, so the Reset that follows does not clear it.
    t->RecordObject();
    t->Reset();
    t->Live = Engine::Vector3(8, 8, 8);
    t->RestoreObject();  // the snapshot taken before the reset
    EXPECT_EQ(t->Live, Engine::Vector3(2, 3, 4));
}

}  // namespace
