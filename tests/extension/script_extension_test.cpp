/*
 * Checks helpers that run an action later or repeatedly by starting routines on a component. Every
 * test shares the runner component that hosts the routines and the runs counter that Count's
 * actions raise. Step advances the engine by frames, so comparing the counter before and after it
 * tells whether an action ran inside the call or in a later frame. The last tests drive unstarted
 * routines by hand and follow nested ones through their yields.
 */
#include "framework/extension/script_extension.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace {

using namespace Veko::Extension;
using ExtensionTest::Runner;

class ScriptExtensionTest : public ExtensionTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        runner = Engine::SceneObject::Create("Runner")->AddComponent<Runner>();
    }
    Engine::Ref<Runner> runner;
    int runs = 0;
    // Each action captures the fixture and raises the same counter, so routines started side by
    // side add up in runs. Tests set it back to 0 between their phases.
    ScriptExtension::Action Count() {
        return [this] { ++runs; };
    }
};

TEST_F(ScriptExtensionTest, ExecuteWhenRunsOnceTheFirstTimeTheConditionHolds) {
    ScriptExtension::ExecuteWhen(runner, Count(), nullptr);
    ScriptExtension::ExecuteWhen(runner, Count(), [] { return true; });
    EXPECT_EQ(runs, 2) << "absent or holding conditions run inside the call";

    runs = 0;
    int tests = 0;
    // The condition is tested once inside the call and once per frame: counts 1 and 2 fail, and
    // count 3 in the second step lets the action run. The final value of 3 shows that testing
    // stops after that.
    ScriptExtension::ExecuteWhen(runner, Count(), [&tests] { return ++tests >= 3; });
    EXPECT_EQ(runs, 0);
    Step();
    EXPECT_EQ(runs, 0);
    Step();
    EXPECT_EQ(runs, 1);
    Step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(tests, 3);
}

TEST_F(ScriptExtensionTest, ExecuteUntilRunsInEveryFrameBeforeTheConditionHolds) {
    // A missing condition counts as holding already, so there is nothing to repeat. In ExecuteWhen
    // the same rule makes the action run at once.
    ScriptExtension::ExecuteUntil(runner, Count(), nullptr);
    ScriptExtension::ExecuteUntil(runner, Count(), [] { return true; });
    Step(2);
    EXPECT_EQ(runs, 0);

    int frame = 0;
    // Runs happen at frame 0 inside the call, then at 1 and 2. At 3 the condition holds before the
    // action, which leaves 3 runs although the loop goes on to 5.
    ScriptExtension::ExecuteUntil(runner, Count(), [&frame] { return frame >= 3; });
    EXPECT_EQ(runs, 1) << "the first run is inside the call";
    for (int i = 0; i < 5; ++i) {
        ++frame;
        Step();
    }
    EXPECT_EQ(runs, 3);
}

TEST_F(ScriptExtensionTest, ExecuteDelayUsesScaledOrRealTimeAndNeverRunsInsideTheCall) {
    // Even a delay of zero waits for the next frame.
    ScriptExtension::ExecuteDelay(runner, Count(), 0.0f);
    EXPECT_EQ(runs, 0);
    Step();
    EXPECT_EQ(runs, 1);

    runs = 0;
    Engine::Time::TimeScale(0.0f);
    int real = 0;
    ScriptExtension::ExecuteDelay(runner, Count(), 0.5f);
    // The last argument false selects real time. That delay ends between the fourth and the sixth
    // step, while its scaled twin stays pending.
    ScriptExtension::ExecuteDelay(runner, [&real] { ++real; }, 0.5f, false);
    Step(4);
    EXPECT_EQ(real, 0);
    Step(2);
    EXPECT_EQ(real, 1);
    Step(20);
    EXPECT_EQ(runs, 0) << "scaled time stands still at time scale 0";
    // The time scale is static, so it is put back for whatever runs next.
    Engine::Time::TimeScale(1.0f);
}

TEST_F(ScriptExtensionTest, FrameCountingRoutines) {
    // The count is a number of repeats, one per frame from the next frame on, and not a distance:
    // 3 gives runs in three successive steps. ExecuteAfterFrames below treats its count as a wait
    // before a single run.
    ScriptExtension::ExecuteNextFrame(runner, Count(), 3);
    EXPECT_EQ(runs, 0);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(runs);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 3, 3}));

    runs = 0;
    ScriptExtension::ExecuteNextFrame(runner, Count(), 0);
    Step(2);
    EXPECT_EQ(runs, 0);

    // With nothing to wait for, zero and negative counts run the action inside the call.
    ScriptExtension::ExecuteAfterFrames(runner, Count(), 0);
    ScriptExtension::ExecuteAfterFrames(runner, Count(), -1);
    EXPECT_EQ(runs, 2);
    runs = 0;
    ScriptExtension::ExecuteAfterFrames(runner, Count(), 2);
    Step();
    EXPECT_EQ(runs, 0);
    Step();
    EXPECT_EQ(runs, 1);
}

TEST_F(ScriptExtensionTest, ExecuteEndOfFrameRunsAfterTheFrameNotInTheCall) {
    ScriptExtension::ExecuteEndOfFrame(runner, Count());
    EXPECT_EQ(runs, 0);
    Step();
    EXPECT_EQ(runs, 1);
    Step();
    EXPECT_EQ(runs, 1);
}

TEST_F(ScriptExtensionTest, RoutinesEndWithTheirObject) {
    ScriptExtension::ExecuteDelay(runner, Count(), 0.2f);
    ScriptExtension::ExecuteNextFrame(runner, Count(), 5);
    Step();
    EXPECT_EQ(runs, 1);
    // Deactivating the object ends its routines for good. The four repeats still due and the
    // pending delay do not resume when it is activated again, so runs stays at 1.
    runner->SceneObject()->SetActive(false);
    Step(5);
    runner->SceneObject()->SetActive(true);
    Step(5);
    EXPECT_EQ(runs, 1);

    Engine::Ref<Runner> other = Engine::SceneObject::Create("Other")->AddComponent<Runner>();
    Engine::RoutineHandle handle = ScriptExtension::ExecuteDelay(other, Count(), 0.2f);
    EXPECT_TRUE(handle.IsRunning());
    Engine::Object::Destroy(other->SceneObject());
    Step(5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THROW(ScriptExtension::ExecuteDelay(other, Count(), 0.2f), Engine::NullReferenceException);
}

TEST_F(ScriptExtensionTest, HandleStopsTheRoutineAndAThrowingActionEndsOnlyItsOwn) {
    Engine::RoutineHandle handle = ScriptExtension::ExecuteDelay(runner, Count(), 0.2f);
    runner->StopRoutine(handle);
    // This action throws on its first run, which ends its own routine; the neighbour on the same
    // runner must still reach all three runs. The stopped delay adds nothing.
    ScriptExtension::ExecuteNextFrame(runner, [] { throw Engine::InvalidOperationException("boom"); }, 3);
    ScriptExtension::ExecuteNextFrame(runner, Count(), 3);
    {
        Engine::Log::Capture capture;
        Step(5);
    }
    EXPECT_EQ(runs, 3);
}

TEST_F(ScriptExtensionTest, CoroutineTwinsAreUnstarted) {
    // Building the routine runs none of its body. The first MoveNext runs the action and reports
    // the end, and further calls change nothing.
    Engine::Routine routine = ScriptExtension::ExecuteWhenCoroutine(Count(), nullptr);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(routine.Reset(), Engine::NotSupportedException);
}

// The counter shows how far the body has got: a yielded true is passed in the same step, while
// nullptr waits for the next frame.
Engine::Routine YieldTwoTruesThenAFrame(int* steps) {
    ++*steps;
    co_yield true;
    ++*steps;
    co_yield true;
    ++*steps;
    co_yield nullptr;
    ++*steps;
}

Engine::Routine Outer(int* steps, int* done) {
    co_yield YieldTwoTruesThenAFrame(steps);
    ++*done;
}

Engine::Routine YieldFalse(int* done) {
    co_yield false;
    ++*done;
}

TEST_F(ScriptExtensionTest, StartCoroutineSyncFlattensNestedRoutines) {
    int steps = 0, done = 0;
    ScriptExtension::StartCoroutineSync(runner, Outer(&steps, &done));
    // Steps 1 to 3 happen inside the call, up to the yielded nullptr. The next frame makes it 4,
    // ends the child and lets Outer raise done.
    EXPECT_EQ(steps, 3) << "the nested routine starts and goes through its trues at once";
    EXPECT_EQ(done, 0);
    Step();
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(done, 1) << "the parent goes on in the step its child ends";

    int falseDone = 0;
    ScriptExtension::StartCoroutineSync(runner, YieldFalse(&falseDone));
    EXPECT_EQ(falseDone, 0) << "a yielded false costs a frame";
    Step();
    EXPECT_EQ(falseDone, 1);
}

Engine::Routine CountFrames(int* frames) {
    for (int i = 0; i < 2; ++i) {
        co_yield nullptr;
        ++*frames;
    }
}

TEST_F(ScriptExtensionTest, CoRunsTheGivenRoutineToItsEnd) {
    int frames = 0, calls = 0;
    // Co receives a function that makes the routine and calls it once. CountFrames takes a
    // pointer, which is copied into its coroutine frame, so the routine does not depend on the
    // lambda's captures after the lambda returns.
    Engine::RoutineHandle handle = ScriptExtension::Co(runner, [&frames, &calls] {
        ++calls;
        return CountFrames(&frames);
    });
    Step(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(ScriptExtensionTest, IsPrefabTellsTemplatesFromPlacedObjects) {
    EXPECT_FALSE(ScriptExtension::IsPrefab(runner));
    Engine::Ref<Runner> onTemplate = Engine::SceneObject::CreateTemplate("Template")->AddComponent<Runner>();
    EXPECT_TRUE(ScriptExtension::IsPrefab(onTemplate));
}

}  // namespace
