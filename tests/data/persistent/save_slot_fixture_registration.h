/*
 * Describes the fixture's types to RTTR, so that the save back-ends can create them and reach
 * their fields by name.
 */
#pragma once
// The registration body of the save-record fixture, shared by the tests and the benchmark.
#include "framework/data/json/json_type_adapter.h"
#include "platform/lang/reflection_registration.h"
#include "platform/lang/serializable.h"
#include "tests/data/persistent/save_slot_fixture.h"

namespace SaveSlotFixture {

inline void RegisterSaveSlotFixture() {
    // The static is initialised by running the lambda once, so a second call, from the benchmark
    // for instance, registers nothing twice.
    static const bool registered = [] {
        using namespace rttr;
        using namespace Engine::Reflection;
        // Marked serialisable for the binary back-end; Unsaved is a record that is not.
        registration::class_<LandData>("SaveSlotFixture.LandData")(Attributes(Engine::SerializableAttribute{}))
            .constructor<>()(policy::ctor::as_object)
            .property("Index", &LandData::Index)(AsField())
            .property("Lock", &LandData::Lock)(AsField())
            .property("Spend", &LandData::Spend)(AsField())
            .property("RecycleMoney", &LandData::RecycleMoney)(AsField())
            .property("RubbishCount", &LandData::RubbishCount)(AsField());
        // Without the as_object policy used for LandData, RTTR creates this record in a
        // shared_ptr, the form in which the tests store it. Key is not listed here although it
        // appears in the stored JSON.
        registration::class_<SaveSlotData>("SaveSlotFixture.SaveSlotData")(Attributes(Engine::SerializableAttribute{}))
            .constructor<>()
            .property("Coin", &SaveSlotData::Coin)(AsField())
            .property("BoxIndex", &SaveSlotData::BoxIndex)(AsField())
            .property("BoxSpend", &SaveSlotData::BoxSpend)(AsField())
            .property("LandDatas", &SaveSlotData::LandDatas)(AsField());
        Engine::Boxed::RegisterSharedOwner<SaveSlotData>();
        registration::class_<Unsaved>("SaveSlotFixture.Unsaved").constructor<>().property("X", &Unsaved::X)(AsField());
        Engine::Boxed::RegisterSharedOwner<Unsaved>();
        Veko::Data::Json::RegisterType<std::vector<LandData>>();
        // These names become the keys in stored dictionaries, such as {"Capacity":1}, so renaming
        // one changes the saved text.
        registration::enumeration<Upgrade>("SaveSlotFixture.Upgrade")(
            value("Speed", Upgrade::Speed), value("Capacity", Upgrade::Capacity), value("Magnet", Upgrade::Magnet));
        // The value only serves to initialise the static.
        return true;
    }();
    (void)registered;
}

}  // namespace SaveSlotFixture
