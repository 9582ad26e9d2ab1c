/*
 * Drives the host loop frame by frame and checks the order of its phases, its clocks, quitting and
 * which thread counts as the main one. Script callbacks and host hooks append words to one shared
 * journal, so a single list shows how the two interleave; TakeJournal returns that list and
 * empties it for the next check. Explicit frame lengths keep the clock results independent of
 * machine speed. The host and its clocks are static state, so what a test sets on them must not
 * outlive it.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine_fixture.h"
#include "platform/lang/exceptions.h"

using namespace Engine;
using EngineTest::Journal;
using testing::ElementsAre;

namespace {

class Frames : public EngineTest::EngineFixture {
protected:
    // Hooks may capture locals of the test body by reference, and those are gone once the body
    // returns, so the hooks must be out before anything steps the host again.
    void TearDown() override {
        for (int32_t id : hooks_) Host::RemoveHook(id);
        EngineFixture::TearDown();
    }
    void Hook(HostPhase phase, const char* name) {
        hooks_.push_back(Host::AddHook(phase, [name] { Journal().push_back(name); }));
    }
    std::vector<int32_t> hooks_;
};

class Phases : public ScriptComponent {
public:
    void Start() override { Journal().push_back("Start"); }
    // The question mark makes the order check fail if the callback ever runs outside a fixed step.
    void FixedUpdate() override { Journal().push_back(Time::InFixedTimeStep() ? "FixedUpdate" : "FixedUpdate?"); }
    void Update() override {
        Journal().push_back("Update");
        if (Time::FrameCount() == 2) {
            // The closure dies with this statement while the coroutine waits for the end of the
            // frame, so the lambda must not capture anything.
            StartRoutine([]() -> Routine {
                co_yield WaitForEndOfFrame();
                Journal().push_back("EndOfFrame");
            }());
        }
    }
    void LateUpdate() override { Journal().push_back("LateUpdate"); }
    void OnDestroy() override { Journal().push_back("OnDestroy"); }
};

TEST_F(Frames, OneFrameRunsItsPhasesInOrder) {
    Hook(HostPhase::PhysicsStep, "Physics");
    Hook(HostPhase::Input, "Input");
    Hook(HostPhase::Render, "Render");  // added before the pre-render hook, still runs after it
    Hook(HostPhase::PreRender, "PreRender");
    Hook(HostPhase::PostFrame, "PostFrame");
    Hook(HostPhase::Quit, "Quit");
    Hook(HostPhase::Shutdown, "Shutdown");
    Ref<Phases> p = SceneObject::Create("P")->AddComponent<Phases>();
    Host::Step(0.02f);
    EXPECT_THAT(TakeJournal(), ElementsAre("Start", "Physics", "FixedUpdate", "Input", "Update", "LateUpdate",
                                           "PreRender", "Render", "PostFrame"))
        << "a script made before the frame starts before its fixed steps";
    // The destroy is only a request: the script still gets its whole second frame, and OnDestroy
    // comes after the end-of-frame routine but before the PostFrame hook.
    Object::Destroy(p->SceneObject());
    Host::Step(0.02f);
    EXPECT_THAT(TakeJournal(), ElementsAre("Physics", "FixedUpdate", "Input", "Update", "LateUpdate", "PreRender",
                                           "Render", "EndOfFrame", "OnDestroy", "PostFrame"));
    SceneObject::Create("Q")->AddComponent<EngineTest::Recorder>();
    Host::Step(0.0f);
    TakeJournal();
    // No frame is running, so the quit is carried out inside this call: callbacks, Quit hooks,
    // scene teardown, then Shutdown hooks.
    Host::Quit();
    EXPECT_THAT(TakeJournal(), ElementsAre("Q.OnApplicationQuit", "Quit", "Q.OnDisable", "Q.OnDestroy", "Shutdown"));
}

class Spawner : public ScriptComponent {
public:
    void Update() override {
        if (Time::FrameCount() == 1) SceneObject::Create("Spawned")->AddComponent<EngineTest::Recorder>();
    }
};

TEST_F(Frames, AScriptSpawnedInUpdateGetsTheNextFramesFixedSteps) {
    SceneObject::Create("Spawner")->AddComponent<Spawner>();
    // The two 0.02 s fixed steps of this frame are over before Update spawns the object, so it
    // wakes at once but its Start waits for the next frame, ahead of that frame's two steps.
    Host::Step(0.04f);
    EXPECT_THAT(TakeJournal(), ElementsAre("Spawned.Awake", "Spawned.OnEnable"));
    Host::Step(0.04f);
    EXPECT_THAT(TakeJournal(), ElementsAre("Spawned.Start", "Spawned.FixedUpdate", "Spawned.FixedUpdate",
                                           "Spawned.Update", "Spawned.LateUpdate"));
}

TEST_F(Frames, TimeFollowsScaleClampAndFixedSteps) {
    int fixedSteps = 0;
    hooks_.push_back(Host::AddHook(HostPhase::PhysicsStep, [&] {
        ++fixedSteps;
        EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
        EXPECT_TRUE(Time::InFixedTimeStep());
    }));
    Host::Step(0.1f);
    EXPECT_EQ(fixedSteps, 5);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    EXPECT_FALSE(Time::InFixedTimeStep());

    Time::TimeScale(0.5f);
    // Half scale turns 0.1 s into 0.05 s, which holds two whole steps (0.04 s), so the count goes
    // from 5 to 7 and 0.01 s is left over.
    Host::Step(0.1f);
    EXPECT_EQ(fixedSteps, 7);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::Time(), 0.15f, 1e-6f);
    EXPECT_NEAR(Time::UnscaledTime(), 0.2f, 1e-6f);

    Time::TimeScale(0.0f);
    Host::Step(0.1f);
    EXPECT_EQ(fixedSteps, 7) << "no physics while paused";
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);

    Time::TimeScale(1.0f);
    // The delta is clamped but the real-time clock is not: three frames of 0.1 s plus 5 s make 5.3
    // s.
    Host::Step(5.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime());
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.3f, 1e-5f) << "the stepped clock takes the whole frame";

    Time::SetRealtimeSource([] { return 123.0; });
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 123.0f);
    Time::SetRealtimeSource(nullptr);

    EXPECT_THROW(Time::TimeScale(-1.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(Time::FixedDeltaTime(0.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(Host::Step(-0.1f), ArgumentOutOfRangeException);
}

// Inside a fixed step the unscaled delta is the step the unscaled clock takes there.
TEST_F(Frames, FixedStepUnscaledDeltaAgreesWithTheUnscaledClock) {
    struct Row {
        float Scale;
        int Steps;           // fixed steps in a 0.1 s frame
        float UnscaledStep;  // FixedUnscaledDeltaTime, inside and outside a step
    };
    // The step count is 0.1 * Scale / 0.02 rounded down, and the unscaled step is 0.02 / Scale: at
    // 0.5 that gives 2 steps of 0.04 s. Scale 0 runs no step and reports 0.
    for (const Row& row : {Row{0.0f, 0, 0.0f}, Row{0.5f, 2, 0.04f}, Row{1.0f, 5, 0.02f}, Row{2.0f, 10, 0.01f}}) {
        SCOPED_TRACE(row.Scale);
        // The 0.5 row leaves 0.01 s of scaled time unspent, which would otherwise carry into the
        // next row's step count.
        Host::Reset();
        Time::TimeScale(row.Scale);
        std::vector<double> clock;
        int steps = 0;
        const int32_t id = Host::AddHook(HostPhase::PhysicsStep, [&] {
            ++steps;
            EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
            EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), row.UnscaledStep);
            EXPECT_FLOAT_EQ(Time::FixedUnscaledDeltaTime(), row.UnscaledStep);
            EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.02f);
            clock.push_back(Time::UnscaledTimeAsDouble());
            EXPECT_FLOAT_EQ(Time::UnscaledTime(), Time::FixedUnscaledTime());
        });
        Host::Step(0.1f);
        // The hook refers to locals of this loop pass, so it has to go before the next pass.
        Host::RemoveHook(id);
        EXPECT_EQ(steps, row.Steps);
        for (size_t i = 1; i < clock.size(); ++i) EXPECT_NEAR(clock[i] - clock[i - 1], row.UnscaledStep, 1e-6);
        EXPECT_FLOAT_EQ(Time::FixedUnscaledDeltaTime(), row.UnscaledStep) << "outside the step";
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    }
}

TEST_F(Frames, SmoothDeltaTimeIsAMovingAverageOfTheFrameLengths) {
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.0f);
    Host::Step(0.1f);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.1f) << "the first frame starts the average";
    Host::Step(0.2f);
    // Each frame moves the average a fifth of the way to the new length: 0.1 + (0.2 - 0.1) * 0.2 =
    // 0.12, then 0.136, then 0.1488.
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.12f);
    Host::Step(0.2f);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.136f);
    Time::TimeScale(0.5f);
    Host::Step(0.2f);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.1488f * 0.5f) << "scaled by the current time scale";
    Time::TimeScale(0.0f);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.0f) << "a pause stops it at once";
    Time::TimeScale(1.0f);
    Host::Step(5.0f);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.1488f + (Time::MaximumDeltaTime() - 0.1488f) * 0.2f)
        << "the clamped length is smoothed";
}

TEST_F(Frames, TimeSinceLevelLoadRestartsWithEachScene) {
    SceneManager::SetSceneLoader([](const String&, Scene) { return true; });
    Host::Start("A");
    Host::Step(0.25f);
    SceneManager::LoadScene("B");
    // The load is carried out in this frame and the level clock starts at its time, so only the
    // frame after it counts: 0.25 s, not 0.5.
    Host::Step(0.25f);
    Host::Step(0.25f);
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.25f, 1e-6f);
    EXPECT_THROW(Host::Start("A"), InvalidOperationException);
}

class Quitter : public ScriptComponent {
public:
    void Update() override { Host::Quit(); }
    void LateUpdate() override { Journal().push_back("LateUpdate"); }
    void OnApplicationQuit() override { Journal().push_back("Quit"); }
    void OnDestroy() override { Journal().push_back("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Journal().push_back(paused ? "Paused" : "Resumed"); }
};

TEST_F(Frames, QuitInsideAFrameFinishesTheFrameFirst) {
    Hook(HostPhase::Quit, "QuitHook");
    Host::Start();
    SceneObject::Create("Q")->AddComponent<Quitter>();
    // Pausing tells the script but does not stop Step: the frame below still runs through
    // LateUpdate, and the quit asked for in Update waits until it is done.
    Host::Pause(true);
    Host::Step(0.01f);
    EXPECT_THAT(TakeJournal(), ElementsAre("Paused", "LateUpdate", "Quit", "QuitHook", "OnDestroy"));
    EXPECT_FALSE(Host::IsPlaying());
}

class QuitAtThree : public ScriptComponent {
public:
    void Update() override {
        if (Time::FrameCount() == 3) Host::Quit();
    }
};

// Real time: only the frame count is checked, never a duration.
TEST_F(Frames, RunStepsFramesUntilQuit) {
    Host::TargetFrameRate(200);
    Host::Start();
    SceneObject::Create("Q")->AddComponent<QuitAtThree>();
    Host::Run();
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FALSE(Host::IsPlaying());
    EXPECT_GT(Time::RealtimeSinceStartupAsDouble(), 0.0);
}

TEST_F(Frames, TheMainThreadIsTheOneThatStartedTheHost) {
    const auto onWorker = [] {
        // Starts as true, so a false result can only come from the worker's own call; the join
        // makes the read race-free.
        bool main = true;
        std::thread([&main] { main = Host::IsMainThread(); }).join();
        return main;
    };
    Host::Reset();
    EXPECT_FALSE(Host::IsMainThread());
    Host::Step(0.01f);  // starts the host on this thread
    EXPECT_TRUE(Host::IsMainThread());
    EXPECT_FALSE(onWorker());
    Host::Reset();
    EXPECT_FALSE(Host::IsMainThread());
}

}  // namespace

#include "platform/math/layer_mask.h"

namespace {

// Run alone (as ctest runs each test), nothing else has read the project settings before.
TEST(HostStart, TheProjectsLayerNamesAreKnownFromStartUp) {
    Host::Reset();
    Host::Start();
    EXPECT_EQ(LayerMask::NameToLayer("Rubbish"), 11);
    // The mask has the layer's own bit set: layer 12 gives 4096.
    EXPECT_EQ(LayerMask::GetMask({"RubbishRecycle"}), 1 << 12);
    Host::Reset();
}

}  // namespace
