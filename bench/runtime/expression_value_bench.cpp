/*
 * Times evaluating a short price formula and a generated one of forty terms, with the same
 * expression object and arguments reused on each pass.
 */
#include <benchmark/benchmark.h>

#include "framework/runtime/maths/expression_value.h"

namespace {

using Engine::String;
using Veko::Maths::ExpressionValue;

void BM_LandPrice(benchmark::State& state) {
    ExpressionValue price;
    // Arguments match Parameters by position, so $i is 7 and the result is 12800.
    price.Expression = String("100*2^$i");
    price.Parameters = {String("$i")};
    std::vector<float> args{7};
    for (auto _ : state) benchmark::DoNotOptimize(price.GetIntValue(args));
}
BENCHMARK(BM_LandPrice);

void BM_FortyTerms(benchmark::State& state) {
    ExpressionValue formula;
    std::string text;
    for (int i = 0; i < 40; ++i) {
        // Minus when i % 3 is 1, otherwise plus; the text begins (x*1)-sqrt(x+1)+2^3/x+3.5-(x*5).
        if (i) text += (i % 3 == 0) ? "+" : (i % 3 == 1 ? "-" : "+");
        text += (i % 4 == 0) ? "(x*" + std::to_string(i + 1) + ")" : (i % 4 == 1 ? "sqrt(x+" + std::to_string(i) + ")" : (i % 4 == 2 ? "2^3/x" : std::to_string(i) + ".5"));
    }
    formula.Expression = String(text);
    formula.Parameters = {String("x")};
    std::vector<float> args{3};
    for (auto _ : state) benchmark::DoNotOptimize(formula.GetValue(args));
}
BENCHMARK(BM_FortyTerms);

}  // namespace
