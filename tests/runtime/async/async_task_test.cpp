/*
 * Tests chains of conditional steps, the cached wait objects and the waits that routines yield on,
 * with the engine stepped by hand. Tests of frame-driven work start it, step a counted number of
 * frames and check on which frame a flag or counter changes, so those frame counts are part of
 * what is asserted. The worker tests add real threads, whose completions still need a frame to be
 * noticed.
 */
#include "framework/runtime/async/async_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/runtime/async/main_thread.h"
#include "framework/runtime/async/script_async_extension.h"
#include "framework/runtime/async/yield_builder.h"
#include "platform/engine/input.h"
#include "platform/engine/input_source.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "tests/runtime/async/async_fixture.h"

namespace Veko::Async {
namespace {

class AsyncTaskTest : public RuntimeTest::EngineFrames {};

float QuarterSecond() { return 0.25f; }

// Makes the end of a wait visible as a bool. The routine writes through a raw pointer when it
// resumes, so the caller's variable must still exist then.
Engine::Routine Flag(Engine::Wait wait, bool* done) {
    co_yield wait;
    *done = true;
}

TEST_F(AsyncTaskTest, StepsWithTrueConditionsRunWithinExecute) {
    std::vector<int> order;
    // The callback given to the constructor runs after the appended steps, hence the 0 at the end
    // of the expected order.
    AsyncTask chain([&] { order.push_back(0); });
    for (int i = 1; i <= 3; ++i) chain.Append([&order, i] { order.push_back(i); });
    chain.Execute();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_TRUE(chain.IsFinish());
    EXPECT_FALSE(chain.IsExecute());
    // The list is used up: a second run only finishes again.
    chain.Execute();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0, 0}));
}

TEST_F(AsyncTaskTest, AStepWaitsForItsConditionOncePerFrame) {
    int frames = 0, firstRuns = 0, secondRuns = 0;
    AsyncTask chain;
    // The condition holds back the steps after it. The loop raises frames only after each step, so
    // the polls see 0, then 1, and the third frame is the first to see 2.
    chain.Append([&] { ++firstRuns; }, [&] { return frames >= 2; });
    chain.Append([&] { ++secondRuns; });
    chain.Execute();
    chain.Execute();  // ignored while running
    EXPECT_TRUE(chain.IsExecute());
    for (; frames < 2; ++frames) {
        EXPECT_EQ(secondRuns, 0);
        Frames(1);
    }
    Frames(1);
    EXPECT_EQ(firstRuns, 1);  // the action ran once although polled over several frames
    EXPECT_EQ(secondRuns, 1);
    EXPECT_TRUE(chain.IsFinish());
}

TEST_F(AsyncTaskTest, YieldCachesShareWaits) {
    // Addresses are compared, since the point is sharing: 1.0 and 1.004 seconds get the same
    // object, while 1.01 gets its own.
    EXPECT_EQ(&YieldBuilder::WaitForScaledSeconds(1.0f), &YieldBuilder::WaitForScaledSeconds(1.004f));
    EXPECT_NE(&YieldBuilder::WaitForScaledSeconds(1.0f), &YieldBuilder::WaitForScaledSeconds(1.01f));
    EXPECT_EQ(YieldBuilder::WaitForRealSeconds(2.0f).GetKind(), Engine::Wait::Kind::SecondsRealtime);
    EXPECT_EQ(&YieldBuilder::WaitForFrameEnd(), &YieldBuilder::WaitForFrameEnd());
    auto source = YieldBuilder::TimeSource::FromFunction(&QuarterSecond);
    auto two = YieldBuilder::WaitForUserSeconds(2, source);
    EXPECT_EQ(two, YieldBuilder::WaitForUserSeconds(2, source));
    EXPECT_NE(two, YieldBuilder::WaitForUserSeconds(3, source));
    EXPECT_EQ(YieldBuilder::WaitForUserSeconds(3, source)->WaitTime(), 3.0f);
}

TEST_F(AsyncTaskTest, UserSecondsAccumulateOncePerPoll) {
    WaitForUserSeconds wait(1.0f, [] { return 0.25f; });
    // Each poll adds 0.25, so the fourth brings the sum to exactly 1.0. Reaching the limit is not
    // enough, it has to be exceeded, which the fifth poll does.
    for (int poll = 1; poll <= 4; ++poll) EXPECT_TRUE(wait.KeepWaiting()) << poll;
    EXPECT_FALSE(wait.KeepWaiting());  // 1.25 > 1
    // With a time source that stands still even a limit of 0 is not exceeded, so the wait goes on.
    WaitForUserSeconds paused(0.0f, [] { return 0.0f; });
    EXPECT_TRUE(paused.KeepWaiting());

    int ran = 0;
    auto host = MainThread::Ins();
    ScriptAsyncExtension::ExecuteDelayUserTime(*host, [&] { ++ran; }, 1.0f, [] { return 0.25f; });
    // The same sum driven by the engine at one poll per frame: four frames reach 1.0, the fifth
    // passes it.
    Frames(4);
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_THROW(ScriptAsyncExtension::ExecuteDelayUserTime(*host, [] {}, 1.0f, nullptr), Engine::ArgumentNullException);
}

TEST_F(AsyncTaskTest, KeyWaitsFollowTheFrameInput) {
    auto input = std::make_shared<Engine::ScriptedInputSource>();
    // The input source is global, so the scripted one has to be taken out again at the end of the
    // test.
    Engine::Input::Source(input);
    bool down = false, held = false;
    auto host = MainThread::Ins();
    host->StartRoutine(Flag(std::make_shared<WaitForKeyDown>(Engine::KeyCode::Space), &down));
    input->PressKey(Engine::KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(down);
    // Held, but not pressed again: a key-down wait started now keeps waiting, a key wait ends.
    bool downAgain = false;
    host->StartRoutine(Flag(std::make_shared<WaitForKeyDown>(Engine::KeyCode::Space), &downAgain));
    host->StartRoutine(Flag(std::make_shared<WaitForKey>(Engine::KeyCode::Space), &held));
    Frames(2);
    EXPECT_FALSE(downAgain);
    EXPECT_TRUE(held);
    Engine::Input::Source(nullptr);
}

TEST_F(AsyncTaskTest, WorkerTaskEndsTheRoutineAfterItsCompletionReachesTheMainThread) {
    // The worker spins until release is set, which guarantees that the three frames below pass
    // with its work unfinished.
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    bool done = false;
    auto host = MainThread::Ins();
    host->StartRoutine(Flag(Engine::Wait(YieldBuilder::AsyncTask([&] {
                                while (!release) std::this_thread::yield();
                                finished = true;
                            })),
                            &done));
    Frames(3);
    EXPECT_FALSE(done);
    // Two waits follow because finished is set inside the action, before its completion is queued.
    // A frame stepped between them could find the queue still empty and shift the counts below.
    release = true;
    while (!finished) std::this_thread::yield();
    // The completion is queued right after the action returns.
    while (MainThread::NoUpdate()) std::this_thread::yield();
    Frames(1);
    EXPECT_FALSE(done);  // the completion was seen in this frame; the routine ends in the next
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(AsyncTaskTest, AThrowingWorkerTaskIsLoggedAndStillCompletes) {
    Engine::Log::Capture capture;
    bool done = false;
    MainThread::Ins()->StartRoutine(
        Flag(Engine::Wait(YieldBuilder::AsyncTask([] { throw Engine::InvalidOperationException(Engine::String("worker")); })),
             &done));
    // Nothing tells when the worker has thrown, so up to 200 frames are stepped, with a pause
    // before each, until the routine ends.
    for (int i = 0; i < 200 && !done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_TRUE(done);
    ASSERT_FALSE(capture.Entries().empty());
    EXPECT_EQ(capture.Entries()[0].Type, Engine::LogType::Exception);
}

}  // namespace
}  // namespace Veko::Async
