/*
 * Runs real worker threads through Task to check how a body ends: normally, by a fault or by
 * cancellation. Each body reports through its handle, whose Wait returns or throws accordingly,
 * and continuations see the same task. Latches and atomics captured by reference fix the order of
 * events, so those locals must outlive the worker that uses them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>

#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/lang/task.h"

namespace {

using Engine::Task;
using Engine::TaskStatus;
using namespace std::chrono_literals;

// Generous: the tests wait for events, never for a time.
constexpr auto kBound = 10s;

TEST(TaskTest, CompletesAndRunsContinuationsWhereItEnds) {
    std::latch release(1);
    std::atomic<bool> ran{false};
    Task task = Task::Run([&](std::stop_token) {
        // The latch holds the body back, so the Running status and the timed-out 1 ms wait below
        // don't depend on scheduling.
        release.wait();
        ran = true;
    });
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    EXPECT_FALSE(task.Wait(1ms));

    std::thread::id worker;
    std::thread::id continued;
    // Added while the body is still blocked, so it can't run at once on this thread.
    task.ContinueWith([&](const Task& done) {
        continued = std::this_thread::get_id();
        EXPECT_TRUE(done == task);
        EXPECT_TRUE(done.IsCompletedSuccessfully());
    });
    Task copy = task;
    Task::Run([&](std::stop_token) {}).Wait();  // another task: independent
    release.count_down();
    // Waiting on the copy proves that handles share one task, since the checks after it read the
    // original.
    ASSERT_TRUE(copy.Wait(kBound));
    EXPECT_TRUE(ran);
    EXPECT_EQ(task.Status(), TaskStatus::RanToCompletion);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Exception(), nullptr);
    // The continuation writes a plain thread id, so the worker is joined before that id is read
    // here.
    task.Join();
    EXPECT_NE(continued, std::this_thread::get_id());  // on the worker, where the task ended

    // Added after the end: runs at once, on the caller.
    task.ContinueWith([&](const Task&) { worker = std::this_thread::get_id(); });
    EXPECT_EQ(worker, std::this_thread::get_id());
}

TEST(TaskTest, FaultCarriesTheException) {
    Task task = Task::Run([](std::stop_token) { throw Engine::NullReferenceException(); });
    EXPECT_THROW(task.Wait(), Engine::NullReferenceException);
    EXPECT_TRUE(task.IsFaulted());
    ASSERT_NE(task.Exception(), nullptr);
    EXPECT_THROW(std::rethrow_exception(task.Exception()), Engine::NullReferenceException);
    // The timed wait must rethrow just like the untimed one, and with the original exception type.
    Task other = Task::Run([](std::stop_token) { throw std::runtime_error("broken"); });
    EXPECT_THROW(other.Wait(kBound), std::runtime_error);
}

TEST(TaskTest, CancellationIsAskedAndEndsCanceled) {
    std::atomic<int> polls{0};
    Task task = Task::Run([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            ++polls;
            std::this_thread::sleep_for(1ms);
        }
        // Cancel only raises the stop request. It is this throw that makes the task end as
        // canceled instead of completed.
        throw Engine::TaskCanceledException();
    });
    task.Cancel();
    EXPECT_THROW(task.Wait(), Engine::TaskCanceledException);
    EXPECT_TRUE(task.IsCanceled());
    // A canceled task keeps no exception to read, unlike a faulted one, though waiting on it still
    // throws.
    EXPECT_EQ(task.Exception(), nullptr);
    // Any operation-cancelled kind cancels; the wait raises the task kind.
    Task plain = Task::Run([](std::stop_token) { throw Engine::OperationCanceledException(); });
    try {
        plain.Wait();
        ADD_FAILURE() << "no exception";
    } catch (const Engine::TaskCanceledException& e) {
        EXPECT_STREQ(e.TypeName(), "TaskCanceledException");
    }
    // A body that ignores the request completes as usual.
    Task deaf = Task::Run([](std::stop_token) {});
    deaf.Cancel();
    deaf.Wait();
    EXPECT_TRUE(deaf.IsCompletedSuccessfully());
}

TEST(TaskTest, MisuseAndLooseHandles) {
    EXPECT_THROW(Task::Run(nullptr), Engine::ArgumentNullException);
    // A default handle refers to no task: it tests false, and waiting on it throws instead of
    // returning at once.
    Task none;
    EXPECT_FALSE(none);
    EXPECT_THROW(none.Wait(), Engine::NullReferenceException);

    // Joining from the worker is refused; a throwing continuation is logged.
    Engine::Log::Capture log;
    std::latch joined(1);
    Task task = Task::Run([](std::stop_token) {});
    task.ContinueWith([&](const Task& self) {
        EXPECT_THROW(self.Join(), Engine::InvalidOperationException);
        joined.count_down();
        throw std::runtime_error("continuation failed");
    });
    joined.wait();
    task.Join();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "continuation failed"));

    // Every handle dropped while the body runs: the worker finishes on its own.
    std::atomic<bool> finished{false};
    std::latch go(1);
    {
        Task loose = Task::Run([&](std::stop_token) {
            go.wait();
            finished = true;
        });
    }
    // The body can't finish before this point, so the handle is certainly gone while it is still
    // running.
    go.count_down();
    // With no handle left to wait on, the flag is polled for up to 10000 sleeps of 1 ms. This also
    // keeps the captured locals alive until the worker has used them.
    for (int i = 0; i < 10000 && !finished; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(finished);
}

}  // namespace
