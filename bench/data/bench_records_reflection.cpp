/*
 * Builds the slot that the JSON benchmarks work on and describes its two record types to rttr.
 * MakeSlot derives each land from its index alone, so a given size yields the same data on each
 * run. The registration block runs during static initialisation, before main, so the types are
 * known by the time a benchmark asks for them. A field added to either struct stays unknown to
 * rttr until it gets a property line here.
 */
#include "bench/data/bench_records.h"
#include "framework/data/json/json_type_adapter.h"
#include "platform/lang/reflection_registration.h"

namespace JsonBench {

BenchSlot MakeSlot(std::size_t bytes) {
    BenchSlot slot;
    slot.Coin = 123456;
    slot.BoxIndex = 3;
    slot.PlayTime = 987654321012LL;
    // One land is about 200 bytes of text.
    const std::size_t lands = bytes / 200;
    // The division rounds down: 1 << 20 bytes give 5242 lands, and fewer than 200 bytes give a
    // slot with no lands.
    for (std::size_t i = 0; i < lands; ++i) {
        BenchLand land;
        land.Index = static_cast<int32_t>(i);
        land.Lock = i % 3 == 0;
        land.Spend = static_cast<int32_t>(i * 7 % 1000);
        land.RecycleMoney = static_cast<int32_t>(i * 13 % 5000);
        land.RubbishCount = static_cast<int32_t>(i % 97);
        // Eighths are exact in a float (i = 3 gives 0.625), while most of the sevenths in Progress
        // are not, so the text holds both short and long numbers.
        land.Rate = 0.25f + static_cast<float>(i % 10) / 8.0f;
        land.Progress = static_cast<double>(i) / 7.0;
        // The inner quotes must be escaped in JSON, so each name takes the escaping path when
        // written and the unescaping path when read.
        land.Name = Engine::String("Land \"" + std::to_string(i) + "\" meadow");
        land.Position = Engine::Vector3(static_cast<float>(i) * 1.5f, 0.0f, -static_cast<float>(i % 50));
        land.Upgrades = {1, 2, static_cast<int32_t>(i % 5)};
        slot.LandDatas.push_back(land);
    }
    return slot;
}

}  // namespace JsonBench

// Both constructors use as_object because the records are held by value; rttr's default policy
// would create a std::shared_ptr instead. The vector types are registered apart from the classes
// that hold them.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Engine::Reflection;
    using namespace JsonBench;
    registration::class_<BenchLand>("JsonBench.BenchLand")
        .constructor<>()(policy::ctor::as_object)
        .property("Index", &BenchLand::Index)(AsField())
        .property("Lock", &BenchLand::Lock)(AsField())
        .property("Spend", &BenchLand::Spend)(AsField())
        .property("RecycleMoney", &BenchLand::RecycleMoney)(AsField())
        .property("RubbishCount", &BenchLand::RubbishCount)(AsField())
        .property("Rate", &BenchLand::Rate)(AsField())
        .property("Progress", &BenchLand::Progress)(AsField())
        .property("Name", &BenchLand::Name)(AsField())
        .property("Position", &BenchLand::Position)(AsField())
        .property("Upgrades", &BenchLand::Upgrades)(AsField());
    registration::class_<BenchSlot>("JsonBench.BenchSlot")
        .constructor<>()(policy::ctor::as_object)
        .property("Key", &BenchSlot::Key)(AsField())
        .property("Coin", &BenchSlot::Coin)(AsField())
        .property("BoxIndex", &BenchSlot::BoxIndex)(AsField())
        .property("PlayTime", &BenchSlot::PlayTime)(AsField())
        .property("LandDatas", &BenchSlot::LandDatas)(AsField());
    Veko::Data::Json::RegisterType<std::vector<BenchLand>>();
    Veko::Data::Json::RegisterType<std::vector<int32_t>>();
}
