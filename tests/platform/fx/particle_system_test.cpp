/*
 * Drives particle systems through simulated host frames and checks particle counts, play state and
 * copied settings. MakeSystem attaches a configured system to a new scene object, and Run steps
 * the host in fixed frames, so the counts can be worked out exactly. At 10 per second a particle
 * is born every 0.1 s, the first one 0.1 s after the start. The last test evaluates curves and
 * gradients without any system.
 */
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/fx/particle_system.h"

using namespace Engine;

namespace {
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Host::Reset(); }
    void TearDown() override { Host::Reset(); }

    // A one-shot burst: 1 s of emission at 10 per second, particles living 0.5 s.
    static Ref<ParticleSystem> MakeSystem(const char* name = "Fx", bool playOnAwake = false) {
        Ref<ParticleSystem> ps = SceneObject::Create(name)->AddComponent<ParticleSystem>();
        ps->Main().Duration = 1.0f;
        ps->Main().Loop = false;
        ps->Main().StartLifetime = 0.5f;
        ps->Main().PlayOnAwake = playOnAwake;
        ps->Emission().RateOverTime = 10.0f;
        // Added to a live scene it played on awake with the default settings.
        if (!playOnAwake) ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        return ps;
    }
    static void Run(float seconds, float step = 0.05f) {
        // The slack of 1e-4 keeps summed float error from adding a frame: Run(1.0f) takes 20 steps
        // of 0.05 s.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) Host::Step(step);
    }
};

TEST_F(ParticleSystemTest, AliveUntilDurationPlusLifetimeThenStopped) {
    Ref<ParticleSystem> ps = MakeSystem();
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsEmitting());
    Run(1.0f);
    // At the end of emission the particles of the last half second live: 5 of them.
    EXPECT_EQ(ps->ParticleCount(), 5);
    // Emitting and playing are separate states: the system goes on playing until its last particle
    // is gone.
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    Run(0.4f);
    EXPECT_TRUE(ps->IsAlive());
    // At 1.4 s only the particle born at 1.0 s is left, as it lives until 1.5 s.
    EXPECT_EQ(ps->ParticleCount(), 1);
    // This passes 1.5 s, so the last particle dies and the system stops without a call to Stop.
    Run(0.15f);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, CountsFollowRateAndLifetimeWhileLooping) {
    Ref<ParticleSystem> ps = MakeSystem();
    ps->Main().Loop = true;
    ps->Main().StartLifetime = 1.97f;  // off the step grid: no birth and death at one instant
    ps->Play();
    Run(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 5);
    Run(2.0f);  // steady state: rate x lifetime
    // At 2.5 s the births from 0.6 s to 2.5 s lie within the last 1.97 s, which makes 20
    // particles.
    EXPECT_EQ(ps->ParticleCount(), 20);
    EXPECT_NEAR(ps->Time(), 0.5f, 1e-3f);  // wrapped in the one-second duration
    EXPECT_TRUE(ps->IsEmitting());
}

TEST_F(ParticleSystemTest, StopPauseClearAndChildren) {
    Ref<ParticleSystem> parent = MakeSystem("Parent");
    Ref<ParticleSystem> child = MakeSystem("Child");
    child->Transform()->SetParent(parent->Transform());
    // Play is passed on to systems on child transforms, so the child needs no call of its own.
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    Run(0.3f);
    EXPECT_EQ(child->ParticleCount(), 3);

    parent->Pause();
    // Twice the lifetime passes here, so the count below would drop if paused particles still
    // aged.
    Run(1.0f);
    EXPECT_TRUE(child->IsPaused());
    EXPECT_EQ(child->ParticleCount(), 3);

    parent->Play();  // resumes
    parent->Stop(false);  // only the parent: emission ends, particles live out
    EXPECT_TRUE(parent->IsStopped());
    // With false the question is about this system alone; without an argument the children count
    // too.
    EXPECT_TRUE(parent->IsAlive(false));
    EXPECT_TRUE(child->IsPlaying());
    // Half a second is a full lifetime, so the parent's last particles die. The child has reached
    // 0.8 s of its 1 s and still emits.
    Run(0.5f);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive());  // the child still plays

    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
    EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SimulateWithFixedSeedReplaysAndPauses) {
    Ref<ParticleSystem> ps = MakeSystem();
    // A random lifetime makes the particles differ from one another, so an equal replay shows the
    // seed at work.
    ps->Main().StartLifetime = MinMaxCurve(0.2f, 1.0f);
    ps->UseAutoRandomSeed(false);
    ps->RandomSeed(1234);
    ps->Simulate(0.8f, true, true, false);
    EXPECT_TRUE(ps->IsPaused());
    // Taken as a copy, because the runs below change the system's own list.
    const auto first = ps->Particles();
    ASSERT_FALSE(first.empty());
    // This run must leave no trace. The third argument restarts the system from its seed, so the
    // next call can reproduce the first list.
    ps->Simulate(0.3f, true, true, true);
    ps->Simulate(0.8f, true, true, false);
    ASSERT_EQ(ps->Particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_FLOAT_EQ(ps->Particles()[i].StartLifetime, first[i].StartLifetime);
    for (const auto& p : first) {
        EXPECT_GE(p.StartLifetime, 0.2f);
        EXPECT_LE(p.StartLifetime, 1.0f);
    }
    const int32_t count = ps->ParticleCount();
    Run(0.5f);  // paused: nothing moves
    EXPECT_EQ(ps->ParticleCount(), count);
    ps->Simulate(0.2f, true, false);  // on from the current state
    // The restarted 0.8 s plus 0.2 s; the half second of paused host frames adds nothing.
    EXPECT_NEAR(ps->TotalTime(), 1.0, 1e-4);
}

TEST_F(ParticleSystemTest, PlayOnAwakeSimulationSpeedUnscaledTimeAndStopAction) {
    Ref<ParticleSystem> ps = MakeSystem("Fx", true);
    // Switching the object off and on lets play on awake take effect again, now with the settings
    // from MakeSystem.
    ps->SceneObject()->SetActive(false);
    ps->SceneObject()->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    // At speed 2, frames worth 0.25 s advance the system by 0.5 s, enough for 5 births.
    ps->Main().SimulationSpeed = 2.0f;
    Time::TimeScale(0.0f);
    Run(0.25f);
    EXPECT_EQ(ps->ParticleCount(), 0);  // scaled time stands still
    ps->Main().UseUnscaledTime = true;
    Run(0.25f);  // 0.5 s of system time
    EXPECT_EQ(ps->ParticleCount(), 5);
    Time::TimeScale(1.0f);

    ps->Main().StopAction = ParticleSystemStopAction::Disable;
    // The stop action waits for the system to be finished. Clearing leaves no particles to wait
    // for, so the object is already disabled when Stop returns.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->SceneObject()->ActiveSelf());
}

TEST_F(ParticleSystemTest, InstantiateCopiesTheSettings) {
    Ref<ParticleSystem> ps = MakeSystem();
    ps->Main().StartLifetime = MinMaxCurve(0.5f, 2.0f);
    ps->Main().StopAction = ParticleSystemStopAction::Callback;
    ps->Emission().RateOverTime = 42.0f;
    ps->UseAutoRandomSeed(false);
    Ref<SceneObject> copy = Object::Instantiate(ps->SceneObject());
    Ref<ParticleSystem> other = copy->GetComponent<ParticleSystem>();
    ASSERT_TRUE(other);
    EXPECT_FLOAT_EQ(other->Main().Duration, 1.0f);
    EXPECT_FALSE(other->Main().Loop);
    // Two floats make a random range, so the mode has to survive the copy along with the bounds.
    EXPECT_EQ(other->Main().StartLifetime.Mode, ParticleSystemCurveMode::TwoConstants);
    EXPECT_FLOAT_EQ(other->Main().StartLifetime.ConstantMax, 2.0f);
    EXPECT_EQ(other->Main().StopAction, ParticleSystemStopAction::Callback);
    EXPECT_FLOAT_EQ(other->Emission().RateOverTime.Constant(), 42.0f);
    EXPECT_FALSE(other->UseAutoRandomSeed());
}

TEST_F(ParticleSystemTest, MinMaxCurveAndGradientModes) {
    // Evaluate takes the time first and the blend between the two bounds second; a single constant
    // ignores both.
    EXPECT_FLOAT_EQ(MinMaxCurve(3.0f).Evaluate(0.7f, 0.1f), 3.0f);
    // Blend 0.5 between 2 and 4 gives 3.
    EXPECT_FLOAT_EQ(MinMaxCurve(2.0f, 4.0f).Evaluate(0.0f, 0.5f), 3.0f);
    MinMaxCurve curve(2.0f, AnimationCurve::Linear(0, 0, 1, 1));
    // The first constructor argument multiplies the curve: 0.25 * 2 = 0.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    MinMaxCurve two(2.0f, AnimationCurve::Linear(0, 0, 1, 0), AnimationCurve::Linear(0, 1, 1, 1));
    // The lower curve is 0 and the upper one 1 throughout, so a blend of 0.25 gives 0.25, and the
    // multiplier of 2 makes it 0.5.
    EXPECT_FLOAT_EQ(two.Evaluate(0.5f, 0.25f), 0.5f);
    EXPECT_EQ(MinMaxGradient(Color(1, 0, 0, 1), Color(0, 0, 1, 1)).Evaluate(0, 0.5f), Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(MinMaxGradient(Color(0, 1, 0, 1)).Evaluate(0.9f, 0.0f), Color(0, 1, 0, 1));
}
}  // namespace
