#pragma once
// Routine: a C++20 coroutine that yields waits (wait.h), resumed by the engine.
//
//   Engine::Routine Blink(Engine::Ref<Lamp> lamp, float period) {
//       while (lamp) { lamp->Toggle(); co_yield Engine::WaitForSeconds(period); }
//   }
//   StartRoutine(Blink(self, 0.5f));
//
// A routine is built unstarted. It is also an enumerator: MoveNext() runs it to its next yield
// (false once it has ended, and again on every later call), Current() is the last yielded wait,
// Reset() throws NotSupportedException. An exception escaping the body ends the routine and is
// rethrown from MoveNext().
//
// Rule for lambdas: a coroutine lambda must not capture anything, neither by reference nor by
// value. Captures live in the lambda object, not in the routine's frame, and the lambda object is
// usually gone before the routine resumes. Pass what the routine needs as parameters (they are
// copied into the frame), or write a named function.
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/wait.h"

namespace Engine {

class Routine {
public:
    struct promise_type {
        Wait current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        std::suspend_always yield_value(Wait wait) {
            current = std::move(wait);
            return {};
        }
        std::suspend_always yield_value(std::nullptr_t) {
            current = Wait();
            return {};
        }
        template <typename T>
            requires(!std::is_convertible_v<T &&, Wait>)
        std::suspend_always yield_value(T&& value) {
            current = Wait::Value(std::forward<T>(value));
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // False for a default-built (empty) routine.
    bool Valid() const noexcept { return static_cast<bool>(handle_); }
    bool Done() const noexcept { return !handle_ || handle_.done(); }
    // Runs to the next yield; false when the routine has ended (also for an empty routine).
    bool MoveNext();
    // The last yielded wait (next frame before the first step and after the end).
    const Wait& Current() const;
    [[noreturn]] void Reset();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Destroy() noexcept {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace Engine
