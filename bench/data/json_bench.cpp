// Parse and write throughput of about 1 MB of saved-record JSON: our reader and writer, token
// tree and mapper, with nlohmann-json's parse and dump on the same text for comparison.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/data/bench_records.h"
#include "framework/data/json/j_token.h"
#include "framework/data/json/json_mapper.h"
#include "framework/data/json/json_reader.h"
#include "framework/data/json/json_writer.h"

namespace {
using namespace Veko::Data::Json;
using JsonBench::BenchSlot;

// One set of data in four forms. Members are initialised in the order they are declared and each
// one reads an earlier one (slot, text, utf8, tree), so their order must not change.
struct Document {
    BenchSlot slot = JsonBench::MakeSlot(1 << 20);
    Engine::String text = JsonMapper::ToJson(slot);
    std::string utf8 = text.ToUtf8();
    nlohmann::json tree = nlohmann::json::parse(utf8);
};

// Built once, on the first call, and handed out as const, so no benchmark can alter the input of
// the next.
const Document& Doc() {
    static const Document doc;
    return doc;
}

// Call this after the timing loop, when iterations() holds the full count. The UTF-8 size is used
// for each benchmark, also where an Engine::String is read or written, so that the rates share one
// measure.
void Bytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Doc().utf8.size()));
}

// Writes the slot by hand, field by field, so that BM_Writer_Write times the writer without the
// mapper. The names and their order follow the registration of BenchSlot and BenchLand; a new
// field must be added here too to keep the two outputs alike.
void WriteSlot(JsonWriter& w, const BenchSlot& slot) {
    w.WriteObjectStart();
    w.WritePropertyName("Key");
    w.Write(slot.Key);
    w.WritePropertyName("Coin");
    w.Write(slot.Coin);
    w.WritePropertyName("BoxIndex");
    w.Write(slot.BoxIndex);
    w.WritePropertyName("PlayTime");
    w.Write(slot.PlayTime);
    w.WritePropertyName("LandDatas");
    w.WriteArrayStart();
    // Static, so the ten key strings are made once and not again for each of the 5242 lands.
    static const Engine::String names[] = {"Index", "Lock", "Spend", "RecycleMoney", "RubbishCount",
                                           "Rate", "Progress", "Name", "Position", "Upgrades"};
    for (const auto& land : slot.LandDatas) {
        w.WriteObjectStart();
        w.WritePropertyName(names[0]);
        w.Write(land.Index);
        w.WritePropertyName(names[1]);
        w.Write(land.Lock);
        w.WritePropertyName(names[2]);
        w.Write(land.Spend);
        w.WritePropertyName(names[3]);
        w.Write(land.RecycleMoney);
        w.WritePropertyName(names[4]);
        w.Write(land.RubbishCount);
        w.WritePropertyName(names[5]);
        w.Write(land.Rate);
        w.WritePropertyName(names[6]);
        w.Write(land.Progress);
        w.WritePropertyName(names[7]);
        w.Write(land.Name);
        w.WritePropertyName(names[8]);
        // A fixed text takes the place of the land's own position, so formatting a vector is not
        // part of the writer's time.
        w.Write(Engine::String("1.5,0,-2"));
        w.WritePropertyName(names[9]);
        w.WriteArrayStart();
        for (int32_t u : land.Upgrades) w.Write(u);
        w.WriteArrayEnd();
        w.WriteObjectEnd();
    }
    w.WriteArrayEnd();
    w.WriteObjectEnd();
}

void BM_Reader_Read(benchmark::State& state) {
    for (auto _ : state) {
        // Each pass needs a new reader, since the last one has been read to its end.
        JsonReader reader(Doc().text);
        int64_t tokens = 0;
        while (reader.Read()) ++tokens;
        benchmark::DoNotOptimize(tokens);
    }
    Bytes(state);
}
BENCHMARK(BM_Reader_Read);

void BM_Writer_Write(benchmark::State& state) {
    // One writer serves the whole run. Reset must come before each pass, or the next root object
    // would follow the finished one.
    JsonWriter writer;
    for (auto _ : state) {
        writer.Reset();
        WriteSlot(writer, Doc().slot);
        // Asking for the finished text and keeping its size stops the compiler from treating the
        // writing as unused work.
        benchmark::DoNotOptimize(writer.Ascii().size());
    }
    Bytes(state);
}
BENCHMARK(BM_Writer_Write);

void BM_TokenTree_Parse(benchmark::State& state) {
    // The returned tree is a temporary, so letting go of it counts towards the time as well as
    // building it. The nlohmann parse below is timed the same way.
    for (auto _ : state) benchmark::DoNotOptimize(JToken::Parse(Doc().text));
    Bytes(state);
}
BENCHMARK(BM_TokenTree_Parse);

void BM_TokenTree_Write(benchmark::State& state) {
    // Parsed before the loop, so only the writing is timed.
    const JTokenPtr tree = JToken::Parse(Doc().text);
    for (auto _ : state) benchmark::DoNotOptimize(tree->ToString());
    Bytes(state);
}
BENCHMARK(BM_TokenTree_Write);

void BM_Mapper_ToJson(benchmark::State& state) {
    // The same slot as in BM_Writer_Write, but written through the mapper, so the two can be set
    // side by side.
    for (auto _ : state) benchmark::DoNotOptimize(JsonMapper::ToJson(Doc().slot));
    Bytes(state);
}
BENCHMARK(BM_Mapper_ToJson);

void BM_Mapper_ToObject(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(JsonMapper::ToObject<BenchSlot>(Doc().text));
    Bytes(state);
}
BENCHMARK(BM_Mapper_ToObject);

void BM_Nlohmann_Parse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(Doc().utf8));
    Bytes(state);
}
BENCHMARK(BM_Nlohmann_Parse);

void BM_Nlohmann_Dump(benchmark::State& state) {
    // dump() without arguments writes compact text, with no indentation. The tree was parsed when
    // the document was built, so parsing is not timed here.
    for (auto _ : state) benchmark::DoNotOptimize(Doc().tree.dump());
    Bytes(state);
}
BENCHMARK(BM_Nlohmann_Dump);

}  // namespace
