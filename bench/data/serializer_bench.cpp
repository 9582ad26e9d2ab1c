// Round trips (write, then read back) of one record of 1,000 entries: the binary object
// serialiser against the JSON mapper. BM_RoundTrip_BinaryVsJson times both on the same record
// in each iteration and reports json_over_binary, the JSON time over the binary time.
#include <benchmark/benchmark.h>
#include <rttr/rttr_enable.h>

#include <memory>
#include <vector>

#include "bench/data/peer_ratio.h"
#include "framework/data/json/json_mapper.h"
#include "platform/lang/binary_serializer.h"
#include "platform/lang/reflection_registration.h"
#include "platform/math/vector3.h"

namespace SerialBench {

struct Entry {
    int32_t Index = 0;
    bool Lock = false;
    int32_t RecycleMoney = 0;
    float Rate = 0;
    double Progress = 0;
    Engine::String Name;
    Engine::Vector3 Position;
    std::vector<int32_t> Upgrades;
};

// Unlike Entry, this class is polymorphic: RTTR_ENABLE adds virtual functions through which rttr
// finds the actual type of an object behind a base pointer or reference. A class derived from it
// needs the macro too.
class Record {
    RTTR_ENABLE()

public:
    virtual ~Record() = default;
    Engine::String Key = "SaveSlotData";
    int32_t Coin = 0;
    int64_t PlayTime = 0;
    std::vector<Entry> Entries;
};

}  // namespace SerialBench

// Runs before main. Entry sits by value in a vector, so its constructor uses as_object; Record is
// passed around in a shared_ptr and keeps rttr's default policy, which creates one. The vectors
// and the shared_ptr are registered as types of their own, besides the classes. A new field needs
// a property line here to be visible to rttr.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace SerialBench;
    registration::class_<Entry>("SerialBench.Entry")(Attributes(Engine::SerializableAttribute{}))
        .constructor<>()(policy::ctor::as_object)
        .property("Index", &Entry::Index)(AsField())
        .property("Lock", &Entry::Lock)(AsField())
        .property("RecycleMoney", &Entry::RecycleMoney)(AsField())
        .property("Rate", &Entry::Rate)(AsField())
        .property("Progress", &Entry::Progress)(AsField())
        .property("Name", &Entry::Name)(AsField())
        .property("Position", &Entry::Position)(AsField())
        .property("Upgrades", &Entry::Upgrades)(AsField());
    registration::class_<Record>("SerialBench.Record")(Attributes(Engine::SerializableAttribute{}))
        .constructor<>()
        .property("Key", &Record::Key)(AsField())
        .property("Coin", &Record::Coin)(AsField())
        .property("PlayTime", &Record::PlayTime)(AsField())
        .property("Entries", &Record::Entries)(AsField());
    Engine::Boxed::RegisterSharedOwner<Record>();
    RegisterType<std::vector<int32_t>>();
    RegisterType<std::vector<Entry>>();
    RegisterType<std::shared_ptr<Record>>();
}

namespace {

using SerialBench::Record;
using Veko::Data::Json::JsonMapper;

// Built once, on the first call, and shared by both round trips, so they work on equal data. The
// const covers the pointer and not the record behind it: code that uses the record must leave it
// unchanged, or later passes would measure something else.
const std::shared_ptr<Record>& TheRecord() {
    static const std::shared_ptr<Record> record = [] {
        auto r = std::make_shared<Record>();
        r->Coin = 123456;
        r->PlayTime = 987654321;
        for (int32_t i = 0; i < 1000; ++i) {
            SerialBench::Entry e;
            e.Index = i;
            e.Lock = i % 3 == 0;
            e.RecycleMoney = i * 7;
            // Quarters are exact in a float, while most of the thousandths in Progress have no
            // exact binary form. Entry 3 gets Rate 0.75, Progress 0.003, RecycleMoney 21 and
            // Upgrades {3, 4, 5}.
            e.Rate = 0.25f * static_cast<float>(i);
            e.Progress = i / 1000.0;
            e.Name = Engine::String("Land ") + Engine::String(std::to_string(i));
            e.Position = Engine::Vector3(static_cast<float>(i), 0.5f, -static_cast<float>(i));
            e.Upgrades = {i, i + 1, i + 2};
            r->Entries.push_back(std::move(e));
        }
        return r;
    }();
    return record;
}

// Serialises the record and reads it back into a new object. Freeing the bytes and the copy falls
// within the timing too. The size is returned only for the counter.
std::size_t BinaryRoundTrip() {
    const std::vector<uint8_t> bytes = Engine::BinarySerializer::Serialize(TheRecord());
    auto back = Engine::BinarySerializer::DeserializeAs<std::shared_ptr<Record>>(bytes);
    benchmark::DoNotOptimize(back);
    return bytes.size();
}

// The same path as BinaryRoundTrip, through JSON text. Length counts the characters of the string,
// not bytes of a file, so the caller reports it as chars.
std::size_t JsonRoundTrip() {
    const Engine::String text = JsonMapper::ToJson(TheRecord());
    auto back = JsonMapper::ToObject<std::shared_ptr<Record>>(text);
    benchmark::DoNotOptimize(back);
    return text.Length();
}

void BM_RoundTrip_Binary(benchmark::State& state) {
    std::size_t size = 0;
    // Each pass overwrites size with the same figure, as the record does not change; the counter
    // shows one round trip and not a sum.
    for (auto _ : state) size = BinaryRoundTrip();
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_RoundTrip_Binary)->Unit(benchmark::kMillisecond);

void BM_RoundTrip_Json(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) size = JsonRoundTrip();
    state.counters["chars"] = static_cast<double>(size);
}
BENCHMARK(BM_RoundTrip_Json)->Unit(benchmark::kMillisecond);

// Alternate ignores the sizes that the two functions return and uses only their times. A result of
// 4 means that the JSON round trip took four times as long as the binary one.
void BM_RoundTrip_BinaryVsJson(benchmark::State& state) {
    BenchRatio::Alternate(state, "json_over_binary", BinaryRoundTrip, JsonRoundTrip);
}
BENCHMARK(BM_RoundTrip_BinaryVsJson)->Unit(benchmark::kMillisecond);

}  // namespace
