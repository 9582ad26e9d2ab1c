/*
 * Drives single tweeners by hand to pin what one read, write or sample does to its target. Made
 * binds a tweener to a target with a duration of one second; a test then sets from and to values
 * and calls Sample with a factor, or uses Value directly as reader or writer. The particle tests
 * build a parent and a child system on top of this, and there PreSample has to come before the
 * first write because it finds the systems to play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/fx/particle_system.h"
#include "platform/math/global_random.h"
#include "platform/render/sprite_renderer.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/facade/swoop.h"
#include "tween/tweeners/scene/scene_tweeners.h"
#include "tween/tweeners/value/value_tweeners.h"

namespace {

using namespace Veko::Mirel;
using Engine::Vector3;

class SceneTweenersTest : public TweenTests::TweenEngineFixture {
protected:
    // T cannot be deduced from a nested TargetType, so callers name the tweener and the compiler
    // checks the target against it. Tweeners that take no target are given nullptr.
    template <class T>
    static std::shared_ptr<T> Made(const Engine::Ref<typename T::TargetType>& target) {
        auto tweener = Swoop::Create<T>();
        tweener->Target = target;
        tweener->Duration = 1.0f;
        tweener->Data()->Duration = 1.0f;
        return tweener;
    }
};

TEST_F(SceneTweenersTest, TransformSpaceIsReadAtEveryAccess) {
    // The parent is at X 10 and the child at local (1, 2, 3), which puts the child at world (11,
    // 2, 3).
    auto child = ChildTransform({10, 0, 0}, {1, 2, 3});
    auto position = Made<TweenPosition>(child);
    EXPECT_EQ(position->Value(), Vector3(11, 2, 3));
    position->Space = SpaceMode::Local;
    EXPECT_EQ(position->Value(), Vector3(1, 2, 3));
    position->SetFrom({0, 0, 0}).SetTo({2, 0, 0});
    // Half of 0 to 2 is 1, written as a local position here. After the switch to world space the
    // same factor puts the child at world X 1, which is local X -9.
    position->Sample(0.5f);
    EXPECT_EQ(child->LocalPosition(), Vector3(1, 0, 0));
    position->Space = SpaceMode::World;
    position->Sample(0.5f);
    EXPECT_EQ(child->Position(), Vector3(1, 0, 0));

    auto euler = Made<TweenEulerAngles>(child);
    // The parent's 90 degrees and the local 10 add up to 100 in world space, so a local write can
    // be told from a world one.
    child->Parent()->EulerAngles({0, 90, 0});
    euler->Space = SpaceMode::Local;
    euler->Value({0, 10, 0});
    EXPECT_NEAR(child->EulerAngles().Y, 100.0f, 1e-3f);

    // Scale is the local scale in either space.
    child->Parent()->LocalScale({2, 2, 2});
    auto scale = Made<TweenScale>(child);
    for (SpaceMode space : {SpaceMode::World, SpaceMode::Local}) {
        scale->Space = space;
        scale->SetFrom({1, 1, 1}).SetTo({3, 3, 3});
        scale->Sample(0.5f);
        EXPECT_EQ(child->LocalScale(), Vector3(2, 2, 2));
    }
    EXPECT_TRUE(position->SupportSpace() && euler->SupportSpace() && !scale->SupportSpace());
}

TEST_F(SceneTweenersTest, SpeedBasedPositionDuration) {
    auto child = ChildTransform({}, {});
    auto position = Made<TweenPosition>(child);
    position->SetFrom({0, 0, 0}).SetTo({0, 3, 4});
    // For a speed-based tween Duration is read as units per second. The distance from (0, 0, 0) to
    // (0, 3, 4) is 5, and 5 / 2 gives 2.5 s.
    position->Duration = 2.0f;
    EXPECT_EQ(position->GetSpeedBasedDuration(), 2.5f);
    // At speed 0 a real distance is never covered, so the answer is infinity.
    position->Duration = 0.0f;
    EXPECT_EQ(position->GetSpeedBasedDuration(), std::numeric_limits<float>::infinity());
    position->SetTo({0, 0, 0});  // zero distance: no time, at any speed (0 included)
    EXPECT_EQ(position->GetSpeedBasedDuration(), 0.0f);
}

TEST_F(SceneTweenersTest, SpriteAlphaKeepsTheOtherChannels) {
    auto object = Engine::SceneObject::Create("Sprite");
    auto sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->Color({0.2f, 0.4f, 0.6f, 1.0f});
    auto color = Made<TweenSpriteColor>(sprite);
    auto alpha = Made<TweenSpriteAlpha>(sprite);
    color->Value({0.9f, 0.8f, 0.7f, 1.0f});  // another tweener first, in the same frame
    alpha->SetFrom(1.0f).SetTo(0.0f);
    alpha->PreSample();
    // A quarter of the way from 1 to 0 is alpha 0.75. Had the other channels been copied when the
    // alpha tweener was made, this write would bring back 0.2, 0.4 and 0.6.
    alpha->Sample(0.25f);
    EXPECT_EQ(sprite->Color(), Engine::Color(0.9f, 0.8f, 0.7f, 0.75f));
}

TEST_F(SceneTweenersTest, ActiveFlagFlipsAboveHalf) {
    auto object = Engine::SceneObject::Create("Flag");
    object->SetActive(false);
    auto active = Made<TweenSceneObjectActive>(Engine::Ref<Engine::SceneObject>(object.Get()));
    active->PreSample();
    active->SetFrom(false).SetTo(true);
    // The flag changes only strictly above one half, so exactly 0.5 still gives the from value.
    active->Sample(0.5f);
    EXPECT_FALSE(object->ActiveSelf());
    active->Sample(0.5001f);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(SceneTweenersTest, TimeScaleOnlyWhilePlaying) {
    auto scale = Made<TweenTimeScale>(nullptr);
    EXPECT_FALSE(scale->SupportTarget());
    scale->Value(0.5f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    Engine::Host::Reset();  // editor preview
    // The checks that follow mean something only outside play mode, so stop here if the reset did
    // not leave it.
    ASSERT_FALSE(Engine::Application::IsPlaying());
    Engine::Time::TimeScale(0.5f);
    // The write is dropped, yet reading still works and returns the 0.5 set by the line before.
    scale->Value(2.0f);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(scale->Value(), 0.5f);
    Engine::Host::Step(0.02f);

    auto self = Made<TweenSelfTimeScale>(nullptr);
    // This scale is kept in the tweener's data, not in the engine's clock. A tweener made without
    // data therefore has nowhere to read it from and throws.
    self->Value(3.0f);
    EXPECT_EQ(self->Data()->SelfScale, 3.0f);
    auto loose = Swoop::CreateWithoutData<TweenSelfTimeScale>();
    EXPECT_THROW(loose->Value(), Engine::NullReferenceException);
}

class ParticleScrubTest : public SceneTweenersTest {
protected:
    // The base setup runs first, since the objects below need the prepared engine.
    void SetUp() override {
        SceneTweenersTest::SetUp();
        root = Engine::SceneObject::Create("Smoke");
        system = root->AddComponent<Engine::ParticleSystem>();
        // Random sizes between 0.1 and 2 make the particles depend on the seed. With a constant
        // size, two seeds could not be told apart by size.
        system->Main().StartSize = Engine::MinMaxCurve(0.1f, 2.0f);
        system->Emission().RateOverTime = 20.0f;
        auto child = Engine::SceneObject::Create("Sparks");
        // Parenting is what makes the second system one of the target's children for the
        // WithChildren checks.
        child->TransformRef().SetParent(Engine::Ref<Engine::Transform>(&root->TransformRef()));
        childSystem = child->AddComponent<Engine::ParticleSystem>();
        childSystem->Emission().RateOverTime = 20.0f;
        tweener = Made<TweenParticleSystem>(system);
    }
    // Reduces a system to one number per particle, in particle order. Start size reflects the seed
    // and age reflects the simulated time, so a difference in either shows when two pictures are
    // compared.
    static std::vector<float> Picture(const Engine::Ref<Engine::ParticleSystem>& s) {
        std::vector<float> out;
        for (const auto& p : s->Particles()) out.push_back(p.StartSize + p.Age);
        return out;
    }
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::ParticleSystem> system;
    Engine::Ref<Engine::ParticleSystem> childSystem;
    std::shared_ptr<TweenParticleSystem> tweener;
};

TEST_F(ParticleScrubTest, AnyTimeGivesTheSamePicture) {
    EXPECT_THROW(tweener->Value(1.0f), Engine::NullReferenceException);  // no systems found yet
    // A fixed global seed makes the seeds drawn later repeatable, so the comparisons below give
    // the same result on each run.
    Engine::GlobalRandom::InitState(7);
    tweener->PreSample();
    tweener->Value(1.0f);
    const auto fresh = Picture(system);
    ASSERT_FALSE(fresh.empty());
    EXPECT_FALSE(Picture(childSystem).empty());
    // Going on to 2 s and back to 1 s must rebuild the same particles. That works only if the
    // playback is repeated with the same seed.
    tweener->Value(2.0f);
    tweener->Value(1.0f);
    EXPECT_EQ(Picture(system), fresh);
    EXPECT_EQ(tweener->Value(), 1.0f);
    EXPECT_TRUE(system->UseAutoRandomSeed());  // put back after each playback

    // RandStart false keeps the first play's seed; true draws a new one.
    tweener->RandStart = false;
    // RandStart takes effect in PreSample, so it is called again after each change of the flag.
    tweener->PreSample();
    tweener->Value(1.0f);
    EXPECT_EQ(Picture(system), fresh);
    tweener->RandStart = true;
    tweener->PreSample();
    tweener->Value(1.0f);
    EXPECT_NE(Picture(system), fresh);

    // Without children only the target is simulated; the children are still cleared.
    tweener->WithChildren = false;
    tweener->Value(1.0f);
    EXPECT_FALSE(Picture(system).empty());
    EXPECT_TRUE(Picture(childSystem).empty());
    tweener->StopSample();
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(SceneTweenersTest, ValueTweenersKeepTheStoredValueUnderACallback) {
    auto value = Swoop::Create<TweenFloat>();
    value->Value(7.0f);
    std::vector<float> seen;
    // With a setter installed, samples go to the callback and bypass the stored value: 5 is seen
    // and the 7 written before stays. The lambda refers to seen, which must live as long as
    // sampling goes on.
    value->SetFrom(0.0f).SetTo(10.0f).SetValueSetter([&](float v) { seen.push_back(v); });
    value->Sample(0.5f);
    EXPECT_EQ(seen, std::vector<float>{5.0f});
    EXPECT_EQ(value->Value(), 7.0f);
}

TEST_F(SceneTweenersTest, EditorEventResetKeepsAuthoredListeners) {
    auto holder = Engine::SceneObject::Create("Holder");
    auto lid = Engine::SceneObject::Create("Lid");
    lid->TransformRef().SetParent(Engine::Ref<Engine::Transform>(&holder->TransformRef()));
    auto counter = lid->AddComponent<TweenTests::CallCounter>();
    auto tweener = std::make_shared<TweenEditorEventFloat>();
    Engine::PersistentCall call;
    // The call names its target by text, so the event needs the holder, whose child is named Lid,
    // to find the object. Void mode calls Count without passing the float.
    call.Target = "Lid";
    call.Method = "Count";
    call.Mode = Engine::PersistentListenerMode::Void;
    tweener->Event.AddPersistentListener(call);
    tweener->Event.Holder(Engine::Ref<Engine::SceneObject>(holder.Get()));
    int code = 0;
    tweener->Event.AddListener([&](float) { ++code; });
    tweener->Value(1.0f);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(counter->Calls, 1);
    // Reset drops the listener added in code, so code stays at 1, while the persistent call fires
    // again and brings the counter to 2.
    tweener->Reset();
    tweener->Value(2.0f);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(counter->Calls, 2);
    EXPECT_EQ(tweener->Value(), 2.0f);
    EXPECT_FALSE(tweener->SupportTarget());
}

}  // namespace
