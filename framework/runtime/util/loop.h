#pragma once
// Counted, conditional and sequence loops behind callables, run at once on the caller's thread.
// The forms are told apart by what the callables take: nothing, an index, or (nested) two
// indices. Bounds are inclusive; a step below 1 is refused with ArgumentOutOfRangeException.
#include <concepts>
#include <cstdint>

#include "platform/lang/exceptions.h"

namespace Veko::Simplify::Loop {

namespace Detail {
template <typename F>
void Call(F& f, int32_t i) {
    if constexpr (std::invocable<F&, int32_t>) f(i);
    else f();
}
template <typename C>
bool Test(C& c, int32_t i) {
    if constexpr (std::invocable<C&, int32_t>) return c(i);
    else return c();
}
inline void CheckStep(int32_t step) {
    if (step < 1) throw Engine::ArgumentOutOfRangeException("step", "The step must be at least 1.");
}
}  // namespace Detail

template <typename F>
    requires(std::invocable<F&> || std::invocable<F&, int32_t>)
void For(int32_t from, int32_t to, int32_t step, F action) {
    Detail::CheckStep(step);
    // Widened so that a bound near the int range's end does not wrap.
    for (int64_t i = from; i <= to; i += step) Detail::Call(action, static_cast<int32_t>(i));
}
template <typename F>
    requires(std::invocable<F&> || std::invocable<F&, int32_t>)
void For(int32_t from, int32_t to, F action) {
    For(from, to, 1, std::move(action));
}
template <typename F>
    requires(std::invocable<F&, int32_t, int32_t>)
void For(int32_t from, int32_t to, F action) {
    for (int64_t i = from; i <= to; ++i)
        for (int64_t j = from; j <= to; ++j) action(static_cast<int32_t>(i), static_cast<int32_t>(j));
}
template <typename F>
void For(int32_t count, F action) {
    if (count <= 0) return;
    For(0, count - 1, std::move(action));
}

// while condition: action; the index counts the runs.
template <typename C, typename F>
void While(C condition, F action) {
    for (int32_t i = 0; Detail::Test(condition, i); ++i) Detail::Call(action, i);
}

// action, then repeat while the condition holds; an indexed condition gets the runs so far.
template <typename C, typename F>
void Do(C condition, F action) {
    int32_t i = 0;
    do {
        Detail::Call(action, i);
        ++i;
    } while (Detail::Test(condition, i));
}

template <typename T, typename F, typename... Seq>
void Foreach(F action, const Seq&... sequences) {
    auto one = [&action](const auto& sequence) {
        for (const T& element : sequence) action(element);
    };
    (one(sequences), ...);
}

}  // namespace Veko::Simplify::Loop
