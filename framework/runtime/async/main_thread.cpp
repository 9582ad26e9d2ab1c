/*
 * Moves work from calling threads to the engine's update callbacks through three static queues.
 * Add fills a queue and the matching callback drains it, while delayed and conditional actions
 * become routines that first travel through the frame queue. The queues live apart from the
 * component, so work can be queued before it exists and stays pending until a component drains it.
 */
#include "framework/runtime/async/main_thread.h"

#include <exception>
#include <memory>

#include "framework/runtime/async/hidden_component.h"
#include "platform/lang/log.h"

namespace Veko::Async {

namespace {
MainThread::Queue& UpdateQueue() {
    // A function-local static is initialised once even when several threads make the first call
    // together.
    static MainThread::Queue q;
    return q;
}
MainThread::Queue& LateFrameQueue() {
    static MainThread::Queue q;
    return q;
}
MainThread::Queue& PhysicsStepQueue() {
    static MainThread::Queue q;
    return q;
}

Engine::Routine WhenRoutine(MainThread::Action action, std::function<bool()> condition) {
    while (condition && !condition()) co_yield nullptr;
    if (action) action();
}

Engine::Routine DelayRoutine(MainThread::Action action, float delayTime, bool timeScale) {
    co_yield timeScale ? Engine::Wait::Seconds(delayTime) : Engine::Wait::SecondsRealtime(delayTime);
    if (action) action();
}
}  // namespace

void MainThread::Queue::Add(Action action) {
    if (!action) return;
    std::scoped_lock lock(Lock);
    Pending.push_back(std::move(action));
    Empty.store(false, std::memory_order_release);
}

void MainThread::Queue::Drain() {
    // This check skips the lock on idle frames; an action added just after it waits for the next
    // drain.
    if (Empty.load(std::memory_order_acquire)) return;
    std::vector<Action> batch;
    {
        std::scoped_lock lock(Lock);
        batch.swap(Pending);
        // The flag must change under the same lock as the swap. Otherwise an Add between the two
        // would have its false overwritten, and its action would stay stuck in Pending until a
        // later Add.
        Empty.store(true, std::memory_order_release);
    }
    // Run outside the lock; actions queued now go to Pending and wait for the next drain.
    for (Action& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        } catch (...) {
            Engine::Log::Error(Engine::String("A main-thread action failed with an unknown exception."));
        }
    }
}

Engine::Ref<MainThread>& MainThread::Instance() {
    static Engine::Ref<MainThread> instance;
    return instance;
}

Engine::Ref<MainThread> MainThread::Ins() { return Detail::HiddenComponent<MainThread>(Instance(), "MainThread"); }

void MainThread::Init() { Ins(); }

void MainThread::ExecuteUpdate(Action action) { UpdateQueue().Add(std::move(action)); }
void MainThread::ExecuteLateFrame(Action action) { LateFrameQueue().Add(std::move(action)); }
void MainThread::ExecutePhysicsStep(Action action) { PhysicsStepQueue().Add(std::move(action)); }

void MainThread::ExecuteCoroutine(Engine::Routine routine) {
    // std::function needs a copyable callable; the routine itself moves once, when started.
    auto held = std::make_shared<Engine::Routine>(std::move(routine));
    ExecuteUpdate([held] {
        // Ins() may search for or create the component, so it is called here, inside the drain,
        // rather than on the queueing thread. The move leaves *held spent, so this lambda must run
        // only once.
        if (auto main = Ins()) main->StartRoutine(std::move(*held));
    });
}

void MainThread::ExecuteDelay(Action action, float delayTime, bool timeScale) {
    // The delay counts from the routine's start at a frame drain, not from this call.
    ExecuteCoroutine(ExecuteDelayCoroutine(std::move(action), delayTime, timeScale));
}

void MainThread::ExecuteWhen(Action action, std::function<bool()> condition) {
    ExecuteCoroutine(ExecuteWhenCoroutine(std::move(action), std::move(condition)));
}

Engine::Routine MainThread::ExecuteDelayCoroutine(Action action, float delayTime, bool timeScale) {
    return DelayRoutine(std::move(action), delayTime, timeScale);
}

Engine::Routine MainThread::ExecuteWhenCoroutine(Action action, std::function<bool()> condition) {
    return WhenRoutine(std::move(action), std::move(condition));
}

bool MainThread::NoUpdate() { return UpdateQueue().Empty.load(); }
bool MainThread::NoLateFrame() { return LateFrameQueue().Empty.load(); }
bool MainThread::NoPhysicsStep() { return PhysicsStepQueue().Empty.load(); }

void MainThread::Update() { UpdateQueue().Drain(); }
void MainThread::LateUpdate() { LateFrameQueue().Drain(); }
void MainThread::FixedUpdate() { PhysicsStepQueue().Drain(); }

void MainThread::OnDestroy() {
    // Only the cached component clears the cache, so destroying another instance leaves the
    // current one in place.
    if (Instance().Get() == this) Instance().Reset();
}

}  // namespace Veko::Async
