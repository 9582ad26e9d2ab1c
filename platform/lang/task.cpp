/*
 * Runs a body on its own thread and publishes the outcome through a State shared by the handles
 * and the worker. The worker records status and error and takes the queued continuations under one
 * lock, then wakes the waiters and runs those continuations. Wait therefore can return while
 * continuations are still running, whereas Join waits for the thread itself.
 */
#include "platform/lang/task.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {

struct Task::State {
    // Guards Status, Error and Continuations.
    std::mutex Mutex;
    std::condition_variable Ended;
    TaskStatus Status = TaskStatus::Running;
    std::exception_ptr Error;
    std::vector<Continuation> Continuations;
    std::stop_source Stop;
    // Separate from Mutex because Join holds it while blocking, and the worker needs Mutex to
    // record its outcome.
    std::mutex JoinMutex;
    std::thread Worker;

    // Destroying a joinable std::thread calls std::terminate, so the thread is joined or detached
    // here first.
    ~State() {
        if (!Worker.joinable()) return;
        // The worker drops the last handle when every other one went while it ran.
        if (Worker.get_id() == std::this_thread::get_id())
            Worker.detach();
        else
            Worker.join();
    }
};

namespace {

// Containing the exception keeps it from ending the worker thread and lets the continuations
// queued after this one run.
void RunContinuation(const Task::Continuation& continuation, const Task& task) {
    try {
        continuation(task);
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Error("A task continuation threw a value that is no exception.");
    }
}

}  // namespace

Task Task::Run(Body body) {
    if (!body) throw ArgumentNullException("body");
    auto state = std::make_shared<State>();
    const std::stop_token token = state->Stop.get_token();
    state->Worker = std::thread([state, token, body = std::move(body)] {
        TaskStatus status = TaskStatus::RanToCompletion;
        std::exception_ptr error;
        // An exception leaving a thread's function would call std::terminate, so whatever the body
        // throws becomes a status.
        try {
            body(token);
        } catch (const OperationCanceledException&) {
            status = TaskStatus::Canceled;
        } catch (...) {
            status = TaskStatus::Faulted;
            error = std::current_exception();
        }
        std::vector<Continuation> continuations;
        {
            // Setting the status and taking the list in one locked step means ContinueWith either
            // queues before the swap or sees a final status and runs its continuation itself, so
            // none is lost or run twice.
            std::scoped_lock lock(state->Mutex);
            state->Status = status;
            state->Error = error;
            continuations.swap(state->Continuations);
        }
        state->Ended.notify_all();
        const Task self(state);
        for (const auto& continuation : continuations) RunContinuation(continuation, self);
    });
    return Task(std::move(state));
}

Task::State& Task::Require() const {
    if (!state_) throw NullReferenceException();
    return *state_;
}

TaskStatus Task::Status() const {
    State& s = Require();
    std::scoped_lock lock(s.Mutex);
    return s.Status;
}

bool Task::IsCompleted() const { return Status() != TaskStatus::Running; }

std::exception_ptr Task::Exception() const {
    State& s = Require();
    std::scoped_lock lock(s.Mutex);
    return s.Error;
}

void Task::Cancel() const { Require().Stop.request_stop(); }

namespace {

void RaiseOutcome(TaskStatus status, const std::exception_ptr& error) {
    if (status == TaskStatus::Faulted) std::rethrow_exception(error);
    if (status == TaskStatus::Canceled) throw TaskCanceledException();
}

}  // namespace

void Task::Wait() const {
    State& s = Require();
    std::unique_lock lock(s.Mutex);
    // The predicate covers spurious wake-ups and a task that ended before the call.
    s.Ended.wait(lock, [&] { return s.Status != TaskStatus::Running; });
    RaiseOutcome(s.Status, s.Error);
}

bool Task::Wait(std::chrono::milliseconds timeout) const {
    State& s = Require();
    std::unique_lock lock(s.Mutex);
    if (!s.Ended.wait_for(lock, timeout, [&] { return s.Status != TaskStatus::Running; })) return false;
    RaiseOutcome(s.Status, s.Error);
    return true;
}

void Task::ContinueWith(Continuation continuation) const {
    if (!continuation) throw ArgumentNullException("continuation");
    State& s = Require();
    {
        std::scoped_lock lock(s.Mutex);
        if (s.Status == TaskStatus::Running) {
            s.Continuations.push_back(std::move(continuation));
            return;
        }
    }
    // Runs outside the lock, since the continuation may call Status() or ContinueWith() on this
    // task, which take the same mutex.
    RunContinuation(continuation, *this);
}

void Task::Join() const {
    State& s = Require();
    std::scoped_lock lock(s.JoinMutex);
    if (s.Worker.get_id() == std::this_thread::get_id())
        throw InvalidOperationException("A task cannot join its own worker.");
    // After a first Join the thread is no longer joinable, so a repeated call returns at once.
    if (s.Worker.joinable()) s.Worker.join();
}

}  // namespace Engine
