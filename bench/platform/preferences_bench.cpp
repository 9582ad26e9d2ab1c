// Cost of writing and reading the preferences file with 1,000 keys (a third each int, float, text).
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/engine/preferences.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
    fs::path folder = fs::temp_directory_path() / "veko-preferences-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void Fill(Engine::PreferencesStore& store, int keys) {
    for (int i = 0; i < keys; ++i) {
        const std::string key = "Veko.Key" + std::to_string(i);
        switch (i % 3) {
            case 0: store.SetInt(key, i); break;
            case 1: store.SetFloat(key, i * 0.25f); break;
            default: store.SetString(key, "{\"Coins\":" + std::to_string(i) + ",\"Lands\":[1,2,3]}"); break;
        }
    }
}

// One changed key, then a full atomic save (write, fsync, rename, folder fsync).
void BM_PreferencesSave1000Keys(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    Engine::PreferencesStore store(folder);
    Fill(store, 1000);
    int n = 0;
    for (auto _ : state) {
        store.SetInt("Veko.Key0", ++n);
        benchmark::DoNotOptimize(store.Save());
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_PreferencesSave1000Keys)->Unit(benchmark::kMicrosecond);

// Start-up read of the same file.
void BM_PreferencesLoad1000Keys(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    {
        Engine::PreferencesStore store(folder);
        Fill(store, 1000);
        store.Save();
    }
    for (auto _ : state) {
        Engine::PreferencesStore store(folder);
        benchmark::DoNotOptimize(store.GetInt("Veko.Key0"));
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_PreferencesLoad1000Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
