#pragma once
// Lazy sequences on C++20 coroutines, with the runtime's iterator rules: nothing runs before
// the first step, every enumeration starts afresh, Reset is not supported, and disposing an
// enumerator (destroying it) releases what the body holds, also after a failure. An exception
// thrown by the body reaches the consumer from MoveNext.
//
//   Generator<int> Range(int n) {
//       return Generator<int>([n]() -> Generator<int>::Body {
//           for (int i = 0; i < n; ++i) co_yield i;
//       });
//   }
//   for (int i : Range(3)) ...
//
// The factory (and what it captures) is shared by the generator's copies and its enumerators,
// so captures stay valid as long as any enumeration runs.
#include <coroutine>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/lang/exceptions.h"

namespace Engine {

template <typename T>
class Generator {
public:
    using Value = std::remove_cvref_t<T>;

    // The coroutine type a generator body returns; one frame per enumeration.
    class Body {
    public:
        struct promise_type {
            const Value* current = nullptr;
            std::optional<Value> converted;
            std::exception_ptr failure;

            Body get_return_object() { return Body(std::coroutine_handle<promise_type>::from_promise(*this)); }
            std::suspend_always initial_suspend() noexcept { return {}; }
            std::suspend_always final_suspend() noexcept { return {}; }
            // The yielded object outlives the suspension, so pointing at it is enough.
            std::suspend_always yield_value(const Value& value) noexcept {
                current = std::addressof(value);
                return {};
            }
            std::suspend_always yield_value(Value&& value) noexcept {
                current = std::addressof(value);
                return {};
            }
            template <typename U>
                requires(!std::is_same_v<std::remove_cvref_t<U>, Value> && std::is_convertible_v<U, Value>)
            std::suspend_always yield_value(U&& value) {
                converted.emplace(std::forward<U>(value));
                current = std::addressof(*converted);
                return {};
            }
            void return_void() noexcept {}
            void unhandled_exception() noexcept { failure = std::current_exception(); }
            // A generator body only yields; it never waits.
            template <typename A>
            std::suspend_never await_transform(A&&) = delete;
        };

        Body(Body&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
        Body& operator=(Body&& other) noexcept {
            if (this != &other) {
                Release();
                handle_ = std::exchange(other.handle_, {});
            }
            return *this;
        }
        ~Body() { Release(); }

    private:
        friend class Generator;
        explicit Body(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
        void Release() {
            if (handle_) handle_.destroy();
            handle_ = {};
        }
        std::coroutine_handle<promise_type> handle_;
    };

    // MoveNext / Current / Reset over one run of the body.
    class Enumerator {
    public:
        Enumerator() = default;
        Enumerator(Enumerator&&) noexcept = default;
        Enumerator& operator=(Enumerator&&) noexcept = default;

        // Runs the body to its next yield; false once it has ended. A failure of the body is
        // thrown here, and the enumeration has ended afterwards.
        bool MoveNext() {
            if (!body_.handle_ || body_.handle_.done()) {
                state_ = State::Finished;
                return false;
            }
            auto& promise = body_.handle_.promise();
            promise.current = nullptr;
            body_.handle_.resume();
            if (promise.failure) {
                state_ = State::Finished;
                std::rethrow_exception(std::exchange(promise.failure, nullptr));
            }
            state_ = body_.handle_.done() ? State::Finished : State::Running;
            return state_ == State::Running;
        }
        // The last yielded value, valid until the next MoveNext.
        const Value& Current() const {
            if (state_ == State::NotStarted)
                throw InvalidOperationException(String("Enumeration has not started. Call MoveNext."));
            if (state_ == State::Finished) throw InvalidOperationException(String("Enumeration already finished."));
            return *body_.handle_.promise().current;
        }
        [[noreturn]] void Reset() { throw NotSupportedException(); }
        // Releases the body's frame and everything it holds; later MoveNext calls return false.
        void Dispose() {
            body_.Release();
            state_ = State::Finished;
        }

    private:
        friend class Generator;
        enum class State { NotStarted, Running, Finished };
        Enumerator(std::shared_ptr<const std::function<Body()>> factory, Body body)
            : factory_(std::move(factory)), body_(std::move(body)) {}

        // Declared before the body so the frame goes first: it may refer to the factory's captures.
        std::shared_ptr<const std::function<Body()>> factory_;
        Body body_{std::coroutine_handle<typename Body::promise_type>()};
        State state_ = State::NotStarted;
    };

    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Enumerator enumerator) : enumerator_(std::move(enumerator)) { Advance(); }
        Iterator(Iterator&&) noexcept = default;
        Iterator& operator=(Iterator&&) noexcept = default;

        const Value& operator*() const { return enumerator_.Current(); }
        const Value* operator->() const { return std::addressof(enumerator_.Current()); }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) noexcept { return it.done_; }

    private:
        void Advance() { done_ = !enumerator_.MoveNext(); }
        Enumerator enumerator_;
        bool done_ = true;
    };

    // The empty sequence.
    Generator() = default;
    template <typename F>
        requires std::is_invocable_r_v<Body, F&>
    explicit Generator(F factory) : factory_(std::make_shared<const std::function<Body()>>(std::move(factory))) {}

    // A fresh run of the body; nothing of it runs until the first MoveNext.
    Enumerator GetEnumerator() const {
        if (!factory_) return Enumerator();
        return Enumerator(factory_, (*factory_)());
    }
    Iterator begin() const { return Iterator(GetEnumerator()); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    std::shared_ptr<const std::function<Body()>> factory_;
};

}  // namespace Engine
