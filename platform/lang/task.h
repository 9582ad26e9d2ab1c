#pragma once
// A unit of work run on a worker thread of its own, awaited from other threads.
//
//   Engine::Task task = Engine::Task::Run([](std::stop_token stop) { ... });
//   task.ContinueWith([](const Engine::Task& done) { ... });  // on the completing thread
//   task.Wait();                                              // blocks; rethrows a fault
//
// The body ends the task: by returning (RanToCompletion), by throwing an
// OperationCanceledException (Canceled) or by throwing anything else (Faulted, carrying the
// exception). Cancel() only asks: the body sees its stop token set and decides. Copies of a Task
// are handles of one task. The last handle may go while the body runs; the worker keeps the task
// alive until the body ends.
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>

namespace Engine {

// The runtime's numbering of the states a task passes through here.
enum class TaskStatus : int32_t {
    Running = 3,
    RanToCompletion = 5,
    Canceled = 6,
    Faulted = 7,
};

class Task {
public:
    using Body = std::function<void(std::stop_token)>;
    using Continuation = std::function<void(const Task&)>;

    // No task: every member but the tests below throws NullReferenceException.
    Task() = default;
    explicit operator bool() const noexcept { return state_ != nullptr; }
    bool operator==(const Task& other) const noexcept { return state_ == other.state_; }

    // Starts body on a new worker thread. ArgumentNullException for an empty body.
    static Task Run(Body body);

    TaskStatus Status() const;
    // In a final state: completed, cancelled or faulted.
    bool IsCompleted() const;
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    // The exception of a faulted task; null otherwise.
    std::exception_ptr Exception() const;

    // Asks the body to stop (its stop token); the task ends when the body does.
    void Cancel() const;
    // Blocks until the task ends. A fault is rethrown as itself; a cancelled task raises
    // TaskCanceledException.
    void Wait() const;
    // As Wait(), or false once the timeout has passed with the task still running.
    bool Wait(std::chrono::milliseconds timeout) const;
    // Runs continuation with this task once it has ended: on the thread that ends it, or at once on
    // the caller's when it has already ended. A continuation that throws is logged.
    void ContinueWith(Continuation continuation) const;
    // Blocks until the worker thread has exited (the body and the continuations run on it).
    // InvalidOperationException on the worker itself.
    void Join() const;

private:
    struct State;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}
    State& Require() const;

    std::shared_ptr<State> state_;
};

}  // namespace Engine
