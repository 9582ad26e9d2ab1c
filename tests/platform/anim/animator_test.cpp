/*
 * Drives an animator through a small controller built in memory and checks its states, timing,
 * triggers and clip events. The fixture gives one scene object a listener and an animator, then
 * assigns the controller, whose base layer goes from Idle to Jump on a trigger and back when
 * Jump's clip has run out. Tests then move time by calling Update on the animator, or through the
 * host's frame step, and read the result back from layer 0. The host is reset before and after
 * each test because objects live in its shared state.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"

using namespace Engine;

namespace {
// Receives the clip event. It keeps each value in order, so a test can check both how often the
// event fired and what it carried.
class Listener : public ScriptComponent {
public:
    void OnStep(float value) { steps.push_back(value); }
    std::vector<float> steps;
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        auto idleClip = Object::Create<AnimationClip>("Idle", 2.0f);
        idleClip->WrapMode(WrapMode::Loop);
        // The event sits at 0.5 s of a 2 s clip, a quarter into each loop, and passes 7.0 to the
        // method called "OnStep".
        idleClip->AddEvent({0.5f, "OnStep", 7.0f, 0, String()});
        auto jumpClip = Object::Create<AnimationClip>("Jump", 0.5f);
        auto controller = Object::Create<AnimatorController>("Player");
        controller->Parameters = {{"Speed", AnimatorControllerParameterType::Float},
                                  {"Jump", AnimatorControllerParameterType::Trigger},
                                  {"Grounded", AnimatorControllerParameterType::Bool, 0, 0, true}};
        AnimatorControllerLayer base{"Base Layer", 1.0f, {{"Idle", idleClip}, {"Jump", jumpClip}}, String(), {}};
        // No exit time here: Idle is left as soon as an update sees the trigger, not at the end of
        // its clip.
        base.Transitions.push_back({"Idle", "Jump", {{AnimatorConditionMode::If, "Jump"}}, false, 1.0f, 0.0f});
        base.Transitions.push_back({"Jump", "Idle", {}, true, 1.0f, 0.0f});
        // "Wave" has no clip, so the state can be found by hash while the controller still counts
        // two clips.
        controller->Layers = {base, {"Upper", 0.0f, {{"Wave", nullptr}}, String(), {}}};
        auto go = SceneObject::Create("Hero");
        listener = go->AddComponent<Listener>();
        animator = go->AddComponent<Animator>();
        animator->RuntimeAnimatorController(controller);
    }
    void TearDown() override { Host::Reset(); }
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithItsClipLength) {
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.Length, 2.0f);
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_TRUE(animator->GetBool("Grounded"));
    EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("Wave")));
    EXPECT_EQ(animator->RuntimeAnimatorController()->AnimationClips().size(), 2u);
}

TEST_F(AnimatorTest, TimeAdvancesWithSpeedAndPlayJumps) {
    animator->Speed(2.0f);
    // 0.5 s at speed 2 is 1 s of a 2 s clip, hence the normalized time of 0.5.
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f);
    animator->Play("Idle", 0, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f);
}

TEST_F(AnimatorTest, TriggerDrivesTransitionAndIsConsumed) {
    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->GetBool("Jump"));
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator->GetBool("Jump"));
    // Jump leaves at its exit time.
    animator->Update(0.6f);
    // The 0.6 s step alone is longer than Jump's 0.5 s clip, so the exit is reached however much
    // time the entering update gave it.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    // The trigger was withdrawn before an update could see it, so Idle stays.
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, EventsCallMethodsByNameOncePerLoop) {
    // The event finds its target by name, so the method must be registered before time crosses 0.5
    // s.
    RegisterComponent<Listener>("AnimatorTestListener").method("OnStep", &Listener::OnStep);
    animator->Update(0.4f);
    EXPECT_TRUE(listener->steps.empty());
    animator->Update(0.2f);
    ASSERT_EQ(listener->steps.size(), 1u);
    EXPECT_FLOAT_EQ(listener->steps[0], 7.0f);
    // Total time goes from 0.6 s to 2.6 s and passes the event once more, at 2.5 s.
    animator->Update(2.0f);  // one more pass of the loop
    EXPECT_EQ(listener->steps.size(), 2u);
}

TEST_F(AnimatorTest, AdvancesInTheFrameLoop) {
    Host::Step(0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.125f, 1e-5f);
}
}  // namespace
