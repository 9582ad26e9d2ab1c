// Event dispatch against a plain loop over std::functions (the baseline of the ratios), per
// handler count; and the round trip of a safe dispatch through the next frame's drain.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "framework/runtime/events/u_event.h"
#include "platform/engine/host.h"

using namespace Veko::Events;

namespace {

enum class BenchEvent { Tick = 0, Safe = 1, Method = 2 };

int sink = 0;
const int token = 0;

struct Counter {
    void Hit() { ++sink; }
};

void BM_StdFunctionLoop(benchmark::State& state) {
    std::vector<std::function<void()>> handlers(static_cast<std::size_t>(state.range(0)), [] { ++sink; });
    for (auto _ : state) {
        for (const auto& h : handlers) h();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(10)->Arg(100);

void BM_DispatchTyped(benchmark::State& state) {
    auto& dispatcher = EventManager::GetDispatcher<BenchEvent>();
    dispatcher.RemoveAllListener();
    for (int64_t i = 0; i < state.range(0); ++i)
        UEvent::Listen(BenchEvent::Tick, UEvent::ActionT<BenchEvent>::FromLambda(&token, [](BenchEvent) { ++sink; }));
    for (auto _ : state) {
        UEvent::Dispatch(BenchEvent::Tick);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    dispatcher.RemoveAllListener();
}
BENCHMARK(BM_DispatchTyped)->Arg(1)->Arg(10)->Arg(100);

void BM_DispatchMethod(benchmark::State& state) {
    auto& dispatcher = EventManager::GetDispatcher<BenchEvent>();
    dispatcher.RemoveAllListener();
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    const auto method = EventMethod::Of("Hit", &Counter::Hit);
    for (auto& c : counters) UEvent::Listen(BenchEvent::Method, EventTarget::Of(&c), method);
    for (auto _ : state) {
        UEvent::Dispatch(BenchEvent::Method);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    dispatcher.RemoveAllListener();
}
BENCHMARK(BM_DispatchMethod)->Arg(1)->Arg(10)->Arg(100);

// DispatchSafe of one handler and the frame that drains it (an otherwise empty scene).
void BM_SafeDispatchRoundTrip(benchmark::State& state) {
    Engine::Host::Reset();
    Engine::Host::Start();
    EventManager::Init();
    auto& dispatcher = EventManager::GetDispatcher<BenchEvent>();
    dispatcher.RemoveAllListener();
    UEvent::Listen(BenchEvent::Safe, UEvent::ActionT<BenchEvent>::FromLambda(&token, [](BenchEvent) { ++sink; }));
    Engine::Host::Step(0.0f);
    for (auto _ : state) {
        UEvent::DispatchSafe(BenchEvent::Safe);
        Engine::Host::Step(0.0f);
    }
    dispatcher.RemoveAllListener();
    Engine::Host::Reset();
}
BENCHMARK(BM_SafeDispatchRoundTrip);

// The frame alone, to separate the drain from the frame's fixed cost.
void BM_EmptyFrame(benchmark::State& state) {
    Engine::Host::Reset();
    Engine::Host::Start();
    EventManager::Init();
    for (auto _ : state) Engine::Host::Step(0.0f);
    Engine::Host::Reset();
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
