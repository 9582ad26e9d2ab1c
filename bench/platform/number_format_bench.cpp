// Cost of the runtime-style number layer over the standard library, measured in the same run:
// G7 float text (ours vs std::to_chars at 7 significant digits) and Int32 parsing (ours vs
// std::from_chars). Compare the pairs' times for the ratio.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "platform/lang/culture_info.h"
#include "platform/lang/format.h"
#include "platform/lang/number_format.h"
#include "platform/lang/number_parse.h"

namespace {

using namespace Engine;

// Gives 256 values of alternating sign, each 1.37 times the last in size: -0.000123, then about
// 0.0001685, up to roughly 9e30. The spread brings in small, ordinary and very large exponents
// while staying within float range.
std::vector<float> Floats() {
    std::vector<float> values;
    float v = 0.000123f;
    for (int i = 0; i < 256; ++i) {
        values.push_back(i % 2 ? v : -v);
        v *= 1.37f;
    }
    return values;
}

// Gives 256 integers of alternating sign: "-7", "228", "-7079" and so on. The remainder keeps v
// below 2,000,000,000, so the cast to 32 bits loses nothing, while the 64-bit v leaves room for
// the multiplication by 31.
std::vector<std::string> IntTexts() {
    std::vector<std::string> texts;
    int64_t v = 7;
    for (int i = 0; i < 256; ++i) {
        texts.push_back(std::to_string(static_cast<int32_t>(i % 2 ? v : -v)));
        v = (v * 31 + 11) % 2000000000;
    }
    return texts;
}

void FloatG7_Ours(benchmark::State& state) {
    const auto values = Floats();
    const NumberFormatInfo& info = NumberFormatInfo::InvariantInfo();
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index after 256 values. It works because the list length is a power
        // of two, so changing the length in Floats means changing the mask too.
        benchmark::DoNotOptimize(NumberFormatter::Format(values[i++ & 255], u"G", info));
    }
}
BENCHMARK(FloatG7_Ours);

void FloatG7_ToChars(benchmark::State& state) {
    const auto values = Floats();
    char buffer[32];
    std::size_t i = 0;
    for (auto _ : state) {
        // Seven significant digits need far less than the 32 bytes, even with sign and exponent.
        auto r = std::to_chars(buffer, buffer + sizeof buffer, values[i++ & 255], std::chars_format::general, 7);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FloatG7_ToChars);

// Adds the parsing of a composite format to the number formatting: argument 0, padded on the right
// to 8 characters, with two decimals, then a literal bar.
void CompositeF2_Ours(benchmark::State& state) {
    const auto values = Floats();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(String::Format(CultureInfo::InvariantCulture(), "{0,-8:F2}|", values[i++ & 255]));
    }
}
BENCHMARK(CompositeF2_Ours);

void Int32Parse_Ours(benchmark::State& state) {
    std::vector<String> texts;
    // Converts the texts before the loop so that building a String isn't counted as parsing.
    for (const auto& t : IntTexts()) texts.emplace_back(t);
    const CultureInfo& inv = CultureInfo::InvariantCulture();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Int32::Parse(texts[i++ & 255], inv));
    }
}
BENCHMARK(Int32Parse_Ours);

void Int32Parse_FromChars(benchmark::State& state) {
    const auto texts = IntTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& t = texts[i++ & 255];
        int32_t v = 0;
        // The error result can go unread because IntTexts produces nothing but valid 32-bit
        // integers.
        std::from_chars(t.data(), t.data() + t.size(), v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(Int32Parse_FromChars);

}  // namespace
