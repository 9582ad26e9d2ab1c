/*
 * Times building an Engine::String from bytes and finding a needle at the far end of a text, each
 * beside a standard library baseline. Inputs are built before the timed loops, so a search loop
 * pays for the search alone. Pairs with the same argument handle texts of equal length, so their
 * times compare directly.
 */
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
        // Widens each byte to one code unit without decoding. That equals a UTF-8 conversion only
        // because the text is all ASCII.
        std::u16string s(text.begin(), text.end());
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_U16StringFromUtf8Baseline)->Arg(16)->Arg(1024);

// IndexOf over a haystack with the needle at the end: ordinal, the default culture search
// (ASCII text takes the ordinal path) and a culture search that needs collation (non-ASCII),
// against the standard view's find.
std::u16string Haystack(int64_t length, std::u16string_view needle) {
    std::u16string text(static_cast<std::size_t>(length), u'a');
    // Overwrites the tail, so the length stays as asked: 64 units with a needle of 6 puts it at
    // index 58. The length must be at least the needle's, or the subtraction wraps and replace
    // throws.
    text.replace(text.size() - needle.size(), needle.size(), needle);
    return text;
}

void BM_StringIndexOfOrdinal(benchmark::State& state) {
    const Engine::String text(Haystack(state.range(0), u"needle"));
    const Engine::String needle(u"needle");
    for (auto _ : state) benchmark::DoNotOptimize(text.IndexOf(needle, Engine::StringComparison::Ordinal));
    // Two bytes per UTF-16 unit, so 64 units count as 128 bytes per search.
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_StringIndexOfOrdinal)->Arg(64)->Arg(4096);

void BM_StringIndexOfCurrentCulture(benchmark::State& state) {
    const Engine::String text(Haystack(state.range(0), u"needle"));
    const Engine::String needle(u"needle");
    for (auto _ : state) benchmark::DoNotOptimize(text.IndexOf(needle));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_StringIndexOfCurrentCulture)->Arg(64)->Arg(4096);

void BM_StringIndexOfCultureCollated(benchmark::State& state) {
    // The accented letter is a single code unit, so this needle is also 6 units long and sits at
    // the same index.
    const Engine::String text(Haystack(state.range(0), u"n\u00E9edle"));
    const Engine::String needle(u"n\u00E9edle");
    for (auto _ : state) benchmark::DoNotOptimize(text.IndexOf(needle));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_StringIndexOfCultureCollated)->Arg(64)->Arg(4096);

void BM_U16StringViewFindBaseline(benchmark::State& state) {
    const std::u16string text = Haystack(state.range(0), u"needle");
    const std::u16string_view view(text);
    for (auto _ : state) benchmark::DoNotOptimize(view.find(u"needle"));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_U16StringViewFindBaseline)->Arg(64)->Arg(4096);

}  // namespace
