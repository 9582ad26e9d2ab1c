// Cost of one sInt write-through (facade, invariant text, preferences store; no flush).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "framework/data/persistent/saved_values.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"

namespace {

void BM_sIntWriteThrough(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "veko-bench-save";
    std::filesystem::create_directories(folder);
    Engine::Application::PersistentDataPath(Engine::String(folder.string()));
    Engine::Preferences::Reload();
    Veko::Data::Persistent::sInt coin(Engine::String("Coin"), 0);
    int32_t i = 0;
    for (auto _ : state) coin.Value(++i);
    benchmark::DoNotOptimize(coin.Value());
    Engine::Preferences::DeleteAll();
}
BENCHMARK(BM_sIntWriteThrough);

}  // namespace
