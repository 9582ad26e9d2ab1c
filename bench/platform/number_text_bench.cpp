/*
 * Times turning a float into text by three routes: NumberText::ToString, NumberText::GeneralAscii
 * and std::to_chars as the baseline. Each benchmark builds the same 256 samples before its timed
 * loop, then converts one per iteration with an index that wraps through a mask, so their times
 * compare directly.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <vector>

#include "platform/lang/number_text.h"

namespace {

// The values alternate in sign and grow by 1.37 from 0.000123 to about 9e30. The length must stay
// 256 to suit the mask.
std::vector<float> SampleFloats() {
    std::vector<float> values;
    float v = 0.000123f;
    for (int i = 0; i < 256; ++i) {
        values.push_back(i % 2 ? v : -v);
        v *= 1.37f;
    }
    return values;
}

void BM_NumberTextFloat(benchmark::State& state) {
    const auto values = SampleFloats();
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = Engine::NumberText::ToString(values[i++ & 255]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_NumberTextFloat);

void BM_NumberTextFloatAscii(benchmark::State& state) {
    const auto values = SampleFloats();
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = Engine::NumberText::GeneralAscii(values[i++ & 255], 0);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_NumberTextFloatAscii);

// Baseline: the standard library's general form at 7 digits, no layout of our own.
void BM_ToCharsFloatBaseline(benchmark::State& state) {
    const auto values = SampleFloats();
    std::size_t i = 0;
    char buffer[64];
    for (auto _ : state) {
        auto r = std::to_chars(buffer, buffer + sizeof buffer, values[i++ & 255], std::chars_format::general, 7);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToCharsFloatBaseline);

}  // namespace
