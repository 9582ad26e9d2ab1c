/*
 * Checks tweeners for single components: rectangle anchors, audio mixer, animator and blend
 * shapes. The fixture can build a mixer with three exposed parameters and an animator with two
 * states. A test puts a tweener on a component, names the group, parameter or state it works on
 * where one is needed, then writes or samples a value and reads the component back. Where the
 * Swoop facade is used instead, the tests look at From, which it fills from the component's
 * present value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_mixer.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/tweeners/scene/component_tweeners.h"

namespace {

using namespace Veko::Mirel;
using Engine::Vector2;

class ComponentTweenersTest : public TweenTests::TweenEngineFixture {
protected:
    static Engine::Ref<Engine::AudioMixer> Mixer() {
        auto mixer = Engine::Object::Create<Engine::AudioMixer>("Mixer");
        // The names matter: a volume tweener for group Music works on MusicVolume, while the
        // property tweener uses Echo as it stands.
        mixer->ExposeParameter("MasterVolume", 0.0f);
        mixer->ExposeParameter("MusicVolume", -20.0f);
        mixer->ExposeParameter("Echo", 3.0f);
        return mixer;
    }
    // An animator in state "Idle" (2 s) with a zero-length "Blink" state and a trigger "Jump".
    static Engine::Ref<Engine::Animator> Animator() {
        auto controller = Engine::Object::Create<Engine::AnimatorController>("Controller");
        controller->Parameters = {{"Speed", Engine::AnimatorControllerParameterType::Float},
                                  {"Jump", Engine::AnimatorControllerParameterType::Trigger}};
        auto idle = Engine::Object::Create<Engine::AnimationClip>("Idle", 2.0f);
        auto blink = Engine::Object::Create<Engine::AnimationClip>("Blink", 0.0f);
        // Idle stands first and is the state the tests find running; Blink has to be reached
        // through Play.
        controller->Layers = {{"Base", 1.0f, {{"Idle", idle}, {"Blink", blink}}, Engine::String(), {}}};
        auto animator = Engine::SceneObject::Create("Hero")->AddComponent<Engine::Animator>();
        animator->RuntimeAnimatorController(controller);
        return animator;
    }
};

TEST_F(ComponentTweenersTest, AnchorWritesBothCorners) {
    auto rect = Engine::SceneObject::Create("Rect")->AddComponent<Engine::RectTransform>();
    auto anchor = Made<TweenAnchor>(rect);
    // The first two components go to the minimum corner and the last two to the maximum one.
    anchor->Value({0.1f, 0.2f, 0.9f, 0.8f});
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.1f, 0.2f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.9f, 0.8f));
    EXPECT_EQ(anchor->Value(), Engine::Vector4(0.1f, 0.2f, 0.9f, 0.8f));
}

TEST_F(ComponentTweenersTest, MixerVolumeMapsDecibels) {
    auto mixer = Mixer();
    auto volume = Made<TweenAudioMixerVolume>(mixer);
    EXPECT_EQ(volume->Group, Engine::String("Master"));
    // Volume maps to decibels as volume * 80 - 80, so 0.5 gives -40. A write above 1 is held at 1,
    // so 1.5 gives 0 dB.
    volume->Value(0.5f);
    float db = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", db));
    EXPECT_EQ(db, -40.0f);
    volume->Value(1.5f);
    mixer->GetFloat("MasterVolume", db);
    EXPECT_EQ(db, 0.0f);
    volume->SetGroup("Music");
    // The way back is (decibels + 80) / 80, so -20 gives 0.75.
    EXPECT_EQ(volume->Value(), 0.75f);
    volume->Reset();
    EXPECT_EQ(volume->Group, Engine::String("Master"));

    auto property = Made<TweenAudioMixerProperty>(mixer);
    EXPECT_EQ(property->Property, Engine::String(""));
    property->SetProperty("Echo");
    EXPECT_EQ(property->Value(), 3.0f);
    property->Value(5.0f);
    mixer->GetFloat("Echo", db);
    EXPECT_EQ(db, 5.0f);

    // Without a group the facade animates "Master".
    mixer->SetFloat("MasterVolume", -80.0f);
    // Master is now at the silent end, so From is 0 only if that group was read; Music would give
    // 0.75.
    auto tween = Swoop::Volume(mixer, 1.0f, 1.0f);
    EXPECT_EQ(tween->Group, Engine::String("Master"));
    EXPECT_EQ(tween->From, 0.0f);
    auto music = Swoop::Volume(mixer, Engine::String("Music"), 1.0f, 1.0f);
    EXPECT_EQ(music->From, 0.75f);
}

TEST_F(ComponentTweenersTest, TriggerChangesOncePerDirection) {
    auto animator = Animator();
    auto trigger = Made<TweenAnimatorParameterTrigger>(animator);
    trigger->SetParameter("Jump");
    // The value turns from false to true between 0.4 and 0.6. The animator is written only when
    // the value differs from the last one, so a trigger already consumed is not set again by later
    // samples on the same side.
    trigger->SetFrom(false).SetTo(true);
    trigger->PreSample();
    trigger->Sample(0.4f);
    EXPECT_FALSE(animator->GetBool("Jump"));
    trigger->Sample(0.6f);
    EXPECT_TRUE(animator->GetBool("Jump"));
    animator->ResetTrigger("Jump");  // consumed by a transition
    trigger->Sample(0.8f);
    EXPECT_FALSE(animator->GetBool("Jump"));  // not set a second time
    // Backward: reset once when the value falls.
    animator->SetTrigger("Jump");
    trigger->Sample(0.4f);
    EXPECT_FALSE(animator->GetBool("Jump"));
    // Set by hand once more: the value stays false from 0.4 to 0.2, so the tweener must not reset
    // it.
    animator->SetTrigger("Jump");
    trigger->Sample(0.2f);
    EXPECT_TRUE(animator->GetBool("Jump"));
    // The last state survives Reset.
    trigger->Reset();
    EXPECT_FALSE(trigger->Value());
    EXPECT_TRUE(Engine::String::IsNullOrEmpty(trigger->Parameter));
}

TEST_F(ComponentTweenersTest, EmptyParameterAndFadeClamp) {
    auto animator = Animator();
    animator->SetFloat("Speed", 4.0f);
    auto speed = Made<TweenAnimatorParameterFloat>(animator);
    // With no parameter named, a read gives 0 and a write goes nowhere: Speed keeps its 4 until
    // SetParameter names it.
    EXPECT_EQ(speed->Value(), 0.0f);
    speed->Value(9.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 4.0f);
    speed->SetParameter("Speed");
    EXPECT_EQ(speed->Value(), 4.0f);

    auto normalized = Made<TweenAnimatorNormalizedTime>(animator);
    normalized->SetFadeTime(2.0f);
    EXPECT_EQ(normalized->Fade, 1.0f);
    normalized->SetFadeTime(-1.0f);
    EXPECT_EQ(normalized->Fade, 0.0f);
}

TEST_F(ComponentTweenersTest, AnimatorTimeReadsTheStateLength) {
    auto animator = Animator();
    auto time = Made<TweenAnimatorTime>(animator);
    time->SetState("Idle");
    // A read gives the state's length in seconds while that state is current, and 0 for another
    // one.
    EXPECT_EQ(time->Value(), 2.0f);
    time->SetState("Blink");
    EXPECT_EQ(time->Value(), 0.0f);  // not the current state

    // A write is seconds over the state's length; the fade is 0.
    time->SetState("Idle");
    // One second of the two-second Idle is normalised time 0.5. Update(0) lets the animator take
    // up the change without moving time on.
    time->Value(1.0f);
    animator->Update(0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f);
    animator->Play("Blink", 0, 0.0f);
    animator->Update(0.0f);
    time->SetState("Blink");
    EXPECT_EQ(time->Value(), 0.0f);
    time->Value(1.0f);  // a zero length gives normalised time 0, not infinity
    animator->Update(0.0f);
    const auto blink = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(blink.IsName("Blink"));
    EXPECT_EQ(blink.NormalizedTime, 0.0f);

    // Disabled: reads 0 and writes nothing.
    animator->Enabled(false);
    time->SetState("Idle");
    EXPECT_EQ(time->Value(), 0.0f);
}

TEST_F(ComponentTweenersTest, BlendShapeResetAndFacade) {
    auto mesh = Engine::Object::Create<Engine::Mesh>();
    mesh->Vertices({{0, 0, 0}});
    // The mesh has one vertex, so the frame carries one offset.
    mesh->AddBlendShapeFrame("Smile", 100.0f, {{0, 1, 0}});
    auto renderer = Engine::SceneObject::Create("Face")->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SharedMesh(mesh);
    auto weight = Made<TweenBlendShapeWeight>(renderer);
    EXPECT_EQ(weight->BlendShapeIndex, -1);
    EXPECT_EQ(weight->From, 0.0f);
    EXPECT_EQ(weight->To, 100.0f);
    renderer->SetBlendShapeWeight(0, 30.0f);
    auto tween = Swoop::BlendShapeWeight(renderer, 0, 80.0f, 1.0f);
    EXPECT_EQ(tween->BlendShapeIndex, 0);
    EXPECT_EQ(tween->From, 30.0f);  // read with the index in force
}

}  // namespace
