/*
 * Checks the animation helpers against a component holding two clips, Walk and Jump, with Walk as
 * the default. Events are added and removed by clip and method name, speed and time go to the
 * default clip's state, and the playing clip is chosen from the enabled states by weight. Results
 * are read back from the clips and states themselves, which shows that the helpers change the
 * shared objects and not copies.
 */
#include "framework/extension/animation_extension.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/lang/exceptions.h"

namespace {

using namespace Veko::Extension;
using Engine::AnimationClip;
using Engine::Ref;

// Clips and component are rebuilt for each test, so events or weights left by one test cannot
// reach the next.
class AnimationExtensionTest : public ExtensionTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        walk = Engine::Object::Create<AnimationClip>("Walk", 2.0f);
        jump = Engine::Object::Create<AnimationClip>("Jump", 1.0f);
        animation = Engine::SceneObject::Create("Hero")->AddComponent<Engine::Animation>();
        animation->AddClip(walk, "Walk");
        animation->AddClip(jump, "Jump");
        // Selects the default clip. SetSpeed and SetTime take no clip name and depend on this
        // choice.
        animation->Clip(walk);
    }
    Ref<AnimationClip> walk, jump;
    Ref<Engine::Animation> animation;
};

TEST_F(AnimationExtensionTest, AddAndRemoveEventsByMethodName) {
    EXPECT_EQ(AnimationExtension::AddEvent(animation, "Walk", "Step", 0.5f), animation);
    AnimationExtension::AddEvent(animation, "Walk", "Land", 1.0f);
    AnimationExtension::AddEvent(animation, "Walk", "Step", 1.5f);
    // Read through walk, not through the component: the clip found by name is the very object the
    // fixture holds.
    ASSERT_EQ(walk->Events().size(), 3u);
    EXPECT_EQ(walk->Events()[0].FunctionName, "Step");
    EXPECT_FLOAT_EQ(walk->Events()[0].Time, 0.5f);

    // The list is Step 0.5, Land 1.0, Step 1.5. Removing Step takes the 0.5 entry and leaves Land
    // followed by the later Step.
    AnimationExtension::RemoveEvent(animation, "Walk", "Step");
    ASSERT_EQ(walk->Events().size(), 2u) << "only the first match goes";
    EXPECT_EQ(walk->Events()[0].FunctionName, "Land");
    EXPECT_FLOAT_EQ(walk->Events()[1].Time, 1.5f);
    // An unknown method name is ignored, while an unknown clip name, as below, throws.
    AnimationExtension::RemoveEvent(animation, "Walk", "Fly");
    EXPECT_EQ(walk->Events().size(), 2u);

    EXPECT_THROW(AnimationExtension::AddEvent(animation, "Swim", "Step", 0.0f), Engine::NullReferenceException);
}

TEST_F(AnimationExtensionTest, SpeedAndTimeOfTheDefaultClip) {
    // SetSpeed returns the component, so its result can feed SetTime directly.
    AnimationExtension::SetTime(AnimationExtension::SetSpeed(animation, 2.0f), 0.75f);
    EXPECT_FLOAT_EQ(animation->State("Walk")->Speed(), 2.0f);
    EXPECT_FLOAT_EQ(animation->State("Walk")->Time(), 0.75f);
    EXPECT_FLOAT_EQ(animation->State("Jump")->Speed(), 1.0f);

    Ref<Engine::Animation> bare = Engine::SceneObject::Create("Bare")->AddComponent<Engine::Animation>();
    EXPECT_THROW(AnimationExtension::SetSpeed(bare, 1.0f), Engine::NullReferenceException) << "no default clip";
}

TEST_F(AnimationExtensionTest, PlayingClipIsTheHeaviestEnabledState) {
    Engine::AnimationState& w = *animation->State("Walk");
    Engine::AnimationState& j = *animation->State("Jump");
    // Both states are switched off explicitly, so the result does not depend on how a new
    // component starts.
    w.Enabled(false);
    j.Enabled(false);
    EXPECT_FALSE(AnimationExtension::GetPlayingClip(animation)) << "all disabled";

    w.Enabled(true);
    j.Enabled(true);
    // With equal weights the earlier clip, Walk, is kept. Jump needs a strictly greater weight,
    // such as 0.6, to replace it.
    w.Weight(0.5f);
    j.Weight(0.5f);
    EXPECT_EQ(AnimationExtension::GetPlayingClip(animation), walk) << "the first wins a tie";
    j.Weight(0.6f);
    EXPECT_EQ(AnimationExtension::GetPlayingClip(animation), jump);
    // Jump still weighs 0.6, more than Walk's 0.5, but a disabled state is left out of the
    // comparison.
    j.Enabled(false);
    EXPECT_EQ(AnimationExtension::GetPlayingClip(animation), walk);
    w.Weight(0.0f);
    EXPECT_FALSE(AnimationExtension::GetPlayingClip(animation)) << "weight 0 is not playing";
}

}  // namespace
