// Cost of one sInt write-through (facade, invariant text, preferences store; no flush) and of a
// save-record Save with 10 lands (compact JSON, store, atomic flush to disk).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "framework/data/persistent/saved_values.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"
#include "tests/data/persistent/save_slot_fixture_registration.h"

namespace {

// Reload comes after the path is set, so that the store is read from the scratch folder and not
// from the path used before. The folder's name is fixed, so runs share it; the benchmarks clear
// the store when they end.
void UseScratchFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "veko-bench-save";
    std::filesystem::create_directories(folder);
    Engine::Application::PersistentDataPath(Engine::String(folder.string()));
    Engine::Preferences::Reload();
}

void BM_sIntWriteThrough(benchmark::State& state) {
    UseScratchFolder();
    Veko::Data::Persistent::sInt coin(Engine::String("Coin"), 0);
    int32_t i = 0;
    // The value changes on each pass, so no write repeats the stored one.
    for (auto _ : state) coin.Value(++i);
    benchmark::DoNotOptimize(coin.Value());
    Engine::Preferences::DeleteAll();
}
BENCHMARK(BM_sIntWriteThrough);

void BM_SaveRecordSave10Lands(benchmark::State& state) {
    using SaveSlotFixture::SaveSlotData;
    // The record's types must be registered before the first Save or Load.
    SaveSlotFixture::RegisterSaveSlotFixture();
    UseScratchFolder();
    SaveSlotData slot(Engine::String("SaveSlotData"));
    slot.Coin = 120;
    slot.BoxIndex = 1;
    // Land 7, for example, becomes {7, true, 70, 42, 19}; the second value is true for lands 5 to
    // 9.
    for (int32_t i = 0; i < 10; ++i) slot.LandDatas.push_back({i, i > 4, i * 10, 35 + i, 12 + i});
    for (auto _ : state) {
        ++slot.Coin;
        SaveSlotData::Save(slot);
    }
    // Checked once, outside the timing: it shows that the saves left a record that can be loaded,
    // and marks the run as an error if not.
    if (!SaveSlotData::Load(Engine::String("SaveSlotData"))) state.SkipWithError("the record did not come back");
    Engine::Preferences::DeleteAll();
    Engine::Preferences::Save();
}
BENCHMARK(BM_SaveRecordSave10Lands);

}  // namespace
