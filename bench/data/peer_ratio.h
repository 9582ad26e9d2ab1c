#pragma once
// Times two pieces of work alternately in each iteration of one benchmark and reports the ratio
// of the peer's time to ours as the counter `name`, so both are measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

namespace BenchRatio {

template <typename Ours, typename Peer>
void Alternate(benchmark::State& state, const char* name, Ours&& ours, Peer&& peer) {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, peerTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        peer();
        peerTime += Clock::now() - t1;
        oursTime += t1 - t0;
    }
    state.counters[name] =
        std::chrono::duration<double>(peerTime).count() / std::chrono::duration<double>(oursTime).count();
}

}  // namespace BenchRatio
