#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/data/security/anti_cheat_integer.h"

namespace {

using Veko::Data::Security::cInt;

// Plain int, as the baseline of the same loop.
void BM_PlainIntAddRead(benchmark::State& state) {
    int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        value = value + 3;
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_PlainIntAddRead);

// One unscramble and one scramble per step.
void BM_CIntAddRead(benchmark::State& state) {
    cInt value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        value += 3;
        benchmark::DoNotOptimize(value.Value());
    }
}
BENCHMARK(BM_CIntAddRead);

}  // namespace
