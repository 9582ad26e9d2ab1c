#include <benchmark/benchmark.h>

#include <string>

#include "platform/lang/string.h"

namespace {

void BM_StringFromUtf8(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        Engine::String s(text);
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StringFromUtf8)->Arg(16)->Arg(1024);

void BM_U16StringFromUtf8Baseline(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        std::u16string s(text.begin(), text.end());
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_U16StringFromUtf8Baseline)->Arg(16)->Arg(1024);

}  // namespace
