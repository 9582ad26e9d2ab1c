#include <benchmark/benchmark.h>

#include <vector>

#include "framework/extension/comparison_util.h"

namespace {

void BM_MultiKeyComparison(benchmark::State& state) {
    auto cmp = Veko::Extension::ComparisonUtil::GetAscComparison<int, int>(
        {[](const int& v) { return v / 10; }, [](const int& v) { return v % 10; }});
    int a = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cmp(a, a + 1));
        ++a;
    }
}
BENCHMARK(BM_MultiKeyComparison);

}  // namespace
