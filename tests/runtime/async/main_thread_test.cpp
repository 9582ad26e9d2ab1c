/*
 * Checks the static queues that hand work to the main thread: which thread runs it, in which phase
 * of a frame, in what order and how often. The tests queue lambdas that record into local
 * variables, step frames and compare the record. Since the lambdas hold references to those
 * locals, each test steps far enough for its work to have run.
 */
#include "framework/runtime/async/main_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "tests/runtime/async/async_fixture.h"

namespace Veko::Async {
namespace {

using Engine::Time::TimeScale;

class MainThreadTest : public RuntimeTest::EngineFrames {
protected:
    // Init follows the base set-up, so it acts on the freshly reset and started engine.
    void SetUp() override {
        EngineFrames::SetUp();
        MainThread::Init();
    }
};

TEST_F(MainThreadTest, QueuesFedFromSeveralThreadsRunOnTheMainThreadInOrder) {
    const auto mainId = std::this_thread::get_id();
    constexpr int Threads = 4, PerThread = 200;
    // One list per worker, filled by the queued actions. They need no lock as long as those all
    // run on the main thread; offMain is atomic because it counts the case where they do not.
    std::vector<std::vector<int>> seen(Threads);
    std::atomic<int> offMain{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                // t and i are captured by value, as the action runs long after the loop has moved
                // on.
                MainThread::ExecuteUpdate([&, t, i] {
                    if (std::this_thread::get_id() != mainId) ++offMain;
                    seen[size_t(t)].push_back(i);
                });
            }
        });
    }
    // After the joins all 4 × 200 actions are queued and none has run, because no frame was
    // stepped.
    for (auto& w : workers) w.join();
    EXPECT_FALSE(MainThread::NoUpdate());
    for (auto& s : seen) EXPECT_TRUE(s.empty());
    Frames(1);
    EXPECT_EQ(offMain.load(), 0);
    // Order is checked within each worker's list only; how the workers interleave is left open.
    for (auto& s : seen) {
        ASSERT_EQ(s.size(), size_t(PerThread));
        for (int i = 0; i < PerThread; ++i) EXPECT_EQ(s[size_t(i)], i);
    }
    EXPECT_TRUE(MainThread::NoUpdate());
}

TEST_F(MainThreadTest, EachQueueDrainsInItsPhase) {
    Frames(1);  // the component has started
    std::vector<std::string> order;
    // Queued in the reverse of the expected order, so the result can only come from the phases.
    MainThread::ExecuteLateFrame([&] { order.push_back("late"); });
    MainThread::ExecuteUpdate([&] { order.push_back("update"); });
    MainThread::ExecutePhysicsStep([&] { order.push_back(Engine::Time::InFixedTimeStep() ? "physics" : "wrong"); });
    // A frame as long as one fixed step gives the physics queue a step to drain in.
    Frames(1, Engine::Time::FixedDeltaTime());
    EXPECT_EQ(order, (std::vector<std::string>{"physics", "update", "late"}));
}

TEST_F(MainThreadTest, WorkQueuedByAnActionRunsAtTheNextDrainAndAThrowDoesNotStopTheRest) {
    Engine::Log::Capture capture;
    std::vector<int> runs;
    MainThread::ExecuteUpdate([&] {
        runs.push_back(1);
        MainThread::ExecuteUpdate([&] { runs.push_back(3); });
    });
    MainThread::ExecuteUpdate([] { throw Engine::InvalidOperationException(Engine::String("boom")); });
    MainThread::ExecuteUpdate([&] { runs.push_back(2); });
    Frames(1);
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].Type, Engine::LogType::Exception);
    Frames(1);
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 3}));
    Frames(1);
    EXPECT_EQ(runs.size(), 3u);
}

TEST_F(MainThreadTest, ExecuteWhenTestsOncePerFrame) {
    int ran = 0, polls = 0;
    // The weights 1 and 10 keep both actions apart in one counter: 11 means that each ran once.
    MainThread::ExecuteWhen([&] { ++ran; }, nullptr);
    MainThread::ExecuteWhen([&] { ran += 10; }, [&] { return ++polls >= 3; });
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);  // no condition: at the first drain
    EXPECT_GE(polls, 1);
    Frames(3);
    EXPECT_EQ(ran, 11);
    Frames(2);
    EXPECT_EQ(ran, 11);  // once only, and no polling after it ran
    EXPECT_EQ(polls, 3);
}

TEST_F(MainThreadTest, ExecuteDelayInGameTimeOrRealTime) {
    int scaled = 0, real = 0;
    MainThread::ExecuteDelay([&] { ++scaled; }, 1.0f, true);
    MainThread::ExecuteDelay([&] { ++real; }, 1.0f, false);
    Frames(1);
    TimeScale(0.0f);
    // With the scale at 0, twelve frames add 1.2 s of real time and no game time, so only the
    // real-time delay ends.
    Frames(12, 0.1f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    TimeScale(1.0f);
    Frames(12, 0.1f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 1);
}

}  // namespace
}  // namespace Veko::Async
