/*
 * Turns polled waits into tasks, each with a worker that repeats its condition until the answer is
 * false. The AsyncWait calls settle their data and limits on the calling thread, then pass through
 * Watch to WaitTask, which starts the worker and enters the task in one process-wide list. A
 * continuation takes the task out again as it ends. Cancelling works from a copy of that list, and
 * one mutex guards the list itself for callers and workers alike.
 */
#include "tween/engine/task_extension.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/lang/exceptions.h"
#include "tween/engine/coroutine_extension.h"
#include "tween/engine/tween_wait_instruction.h"

namespace Veko::Mirel::TaskExtension {

namespace {

struct PendingWaits {
    std::mutex Mutex;
    std::vector<Engine::Task> Tasks;
};
// Built at the first call; C++ makes that safe even when several threads arrive at once.
PendingWaits& Pending() {
    static PendingWaits pending;
    return pending;
}

// A worker over a watched play and one of the polled waits' conditions.
template <class Condition>
Engine::Task Watch(std::shared_ptr<TweenData> tweenData, Condition condition) {
    // The watch is built on the calling thread, before the worker exists, so it starts from the
    // data as they are at the call.
    return WaitTask([watch = Detail::WatchedPlay(std::move(tweenData)), condition] { return watch.KeepWaiting(condition); });
}

}  // namespace

Engine::Task WaitTask(std::function<bool()> keepWaiting) {
    if (!keepWaiting) throw Engine::ArgumentNullException("keepWaiting");
    Engine::Task task = Engine::Task::Run([keepWaiting = std::move(keepWaiting)](std::stop_token stop) {
        // The condition is tested before the stop request, so a wait whose condition has ended
        // completes normally even after a Cancel.
        while (keepWaiting()) {
            if (stop.stop_requested()) throw Engine::TaskCanceledException();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    PendingWaits& pending = Pending();
    {
        std::scoped_lock lock(pending.Mutex);
        // Listed before the continuation is attached. The other way round, a worker that had
        // already ended would find nothing to erase and its finished task would then stay in the
        // list.
        pending.Tasks.push_back(task);
    }
    // Runs on the worker as it ends (or here, when it already has).
    task.ContinueWith([](const Engine::Task& done) {
        PendingWaits& p = Pending();
        std::scoped_lock lock(p.Mutex);
        std::erase(p.Tasks, done);
    });
    return task;
}

Engine::Task AsyncWaitForPlaying(std::shared_ptr<TweenData> tweenData) {
    return Watch(std::move(tweenData), &WaitForPlaying::Condition);
}
Engine::Task AsyncWaitForStart(std::shared_ptr<TweenData> tweenData) {
    return Watch(std::move(tweenData), &WaitForStart::Condition);
}
Engine::Task AsyncWaitForComplete(std::shared_ptr<TweenData> tweenData) {
    return Watch(std::move(tweenData), &WaitForComplete::Condition);
}
Engine::Task AsyncWaitForDuration(std::shared_ptr<TweenData> tweenData, float duration) {
    // Worked out before the move below empties tweenData. With a Duration of 2, a wait for 5 ends
    // at 2.
    const float wanted = Detail::CappedDuration(tweenData.get(), duration);
    return Watch(std::move(tweenData), [wanted](const TweenData& data) { return WaitForDuration::Condition(data, wanted); });
}
Engine::Task AsyncWaitForNormalizedDuration(std::shared_ptr<TweenData> tweenData, float normalizedDuration) {
    const float wanted = Detail::ClampedFraction(normalizedDuration);
    return Watch(std::move(tweenData),
                 [wanted](const TweenData& data) { return WaitForNormalizedDuration::Condition(data, wanted); });
}
Engine::Task AsyncWaitForElapsedLoops(std::shared_ptr<TweenData> tweenData, int32_t loop) {
    return Watch(std::move(tweenData), [loop](const TweenData& data) { return WaitForElapsedLoops::Condition(data, loop); });
}

using CoroutineExtension::Detail::DataOf;
Engine::Task AsyncWaitForPlaying(const std::shared_ptr<Tweener<>>& tweener) { return AsyncWaitForPlaying(DataOf(tweener)); }
Engine::Task AsyncWaitForStart(const std::shared_ptr<Tweener<>>& tweener) { return AsyncWaitForStart(DataOf(tweener)); }
Engine::Task AsyncWaitForComplete(const std::shared_ptr<Tweener<>>& tweener) { return AsyncWaitForComplete(DataOf(tweener)); }
Engine::Task AsyncWaitForDuration(const std::shared_ptr<Tweener<>>& tweener, float duration) {
    return AsyncWaitForDuration(DataOf(tweener), duration);
}
Engine::Task AsyncWaitForNormalizedDuration(const std::shared_ptr<Tweener<>>& tweener, float normalizedDuration) {
    return AsyncWaitForNormalizedDuration(DataOf(tweener), normalizedDuration);
}
Engine::Task AsyncWaitForElapsedLoops(const std::shared_ptr<Tweener<>>& tweener, int32_t loop) {
    return AsyncWaitForElapsedLoops(DataOf(tweener), loop);
}

int32_t CancelPendingWaits() {
    PendingWaits& pending = Pending();
    std::vector<Engine::Task> tasks;
    {
        // The lock covers the copy only. Held during the joins below, it could deadlock, because
        // an ending worker needs the same mutex to leave the list.
        std::scoped_lock lock(pending.Mutex);
        tasks = pending.Tasks;  // each leaves the list itself as it ends
    }
    // All are cancelled before the first join, so the workers wind down together instead of one
    // after another.
    for (const auto& task : tasks) task.Cancel();
    for (const auto& task : tasks) task.Join();
    return static_cast<int32_t>(tasks.size());
}

int32_t PendingWaitCount() {
    PendingWaits& pending = Pending();
    std::scoped_lock lock(pending.Mutex);
    // A task that has ended is no longer pending, even before its continuation leaves the list.
    return static_cast<int32_t>(
        std::count_if(pending.Tasks.begin(), pending.Tasks.end(), [](const Engine::Task& t) { return !t.IsCompleted(); }));
}

}  // namespace Veko::Mirel::TaskExtension
