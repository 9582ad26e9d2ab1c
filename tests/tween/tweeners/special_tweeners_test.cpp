/*
 * Tests tweeners that do more than blend one value: shakes, paths, gravity and an animation that
 * drives another. Shakes and paths are sampled at chosen factors and compared with points worked
 * out by hand, so no frames are stepped. Speed-based path queries go through a cache of points
 * that the first such query builds and RefreshCache rebuilds. In the sub-animation tests the outer
 * data's PreSample marks the inner data, after which a value written to the linking tweener
 * becomes the inner progress.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/gui/gizmos.h"
#include "platform/math/global_random.h"
#include "platform/physics/physics.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/engine/swoop_animation.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/facade/tween_path_extension.h"
#include "tween/tweeners/special/special_tweeners.h"
#include "tween/tweeners/value/value_tweeners.h"

namespace {

using namespace Veko::Mirel;
using Engine::Vector3;

// Compares by axis with an absolute tolerance, so a failure shows which component is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

class SpecialTweenersTest : public TweenTests::TweenEngineFixture {
protected:
    // Returns only the transform of a new object; a test that needs the object again has to go
    // through it.
    static Engine::Ref<Engine::Transform> At(Vector3 position) {
        auto t = Engine::Ref<Engine::Transform>(&Engine::SceneObject::Create("Shaken")->TransformRef());
        t->Position(position);
        return t;
    }
    // A definite position shake of (0, 2, 0) on a transform at (1, 1, 1), prepared.
    std::shared_ptr<TweenShake> DefiniteShake() {
        // Kept in the fixture so that the test can read the same transform the shake writes.
        target_ = At({1, 1, 1});
        auto shake = Made<TweenShake>(target_);
        // Definite mode uses the amplitude as given instead of drawing a random one, which makes
        // the expected positions computable.
        shake->SetShakeMode(ShakeMode::Definite).SetShakePosition(Vector3(0, 2, 0));
        shake->PreSample();
        return shake;
    }
    Engine::Ref<Engine::Transform> target_;
};

TEST_F(SpecialTweenersTest, ShakeDecaysOverItsWaves) {
    auto shake = DefiniteShake();
    EXPECT_TRUE(shake->EnablePosition());
    EXPECT_FALSE(shake->EnableRotation() || shake->EnableScale());
    // Both ends must be at rest, so the shake starts and finishes without a jump.
    for (float f : {0.0f, 1.0f}) {
        shake->Sample(f);
        ExpectNear(target_->Position(), {1, 1, 1});
    }
    // The offset shrinks with 1 - factor: 2 * 0.95 = 1.9 puts Y at 2.9. Peaks at 0.05 and 0.25
    // with a trough at 0.15 mean a wave is 0.2 long, which fits five waves over the shake.
    shake->Sample(0.05f);  // first peak, upwards
    ExpectNear(target_->Position(), {1, 1 + 2 * 0.95f, 1});
    shake->Sample(0.25f);
    ExpectNear(target_->Position(), {1, 1 + 2 * 0.75f, 1});
    shake->Sample(0.15f);  // a trough
    ExpectNear(target_->Position(), {1, 1 - 2 * 0.85f, 1});

    shake->SetShakeCount(0);  // no waves at all
    for (float f : {0.05f, 0.3f, 0.7f}) {
        shake->Sample(f);
        ExpectNear(target_->Position(), {1, 1, 1});
    }
}

TEST_F(SpecialTweenersTest, ShakeStopRestoresOnlyEnabledParts) {
    auto shake = DefiniteShake();
    shake->SetShakeRotation(Vector3(0, 0, 10));
    // Prepared again, because rotation was switched on after DefiniteShake had already called
    // PreSample.
    shake->PreSample();
    shake->Sample(0.05f);
    const Vector3 shakenRotation = target_->EulerAngles();
    // The amplitude of 10 degrees times the decay of 0.95 at this first peak.
    EXPECT_NEAR(shakenRotation.Z, 9.5f, 1e-3f);
    // Switched off while still shaken, so the stop below puts position back but leaves the
    // rotation at 9.5 degrees.
    shake->EnableRotation(false);
    shake->StopSample();
    ExpectNear(target_->Position(), {1, 1, 1});
    ExpectNear(target_->EulerAngles(), shakenRotation);

    // With the mask off every part shakes; the random draws come from the global generator.
    auto all = Made<TweenShake>(At({0, 0, 0}));
    all->DisableIndependentAxis();
    EXPECT_TRUE(all->EnablePosition() && all->EnableRotation() && all->EnableScale());
    Engine::GlobalRandom::InitState(3);
    all->SetShakePosition(1.0f).SetShakeRotation(30.0f).SetShakeScale(0.5f);
    all->PreSample();
    // Seeding again with 3 replays the sequence that PreSample used, so the test can work out the
    // same random amplitudes itself.
    Engine::GlobalRandom::InitState(3);
    std::vector<float> draws;
    // The order matters as much as the seed: position X, Y, Z, then rotation, then scale, drawn
    // from -a to a. One draw more, fewer or out of place would shift those after it.
    for (float a : {1.0f, 1.0f, 1.0f, 30.0f, 30.0f, 30.0f, 0.5f, 0.5f, 0.5f}) draws.push_back(Engine::GlobalRandom::Range(-a, a));
    all->Sample(0.05f);
    ExpectNear(all->Target->Position(), Vector3(draws[0], draws[1], draws[2]) * 0.95f);
    // Scale shakes around its resting value of 1, so the offset is added to (1, 1, 1).
    ExpectNear(all->Target->LocalScale(), Vector3(1, 1, 1) + Vector3(draws[6], draws[7], draws[8]) * 0.95f);
}

TEST_F(SpecialTweenersTest, FacadeShakesShareTheirData) {
    auto target = At({0, 0, 0});
    auto settings = std::make_shared<TweenShakeData>();
    settings->Reset();
    auto shake = Swoop::Shake(target, settings, 1.0f);
    // The settings object is shared, not copied, so a later change to it reaches the tweener.
    EXPECT_EQ(shake->ShakeData, settings);
    EXPECT_TRUE(shake->EnablePosition() && shake->EnableRotation() && shake->EnableScale());
    EXPECT_EQ(shake->From, 0.0f);
    EXPECT_EQ(shake->To, 1.0f);

    // A single amplitude is spread over the three axes, and only the rotation part is on while
    // position stays off.
    auto rotation = Swoop::ShakeRotation(target, 15.0f, 3, 1.0f);
    EXPECT_FALSE(rotation->EnablePosition());
    EXPECT_TRUE(rotation->EnableRotation());
    EXPECT_EQ(rotation->ShakeData->Rotation, Vector3(15, 15, 15));
    EXPECT_EQ(rotation->ShakeData->Count, 3);

    // The vectors are position, rotation and scale in that order, followed by the wave count and
    // the duration.
    auto parts = Swoop::Shake(target, ShakeMode::Definite, Vector3(1, 0, 0), Vector3(), Vector3(0, 0, 2), 4, 1.0f);
    EXPECT_EQ(parts->ShakeData->Mode, ShakeMode::Definite);
    EXPECT_EQ(parts->ShakeData->Scale, Vector3(0, 0, 2));
    EXPECT_TRUE(parts->EnableScale());
}

TEST_F(SpecialTweenersTest, RevolutionAndSpiralPoints) {
    auto revolution = Made<TweenRevolution>(At({}));
    // A circle of radius 1 in the XZ plane. It starts on +X, reaches +Z after a quarter turn and
    // closes on its start at factor 1.
    revolution->Radius = Vector3(1, 0, 1);
    revolution->Center = Vector3(0, 0, 0);
    ExpectNear(revolution->GetPositionByFactor(0.0f), {1, 0, 0});
    ExpectNear(revolution->GetPositionByFactor(0.25f), {0, 0, 1});
    ExpectNear(revolution->GetPositionByFactor(1.0f), {1, 0, 0});

    auto spiral = Made<TweenSpiral>(At({}));
    spiral->Start = Vector3(0, 0, 0);
    ExpectNear(spiral->GetPositionByFactor(0.0f), {0, 0, 0});
    ExpectNear(spiral->GetPositionByFactor(1.0f), {0, 1, 0}, 1e-4f);

    // A position can be given as a fixed vector or taken from a transform. With neither set it is
    // the zero vector.
    const TargetPositionData fixed = Vector3(1, 2, 3);
    EXPECT_EQ(fixed.GetPosition(), Vector3(1, 2, 3));
    TargetPositionData followed;
    EXPECT_EQ(followed.GetPosition(), Vector3());
    followed.Transform = At({4, 5, 6});
    EXPECT_EQ(static_cast<Vector3>(followed), Vector3(4, 5, 6));
}

TEST_F(SpecialTweenersTest, PathSamplingAndItsCache) {
    auto target = At({});
    auto path = Made<TweenRevolution>(target);
    path->Radius = Vector3(1, 0, 1);
    path->Center = Vector3(0, 0, 0);
    path->Sample(-1.0f);
    ExpectNear(target->Position(), {1, 0, 0});
    // Factors outside 0..1 are clamped. If 1.25 wrapped around instead, it would give the quarter
    // point (0, 0, 1).
    path->Sample(1.25f);
    ExpectNear(target->Position(), {1, 0, 0});
    path->Sample(0.25f);
    ExpectNear(target->Position(), {0, 0, 1});

    // Speed based: the cache ends at the path's ends and moves forward inside a segment.
    EXPECT_FALSE(path->IsCached);
    const Vector3 start = path->GetPositionByFactorSpeedBased(0.0f);  // builds the cache
    // front() and back() below need a filled list, so the test stops if nothing was cached.
    ASSERT_TRUE(path->IsCached);
    ExpectNear(start, path->CachePositionList.front());
    ExpectNear(path->GetPositionByFactorSpeedBased(1.0f), path->CachePositionList.back());
    // A distance belongs to the segment between two neighbouring positions, so there is one fewer
    // than positions.
    EXPECT_EQ(path->CacheDistanceList.size() + 1, path->CachePositionList.size());
    // The circumference for radius 1. The cached segments are chords, which come out slightly
    // short of the arc, hence the tolerance.
    EXPECT_NEAR(path->Length, 2 * 3.14159265f, 1e-3f);
    // A factor step worth 0.3 units of path. On this circle the straight distance is 2 *
    // sin(0.15), about 0.2989, so the tolerance has to allow for the curve.
    const float step = 0.3f / path->Length;
    const Vector3 a = path->GetPositionByFactorSpeedBased(0.5f);
    const Vector3 b = path->GetPositionByFactorSpeedBased(0.5f + step);
    EXPECT_NEAR(Vector3::Distance(a, b), 0.3f, 5e-3f);  // a chord of the arc
    // Duration is the speed here, so 2 units per second take about 3.14 s for the whole circle.
    path->Duration = 2.0f;
    EXPECT_NEAR(path->GetSpeedBasedDuration(), path->Length / 2.0f, 1e-6f);
    path->Duration = 0.0f;
    EXPECT_EQ(path->GetSpeedBasedDuration(), std::numeric_limits<float>::infinity());

    // Precision 2: one position, no segment.
    TweenPathExtension::SetPrecision(path, 2.0f);
    path->RefreshCache();
    EXPECT_EQ(path->CachePositionList.size(), 1u);
    // Without a segment to look in, the query returns the zero vector, although the path itself
    // starts at (1, 0, 0).
    EXPECT_EQ(path->GetPositionByFactorSpeedBased(0.5f), Vector3());
    // Precision is the factor step between cached points, and a step of 0 would never reach the
    // end.
    path->Precision = 0.0f;  // too small: the default
    path->RefreshCache();
    EXPECT_EQ(path->Precision, TweenPathBase::DefaultPrecision);

    // A path of length 0 stays at its first position, and takes no time.
    path->Radius = Vector3(0, 0, 0);
    path->Center = Vector3(2, 0, 0);
    // No RefreshCache is called after the new radius and center, yet the query already answers for
    // them. Duration is still 0 from above, so zero length wins over zero speed and the result is
    // 0, not infinity.
    EXPECT_EQ(path->GetSpeedBasedDuration(), 0.0f);
    EXPECT_EQ(path->GetPositionByFactorSpeedBased(0.5f), Vector3(2, 0, 0));
}

TEST_F(SpecialTweenersTest, PathGuidesAreDrawn) {
    auto revolution = Made<TweenRevolution>(At({}));
    revolution->Precision = 0.25f;
    revolution->Center = Vector3(0, 0, 0);
    revolution->Deviation = Vector3(0, 1, 0);
    // The recorded calls are global, so earlier drawing would shift the indexes used below.
    Engine::Gizmos::ClearCalls();
    revolution->OnDrawGuides();
    const auto& calls = Engine::Gizmos::Calls();
    // A precision of 0.25 splits the path into four green segments, and three yellow guide lines
    // follow them.
    ASSERT_EQ(calls.size(), 4u + 3u);
    EXPECT_TRUE(calls[0].Color.Equals(Engine::Color::Green()));
    EXPECT_TRUE(calls[4].Color.Equals(Engine::Color::Yellow()));
    // The last guide joins the start of the path to center plus deviation, here (0, 1, 0).
    ExpectNear(calls[6].From, revolution->GetPositionByFactor(0.0f));
    ExpectNear(calls[6].To, {0, 1, 0});
    revolution->Target = nullptr;
    Engine::Gizmos::ClearCalls();
    revolution->OnDrawGuides();
    EXPECT_TRUE(Engine::Gizmos::Calls().empty());
}

TEST_F(SpecialTweenersTest, GravityTweenerLeavesGravityAlone) {
    // Set before the tweener is made, because creation reads the current gravity into From.
    Engine::Physics::Gravity({0, -9.81f, 0});
    auto gravity = Swoop::Create<TweenGravity>();
    EXPECT_FALSE(gravity->SupportTarget());
    EXPECT_EQ(gravity->From, Vector3(0, -9.81f, 0));
    gravity->PreSample();
    // With no end value chosen, a sample must leave the scene's gravity as it was.
    gravity->Sample(0.5f);
    EXPECT_EQ(Engine::Physics::Gravity(), Vector3(0, -9.81f, 0));
    auto moon = Swoop::Gravity(Vector3(0, -1.6f, 0), 1.0f);
    EXPECT_EQ(moon->From, Vector3(0, -9.81f, 0));
    moon->Sample(1.0f);
    EXPECT_EQ(Engine::Physics::Gravity(), Vector3(0, -1.6f, 0));

    auto remark = Made<TweenRemark>(nullptr);
    remark->Remark = Engine::String("note");
    remark->Reset();
    EXPECT_TRUE(remark->Remark.IsNull());
}

// Hosts whose data hold one float tweener recording its values.
class SubAnimationTest : public SpecialTweenersTest {
protected:
    // Passing null gives a host without a recorder. Otherwise the vector is held by plain pointer
    // and must outlive the sampling of the host.
    static Engine::Ref<SwoopAnimation> Host(std::vector<float>* samples) {
        auto host = Engine::SceneObject::Create("Host")->AddComponent<SwoopAnimation>();
        host->Data->Duration = 1.0f;
        if (samples) {
            auto recorder = std::make_shared<TweenFloat>();
            // Reset leaves the range at 0 to 1, so a recorded value equals the progress it was
            // sampled at.
            recorder->Reset();
            recorder->SetValueSetter([samples](float v) { samples->push_back(v); });
            host->Data->AddTweener(recorder);
        }
        return host;
    }
    // Links two hosts by adding to the first a tweener that aims at the second. Passing the same
    // host twice makes it aim at itself.
    static std::shared_ptr<TweenSubAnimation> Drive(const Engine::Ref<SwoopAnimation>& from, const Engine::Ref<SwoopAnimation>& to) {
        auto sub = std::make_shared<TweenSubAnimation>();
        sub->Reset();
        sub->Target = to;
        from->Data->AddTweener(sub);
        return sub;
    }
};

TEST_F(SubAnimationTest, DrivesAnotherHostsData) {
    std::vector<float> samples;
    auto outer = Host(nullptr);
    auto inner = Host(&samples);
    auto sub = Drive(outer, inner);
    // Preparing the outer data passes through the link and marks the inner data as driven from
    // outside.
    outer->Data->PreSample();
    EXPECT_TRUE(inner->Data->IsSubAnimation);
    sub->Value(0.5f);
    EXPECT_EQ(inner->Data->NormalizedProgress(), 0.5f);
    EXPECT_EQ(sub->Value(), 0.5f);
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.back(), 0.5f);

    // Aimed at its own host it does nothing.
    auto self = Drive(inner, inner);
    // The outer PreSample above set this flag, so clear it to see that a self-aimed tweener does
    // not set it.
    inner->Data->IsSubAnimation = false;
    self->PreSample();
    EXPECT_FALSE(inner->Data->IsSubAnimation);
    samples.clear();
    self->Value(0.25f);
    EXPECT_TRUE(samples.empty());
}

TEST_F(SubAnimationTest, ACycleOfTwoEnds) {
    std::vector<float> samples;
    auto a = Host(&samples);
    auto b = Host(nullptr);
    // The two links form a loop, so PreSample, Sample and StopSample must each break off when they
    // come back to a host already being handled. The single recorded 0.5 shows that a is sampled
    // once.
    Drive(a, b);
    Drive(b, a);
    a->Data->PreSample();
    a->Data->Sample(0.5f);
    EXPECT_EQ(samples, std::vector<float>{0.5f});
    a->Data->StopSample();
}

TEST(SubAnimationEditTime, ProgressWriteIsIgnored) {
    // Uses no fixture, so that the host stays in its reset state, outside play mode.
    Engine::Host::Reset();
    std::vector<float> samples;
    auto outer = Engine::SceneObject::Create("Outer")->AddComponent<SwoopAnimation>();
    auto inner = Engine::SceneObject::Create("Inner")->AddComponent<SwoopAnimation>();
    auto recorder = std::make_shared<TweenFloat>();
    recorder->Reset();
    recorder->SetValueSetter([&samples](float v) { samples.push_back(v); });
    inner->Data->AddTweener(recorder);
    auto sub = std::make_shared<TweenSubAnimation>();
    sub->Reset();
    sub->Target = inner;
    outer->Data->AddTweener(sub);
    outer->Data->PreSample();
    // The progress stays at 0 and the 0.5 is dropped, but the inner tweeners are still sampled,
    // which records a 0.
    sub->Value(0.5f);
    EXPECT_EQ(inner->Data->NormalizedProgress(), 0.0f);
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.back(), 0.0f);
    // Leaves a reset host for the tests that follow, since no fixture does it here.
    Engine::Host::Reset();
}

}  // namespace
