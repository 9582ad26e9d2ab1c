/*
 * Exercises pooled particle effects over simulated time. The tests build an effect template, play
 * it through a ParticleSpawner holder, advance the engine in small steps and check whether the
 * holder and its effect instance are still live or parked in the entity pool. The fixture moves
 * the engine step and a fake real-time clock together, so timing is repeatable and nothing waits.
 * Despawn deadlines are bracketed by one check shortly before and one shortly after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/runtime/particle/particle_spawner.h"
#include "framework/runtime/particle/real_time_particle.h"
#include "framework/runtime/particle/rewind_particle.h"
#include "framework/runtime/pool/pool_manager.h"
#include "platform/engine/host.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/lang/exceptions.h"

using namespace Veko::Particle;
using Engine::ParticleSystem;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

// Lives at namespace scope so the source lambda can read it without a capture. SetUp puts it back
// to 0 for each test.
double realClock = 0.0;

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Host::Reset();
        Engine::Host::Start();
        // The cap lies far above the 0.05 s steps used here, so no step is cut short.
        Engine::Time::MaximumDeltaTime(100.0f);
        realClock = 0.0;
        Engine::Time::SetRealtimeSource([] { return realClock; });
        parent = SceneObject::Create("Parent");
        // Placed off the origin so that world and local positions differ.
        parent->Transform()->Position(Vector3(5, 0, 0));
    }
    void TearDown() override {
        Engine::Time::SetRealtimeSource(nullptr);
        Engine::Host::Reset();
    }

    // An effect template: a root with one child system per entry (duration, looping). Particles
    // live shorter than any duration here unless a test asks for longer.
    static Ref<SceneObject> Effect(std::initializer_list<std::pair<float, bool>> systems, const char* name = "Spark",
                                   float lifetime = 0.2f) {
        Ref<SceneObject> root = SceneObject::CreateTemplate(name);
        for (const auto& [duration, loop] : systems) {
            Ref<SceneObject> child = SceneObject::CreateTemplate("System");
            child->Transform()->SetParent(root->Transform(), false);
            Ref<ParticleSystem> ps = child->AddComponent<ParticleSystem>();
            ps->Main().Duration = duration;
            ps->Main().Loop = loop;
            ps->Main().StartLifetime = lifetime;
            // Ten particles a second keeps expected counts simple: 2 s of emission gives about 20.
            ps->Emission().RateOverTime = 10.0f;
        }
        return root;
    }
    // Moves the real clock before the engine step, so code run inside the step sees both clocks
    // advanced. The 1e-4 slack absorbs float rounding in t: 0.1 s at 0.05 s makes two steps, never
    // a third. The real clock advances whatever the time scale is.
    static void Run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            realClock += dt;
            Engine::Host::Step(dt);
        }
    }
    // Being inactive is not enough, the pool must also hold the object. A null reference counts as
    // not parked.
    static bool Parked(const Ref<SceneObject>& o) {
        return o && !o->ActiveSelf() && ParticleSpawner::EntityPool().Contains(o);
    }

    Ref<SceneObject> parent;
};

TEST_F(Effects, OneShotSpawnPlaysUnderItsParentAndParksAfterTheLongestDuration) {
    // The effect's duration is the longest among the systems that end: 1 s beats 0.5 s, and the 9
    // s loop is left out. Parking is due at 1.0 + 0.1 = 1.1 s, between the checks at 1.05 s and
    // 1.15 s.
    Ref<SceneObject> fx = Effect({{1.0f, false}, {0.5f, false}, {9.0f, true}});
    Ref<ParticleSpawner> holder = ParticleSpawner::Spawn(fx, parent->Transform(), Vector3(5, 2, 0));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Transform()->Parent(), parent->Transform());
    // The position given to Spawn is in world space. Read as local, it would put the holder at x =
    // 10, since the parent sits at x = 5.
    EXPECT_EQ(holder->Transform()->Position(), Vector3(5, 2, 0));
    // Kept separately, because parking clears holder->Instance and the object is still needed for
    // the checks afterwards.
    Ref<SceneObject> ins = holder->Instance;
    ASSERT_TRUE(ins);
    EXPECT_EQ(ins->Transform()->Parent(), holder->Transform());
    EXPECT_EQ(ins->Transform()->LocalPosition(), Vector3::Zero());
    EXPECT_TRUE(ins->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(holder->ParticleDuration, 1.0f);
    EXPECT_EQ(holder->Particles.size(), 3u);
    EXPECT_TRUE(holder->Particles[0]->IsPlaying());

    Run(1.05f);
    EXPECT_TRUE(holder->SceneObject()->ActiveSelf()) << "still inside duration + 0.1 s";
    Run(0.1f);
    EXPECT_TRUE(Parked(ins));
    EXPECT_TRUE(Parked(holder->SceneObject()));
    // A parked holder lets go of its template and instance, so its next use carries nothing over.
    EXPECT_FALSE(holder->Prefab);
    EXPECT_FALSE(holder->Instance);

    // The parked holder is reused for the next one-shot.
    Ref<ParticleSpawner> again = ParticleSpawner::Spawn(fx, parent->Transform(), Vector3(5, 2, 0));
    EXPECT_EQ(again, holder);
    EXPECT_EQ(again->Instance, ins);
}

TEST_F(Effects, DespawnDelayFollowsDurationAndLoopingEffectsStayUntilStopped) {
    struct Case {
        const char* name;
        float duration;      // given to Spawn
        bool loop;
        float liveUntil;     // still live at this time
        float parkedAt;      // < 0: never by itself
    };
    // In the first row the given 2 s replaces the system's 0.5 s, so parking is due at 2.1 s. In
    // the second the only system loops, so there is no deadline.
    const Case cases[] = {
        {"given duration wins over systems", 2.0f, false, 2.05f, 2.15f},
        {"looping only never despawns", 0.0f, true, 10.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<SceneObject> fx = Effect({{0.5f, c.loop}}, c.name);
        Ref<ParticleSpawner> holder = ParticleSpawner::Spawn(fx, parent->Transform(), Vector3::Zero(), c.duration);
        Run(c.liveUntil);
        EXPECT_TRUE(holder->SceneObject()->ActiveSelf());
        if (c.parkedAt > 0) {
            Run(c.parkedAt - c.liveUntil);
            EXPECT_TRUE(Parked(holder->SceneObject()));
        } else {
            // Fetched before Stop, which parks both objects at once, with no step in between.
            Ref<SceneObject> ins = holder->Instance;
            holder->Stop();
            EXPECT_TRUE(Parked(ins));
            EXPECT_TRUE(Parked(holder->SceneObject()));
        }
    }
}

TEST_F(Effects, PlayingAgainRestartsTheEffectAndTheDelay) {
    Ref<ParticleSpawner> holder = ParticleSpawner::Spawn(Effect({{1.0f, false}}), parent->Transform(), Vector3::Zero());
    // Left alone, the holder would park at 1.1 s. Playing again at 0.8 s moves that to 0.8 + 1.1 =
    // 1.9 s, so it is live at 1.8 s and parked at 1.95 s.
    Run(0.8f);
    Ref<ParticleSystem> ps = holder->Particles[0];
    EXPECT_NEAR(ps->Time(), 0.8f, 1e-3f);
    holder->Play();
    EXPECT_NEAR(ps->Time(), 0.0f, 1e-3f) << "restarted";
    Run(1.0f);
    EXPECT_TRUE(holder->SceneObject()->ActiveSelf()) << "delay counts from the second Play";
    Run(0.15f);
    EXPECT_TRUE(Parked(holder->SceneObject()));
}

TEST_F(Effects, FadeOutStopsEmissionLaterAndFadeInRestartsWithoutDespawn) {
    // With a 5 s lifetime no particle dies while the counts below are compared, so only new
    // emission could change the number.
    Ref<ParticleSpawner> holder = ParticleSpawner::Spawn(Effect({{10.0f, false}}, "Spark", 5.0f), parent->Transform(), Vector3::Zero());
    Ref<ParticleSystem> ps = holder->Particles[0];
    holder->FadeOut(1.0f);
    Run(0.95f);
    EXPECT_TRUE(ps->Emission().Enabled);
    Run(0.1f);
    EXPECT_FALSE(ps->Emission().Enabled);
    const int32_t count = ps->ParticleCount();
    EXPECT_GT(count, 0);
    Run(0.5f);
    EXPECT_EQ(ps->ParticleCount(), count) << "no new particles, old ones live on";

    // FadeIn restarts the system immediately but holds emission back until its 0.5 s have passed.
    // It also turns auto-despawn off.
    holder->FadeIn(0.5f);
    EXPECT_FALSE(holder->AutoDeSpawn);
    EXPECT_NEAR(ps->Time(), 0.0f, 1e-3f) << "restarted at once";
    EXPECT_FALSE(ps->Emission().Enabled);
    Run(0.55f);
    EXPECT_TRUE(ps->Emission().Enabled);
    // Runs well past the 10 s duration plus 0.1 s, when a holder with auto-despawn would have
    // parked.
    Run(12.0f);
    EXPECT_TRUE(holder->SceneObject()->ActiveSelf()) << "auto-despawn is off";
}

TEST_F(Effects, ScaleMultipliesTheRecordedScales) {
    Ref<SceneObject> fx = Effect({{1.0f, false}, {1.0f, false}});
    // Set on the template before Spawn, because the holder records the scales its instance starts
    // with. A factor of 2 then gives 2 * 0.5 = 1 for this system.
    fx->Transform()->GetChild(1)->LocalScale(Vector3(0.5f, 0.5f, 0.5f));
    Ref<ParticleSpawner> holder = ParticleSpawner::Spawn(fx, parent->Transform(), Vector3::Zero());
    ASSERT_EQ(holder->ScaleDatas().size(), 2u);
    Ref<Transform> a = holder->ScaleDatas()[0].Transform, b = holder->ScaleDatas()[1].Transform;

    holder->SetScale(2.0f);
    EXPECT_EQ(a->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(b->LocalScale(), Vector3(1, 1, 1));
    // Each call works from the recorded scales, not the current ones: b becomes 0.5 * (1, 2, 3),
    // whereas building on the earlier factor of 2 would give (1, 2, 3). The vector form also sets
    // ScaleValue back to 1, so the two kinds of factor do not pile up.
    holder->SetScale(Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(holder->ScaleValue, 1.0f);
    EXPECT_EQ(a->LocalScale(), Vector3(1, 2, 3));
    EXPECT_EQ(b->LocalScale(), Vector3(0.5f, 1, 1.5f));

    holder->Reset();
    EXPECT_EQ(holder->ScaleVector, Vector3::One());
    EXPECT_FLOAT_EQ(holder->ScaleValue, 1.0f);
}

TEST_F(Effects, ScalingWithoutRecordsOrTemplateIsThePoolsError) {
    Ref<SceneObject> bare = SceneObject::Create("Bare");
    // A holder added by hand has no recorded scales and no template. SetScale throws in that
    // state, while Play returns without creating an instance.
    Ref<ParticleSpawner> holder = bare->AddComponent<ParticleSpawner>();
    EXPECT_THROW(holder->SetScale(2.0f), Engine::ArgumentNullException);
    holder->Play();  // no template: nothing
    EXPECT_FALSE(holder->Instance);
}

TEST_F(Effects, SceneHolderPlaysOnEnableAndKeepsItself) {
    Ref<SceneObject> fx = Effect({{1.0f, false}});
    Ref<SceneObject> placed = SceneObject::Create("Placed");
    // Kept inactive during setup: enabling is what starts playback, so Prefab and AutoPlay must be
    // in place before SetActive(true).
    placed->SetActive(false);
    Ref<ParticleSpawner> holder = placed->AddComponent<ParticleSpawner>();
    holder->Prefab = fx;
    holder->AutoPlay = true;
    placed->SetActive(true);
    Ref<SceneObject> ins = holder->Instance;
    ASSERT_TRUE(ins);
    EXPECT_TRUE(ins->ActiveInHierarchy());
    Run(1.15f);
    EXPECT_TRUE(Parked(ins));
    // Only the instance goes to the pool. This holder was placed in the scene and not made by
    // Spawn, so it stays active.
    EXPECT_TRUE(placed->ActiveSelf());
    EXPECT_EQ(holder->Prefab, fx) << "a scene holder keeps its template";
}

TEST_F(Effects, TheHolderResourceLoadsFromAssets) {
    // The loaded holder has no template, and its factors of 1 leave recorded scales as they are.
    Ref<ParticleSpawner> source = Engine::Resources::Load<ParticleSpawner>("ParticleSpawner");
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->Prefab);
    EXPECT_EQ(source->ScaleVector, Vector3::One());
    EXPECT_FLOAT_EQ(source->ScaleValue, 1.0f);
}

TEST_F(Effects, RealTimeParticleMovesOnlyWhileTimeIsScaled) {
    Ref<ParticleSpawner> holder =
        ParticleSpawner::Spawn(Effect({{10.0f, false}}), parent->Transform(), Vector3::Zero(), true, true, true);
    // This form of Spawn leaves a RealTimeParticle on the instance. At time scale 1 it must add
    // nothing, or the system would read 2 s after one second.
    Ref<RealTimeParticle> real = holder->Instance->GetComponent<RealTimeParticle>();
    ASSERT_TRUE(real);
    Ref<ParticleSystem> ps = holder->Particles[0];
    Run(1.0f);
    EXPECT_NEAR(ps->Time(), 1.0f, 1e-3f) << "time scale 1: only the normal step";
    // At scale 0 the engine step no longer advances the system, so the next second can come only
    // from the real clock that Run keeps moving.
    Engine::Time::TimeScale(0.0f);
    Run(1.0f);
    EXPECT_NEAR(ps->Time(), 2.0f, 1e-3f) << "paused game: real time drives it";
    Engine::Time::TimeScale(1.0f);
}

TEST_F(Effects, RewindRunsTheEffectBackwards) {
    Ref<SceneObject> fx = Effect({{2.0f, false}}, "Spark", 5.0f);
    Ref<ParticleSpawner> holder = ParticleSpawner::Spawn(fx, parent->Transform(), Vector3::Zero(), 8.0f, false);
    // Set before Play, which is the call that starts the effect in the chosen direction.
    holder->Rewind = true;
    holder->Play();
    Ref<RewindParticle> rewind = holder->Instance->GetComponent<RewindParticle>();
    ASSERT_TRUE(rewind);
    EXPECT_FLOAT_EQ(rewind->StartTime(), 5.0f) << "emission for 2 s, then the last particles live 5 s";
    Ref<ParticleSystem> ps = holder->Particles[0];
    // Twenty particles are born between 0 and 2 s and die between 5 and 7 s, so all are alive at 5
    // s. Going back 3 s reaches 2 s, still 20; going back 4 s reaches 1 s, when about 10 had been
    // emitted.
    Run(0.01f, 0.01f);
    EXPECT_NEAR(ps->ParticleCount(), 20, 1) << "the state at 5 s";
    Run(2.99f, 0.01f);
    EXPECT_NEAR(ps->ParticleCount(), 20, 1) << "the state at 2 s";
    Run(1.0f, 0.01f);
    EXPECT_NEAR(ps->ParticleCount(), 10, 1) << "about the state at 1 s";
    // Brings the total to 5.1 s, past the effect's beginning, where nothing has been emitted yet.
    Run(1.1f);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Effects, DurationCountsStartDelayAndParticleLifetime) {
    struct Case {
        const char* name;
        float rate;      // 0: bursts only
        float expected;  // start delay + the longer of duration and the longest lifetime
    };
    // With emission the result is 0.5 + max(3, 2) = 3.5. Without a rate the 3 s duration drops out
    // and 0.5 + 2 = 2.5 remains. The upper end of the 1 to 2 s lifetime range is what counts.
    const Case cases[] = {{"emitting", 10.0f, 3.5f}, {"bursts only", 0.0f, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<SceneObject> fx = Effect({{3.0f, false}}, c.name);
        // These settings belong on the template before Spawn, which creates the instance and works
        // out ParticleDuration.
        Ref<ParticleSystem> ps = fx->GetComponentInChildren<ParticleSystem>(true);
        ps->Main().StartDelay = 0.5f;
        ps->Main().StartLifetime = Engine::MinMaxCurve(1.0f, 2.0f);
        ps->Emission().RateOverTime = c.rate;
        Ref<ParticleSpawner> holder = ParticleSpawner::Spawn(fx, parent->Transform(), Vector3::Zero());
        EXPECT_FLOAT_EQ(holder->ParticleDuration, c.expected);
        // The effect stays until its last particle can have died, plus 0.1 s.
        Run(c.expected + 0.05f);
        EXPECT_TRUE(holder->SceneObject()->ActiveSelf());
        Run(0.1f);
        EXPECT_TRUE(Parked(holder->SceneObject()));
    }
}

}  // namespace
