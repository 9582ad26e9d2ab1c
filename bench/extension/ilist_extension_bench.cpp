/*
 * Times the list and sequence helpers on lists of 64 and 1,024 shared pieces, and two ways of
 * comparing integers by two keys. Pieces builds its list before the timed loop and from the index
 * alone, so each run sees the same weights and free flags. Results go through DoNotOptimize, since
 * the compiler could otherwise drop work that nothing uses. The comparison benchmarks need no list
 * and differ only in how the keys are passed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/extension/comparison_util.h"
#include "framework/extension/ienumerable_extension.h"
#include "framework/extension/ilist_extension.h"

namespace {

using namespace Veko::Extension;

struct Piece {
    float Weight = 0;
    bool Free = false;
};

// As 101 is prime, the weights 0 to 100 come in mixed order and repeat only after 101 pieces:
// index 3 gives 111 % 101 = 10. The heaviest, 100, first appears at index 30, so both sizes
// contain it. Every third piece is free, 22 of 64 and 342 of 1,024.
std::vector<std::shared_ptr<Piece>> Pieces(int n) {
    std::vector<std::shared_ptr<Piece>> pieces;
    for (int i = 0; i < n; ++i) pieces.push_back(std::make_shared<Piece>(Piece{static_cast<float>((i * 37) % 101), i % 3 == 0}));
    return pieces;
}

// The game's per-frame picks: a random free piece, the heaviest piece, a walk.
void BM_RandomWithPredicate(benchmark::State& state) {
    const auto pieces = Pieces(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(IListExtension::Random(pieces, [](const std::shared_ptr<Piece>& p) { return p->Free; }));
}
BENCHMARK(BM_RandomWithPredicate)->Arg(64)->Arg(1024);

void BM_SequenceMaxByFloat(benchmark::State& state) {
    const auto pieces = Pieces(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(IEnumerableExtension::Max(pieces, [](const std::shared_ptr<Piece>& p) { return p->Weight; }));
}
BENCHMARK(BM_SequenceMaxByFloat)->Arg(64)->Arg(1024);

void BM_ForEach(benchmark::State& state) {
    auto pieces = Pieces(static_cast<int>(state.range(0)));
    // The sum runs on across passes; its value does not matter, only that each visit has an effect
    // that must be kept.
    float sum = 0;
    for (auto _ : state) {
        IListExtension::ForEach(pieces, [&](const std::shared_ptr<Piece>& p) { sum += p->Weight; });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ForEach)->Arg(64)->Arg(1024);

// Asks for the five heaviest pieces. With 1,024 pieces the weight 100 occurs ten times, so all
// five places are tied; with 64 all weights differ.
void BM_TopNByKey(benchmark::State& state) {
    const auto pieces = Pieces(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(IListExtension::Max(pieces, 5, [](const std::shared_ptr<Piece>& p) { return p->Weight; }));
}
BENCHMARK(BM_TopNByKey)->Arg(64)->Arg(1024);

// Boxed keys against typed keys in a two-key comparison.
void BM_MultiKeyComparisonTyped(benchmark::State& state) {
    // The tens are compared first and the units break a tie. For 12 and 13 the tens are equal, so
    // the second key decides; for 19 and 20 the first is enough. Nine pairs in ten need both keys.
    auto cmp = ComparisonUtil::GetAscComparison<int, int>({[](const int& v) { return v / 10; }, [](const int& v) { return v % 10; }});
    int a = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cmp(a, a + 1));
        ++a;
    }
}
BENCHMARK(BM_MultiKeyComparisonTyped);

// The same keys and number pairs as the typed benchmark, but each key is wrapped in an
// rttr::variant, so the difference between the two times is the price of boxing.
void BM_MultiKeyComparisonBoxed(benchmark::State& state) {
    auto cmp = ComparisonUtil::GetAscComparison<int>(
        {[](const int& v) { return rttr::variant(v / 10); }, [](const int& v) { return rttr::variant(v % 10); }});
    int a = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cmp(a, a + 1));
        ++a;
    }
}
BENCHMARK(BM_MultiKeyComparisonBoxed);

}  // namespace
