// Save(module) and the first read of a module of 1,000 entries (half integers, half texts) on the
// binary back-end against the JSON back-end, in the same run. Save includes the atomic
// replacement (temporary file, fsync, rename, fsync of the folder); the first read parses the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/data/peer_ratio.h"
#include "framework/data/persistent/save_data.h"
#include "platform/engine/application.h"

namespace {

using namespace Veko::Data::Persistent;
using Engine::String;

// One module name each: the two back-ends share the save folder.
const String Module("Bench");
const String JsonModule("BenchJson");

// Even numbers become integers and odd ones texts. Key998, which the first-read benchmarks ask
// for, is therefore the integer 998 * 37 = 36926 and fits the int32_t they request.
void Fill(ISaveData& backend, const String& module) {
    for (int32_t i = 0; i < 1000; ++i) {
        const String key = String("Key") + String(std::to_string(i));
        if (i % 2 == 0) backend.SetValue(module, key, rttr::variant(i * 37));
        else backend.SetValue(module, key, rttr::variant(String("entry number ") + String(std::to_string(i))));
    }
}

// Owns the scratch folder and both back-ends for the whole run. The folder is removed when the
// static in B() is destroyed at exit.
struct Backends {
    std::filesystem::path folder;
    std::shared_ptr<ISaveData> binary, json;
    ~Backends() {
        // The overload with an error code reports a failed removal through ec instead of throwing,
        // as an exception leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The order matters: the folder must exist and be set as the data path before the back-ends
    // are created and saved. The process id in its name keeps two runs at the same time apart.
    Backends() {
        folder = std::filesystem::temp_directory_path() / ("veko-save-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Engine::Application::PersistentDataPath(String(folder.string()));
        SaveData::Reset();
        binary = SaveData::CreateSaveDataInstance(SaveType::Serialization, false);
        json = SaveData::CreateSaveDataInstance(SaveType::Json, false);
        Fill(*binary, Module);
        Fill(*json, JsonModule);
        // Both modules are saved here so that the first-read benchmarks find a file even when a
        // filter leaves the save benchmarks out.
        binary->Save(Module);
        json->Save(JsonModule);
    }
};

Backends& B() {
    static Backends backends;
    return backends;
}

void SaveBinary() { B().binary->Save(Module); }
void SaveJson() { B().json->Save(JsonModule); }
// Release drops the loaded module so that the read after it has to go back to the file. Without
// it, only the first pass would measure a first read. The time covers both calls.
void FirstReadBinary() {
    B().binary->Release(Module);
    benchmark::DoNotOptimize(B().binary->GetValue(Module, String("Key998"), rttr::variant(0), rttr::type::get<int32_t>()));
}
void FirstReadJson() {
    B().json->Release(JsonModule);
    benchmark::DoNotOptimize(B().json->GetValue(JsonModule, String("Key998"), rttr::variant(0), rttr::type::get<int32_t>()));
}

// Builds the back-ends before the timing loop starts; otherwise the first pass would also pay for
// filling and saving them.
void Prepare() { (void)B(); }

void BM_Save_Binary(benchmark::State& state) {
    Prepare();
    for (auto _ : state) SaveBinary();
}
BENCHMARK(BM_Save_Binary)->Unit(benchmark::kMillisecond);

void BM_Save_Json(benchmark::State& state) {
    Prepare();
    for (auto _ : state) SaveJson();
}
BENCHMARK(BM_Save_Json)->Unit(benchmark::kMillisecond);

// The counter is JSON time over binary time: 6 ms against 2 ms gives 3, and a value above 1 means
// the binary back-end is faster. The time shown for the benchmark itself covers both saves.
void BM_Save_BinaryVsJson(benchmark::State& state) {
    Prepare();
    BenchRatio::Alternate(state, "json_over_binary", SaveBinary, SaveJson);
}
BENCHMARK(BM_Save_BinaryVsJson)->Unit(benchmark::kMillisecond);

void BM_FirstRead_Binary(benchmark::State& state) {
    Prepare();
    for (auto _ : state) FirstReadBinary();
}
BENCHMARK(BM_FirstRead_Binary)->Unit(benchmark::kMillisecond);

void BM_FirstRead_Json(benchmark::State& state) {
    Prepare();
    for (auto _ : state) FirstReadJson();
}
BENCHMARK(BM_FirstRead_Json)->Unit(benchmark::kMillisecond);

// Each side releases and reads its own module, so neither affects what the other has loaded.
void BM_FirstRead_BinaryVsJson(benchmark::State& state) {
    Prepare();
    BenchRatio::Alternate(state, "json_over_binary", FirstReadBinary, FirstReadJson);
}
BENCHMARK(BM_FirstRead_BinaryVsJson)->Unit(benchmark::kMillisecond);

}  // namespace
