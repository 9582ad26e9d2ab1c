/*
 * Checks how the Animation component plays, blends and samples clips, using straight-line curves
 * so that each expected position can be worked out by hand. The fixture prepares an inactive box
 * with two clips, and a test starts it by activating the object. Host::Step then advances time,
 * and the results are read from the transform and the per-clip State.
 */
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/engine/host.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/lang/log.h"

using namespace Engine;

namespace {
class LegacyAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        rise = Object::Create<AnimationClip>("Rise", 1.0f);
        // Runs from 0 to 10 within 1 s, so y is 10 times the clip time.
        rise->SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 10));
        spin = Object::Create<AnimationClip>("Spin", 2.0f);
        spin->WrapMode(WrapMode::Loop);
        // Runs from 0 to 4 within 2 s, so x is twice the clip time.
        spin->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 4));
        Ref<SceneObject> o = SceneObject::Create("Box");
        // Kept inactive while the clips are added, so automatic play cannot begin before a test
        // has made its own settings.
        o->SetActive(false);
        anim = o->AddComponent<Animation>();
        anim->AddClip(spin, "Spin");
        // Makes Rise the default clip, the one automatic play picks; it also counts towards
        // GetClipCount.
        anim->Clip(rise);
    }
    void TearDown() override { Host::Reset(); }
    Ref<AnimationClip> rise, spin;
    Ref<Animation> anim;
};

TEST_F(LegacyAnimationTest, PlaysAutomaticallyAppliesCurvesAndStopsAtTheEnd) {
    anim->SceneObject()->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("Rise"));
    Host::Step(0.25f);
    EXPECT_NEAR(anim->Transform()->LocalPosition().Y, 2.5f, 1e-4f);
    EXPECT_NEAR(anim->State("Rise")->NormalizedTime(), 0.25f, 1e-5f);
    anim->State("Rise")->Speed(2.0f);
    Host::Step(0.25f);
    // 0.25 s at normal speed plus 0.25 s at double speed gives 0.75 s.
    EXPECT_NEAR(anim->State("Rise")->Time(), 0.75f, 1e-5f);
    // This step would reach 1.25 s, past the clip's end at 1 s, so playback stops with the final
    // value applied.
    Host::Step(0.25f);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_NEAR(anim->Transform()->LocalPosition().Y, 10.0f, 1e-4f);  // the last frame was shown
}

TEST_F(LegacyAnimationTest, PlayByNameLoopsCrossFadesAndRejectsUnknownNames) {
    anim->SceneObject()->SetActive(true);
    ASSERT_TRUE(anim->Play("Spin"));
    EXPECT_FALSE(anim->IsPlaying("Rise"));
    for (int i = 0; i < 10; ++i) Host::Step(0.25f);  // 2.5 s of a 2 s loop
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    // 2.5 s wraps to 0.5 s in the 2 s loop, and twice that is 1.
    EXPECT_NEAR(anim->Transform()->LocalPosition().X, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(anim->State("Spin")->Length(), 2.0f);

    anim->CrossFade("Rise", 0.5f);
    Host::Step(0.25f);
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    // Halfway through the 0.5 s fade the new clip has half the weight and the old one still plays.
    EXPECT_NEAR(anim->State("Rise")->Weight(), 0.5f, 1e-5f);
    // Brings the fade to 0.55 s, clearly past its end despite rounding, so Spin has been stopped.
    Host::Step(0.3f);
    EXPECT_FALSE(anim->IsPlaying("Spin"));
    EXPECT_FLOAT_EQ(anim->State("Rise")->Weight(), 1.0f);

    Log::Capture capture;
    EXPECT_FALSE(anim->Play("Jump"));
    EXPECT_TRUE(capture.Contains(LogType::Warning, "The animation state Jump could not be played because it couldn't be found!"));
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(LegacyAnimationTest, SampleAppliesWithoutAdvancing) {
    // Must be set before activation, since activating the object is what triggers automatic play.
    anim->PlayAutomatically(false);
    anim->SceneObject()->SetActive(true);
    EXPECT_FALSE(anim->IsPlaying());
    anim->Play("Rise");
    anim->State("Rise")->NormalizedTime(0.5f);
    // Applies the pose at half of the 1 s clip, y = 5, without a Host::Step, so the clip time
    // stays at 0.5.
    anim->Sample();
    EXPECT_NEAR(anim->Transform()->LocalPosition().Y, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(anim->State("Rise")->Time(), 0.5f);
    EXPECT_EQ(anim->GetClipCount(), 2);
}
}  // namespace
