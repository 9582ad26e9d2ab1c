#pragma once
// The loops of Loop as routines: each step runs the action once and then hands the engine
// `returnValue` (a wait, or nothing for the next frame). Built unstarted; the first step runs on
// the first advance. Nested forms run all inner indices of one outer index in one step.
#include <concepts>
#include <cstdint>

#include "framework/runtime/util/loop.h"
#include "platform/engine/routine.h"

namespace Veko::Simplify::CoroutineLoop {

template <typename F>
    requires(std::invocable<F&> || std::invocable<F&, int32_t>)
Engine::Routine For(int32_t from, int32_t to, int32_t step, F action, Engine::Wait returnValue = {}) {
    Loop::Detail::CheckStep(step);
    for (int64_t i = from; i <= to; i += step) {
        Loop::Detail::Call(action, static_cast<int32_t>(i));
        co_yield returnValue;
    }
}
template <typename F>
    requires(std::invocable<F&> || std::invocable<F&, int32_t>)
Engine::Routine For(int32_t from, int32_t to, F action, Engine::Wait returnValue = {}) {
    return For(from, to, 1, std::move(action), std::move(returnValue));
}
template <typename F>
    requires(std::invocable<F&, int32_t, int32_t>)
Engine::Routine For(int32_t from, int32_t to, F action, Engine::Wait returnValue = {}) {
    for (int64_t i = from; i <= to; ++i) {
        for (int64_t j = from; j <= to; ++j) action(static_cast<int32_t>(i), static_cast<int32_t>(j));
        co_yield returnValue;
    }
}
template <typename F>
Engine::Routine For(int32_t count, F action, Engine::Wait returnValue = {}) {
    return For(0, count - 1, std::move(action), std::move(returnValue));
}

template <typename C, typename F>
Engine::Routine While(C condition, F action, Engine::Wait returnValue = {}) {
    for (int32_t i = 0; Loop::Detail::Test(condition, i); ++i) {
        Loop::Detail::Call(action, i);
        co_yield returnValue;
    }
}

template <typename C, typename F>
Engine::Routine Do(C condition, F action, Engine::Wait returnValue = {}) {
    int32_t i = 0;
    do {
        Loop::Detail::Call(action, i);
        ++i;
        co_yield returnValue;
    } while (Loop::Detail::Test(condition, i));
}

}  // namespace Veko::Simplify::CoroutineLoop
