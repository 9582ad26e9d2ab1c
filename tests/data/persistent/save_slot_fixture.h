#pragma once
// A save record of the game's shape and an enumeration for dictionary keys, registered by
// RegisterSaveSlotFixture() in save_slot_fixture_registration.h (the tests register it at
// start-up, the benchmark calls it).
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <vector>

#include "framework/data/persistent/s_object.h"

namespace SaveSlotFixture {

struct LandData {
    int32_t Index = 0;
    bool Lock = false;
    int32_t Spend = 0;
    int32_t RecycleMoney = 0;
    int32_t RubbishCount = 0;
    friend bool operator==(const LandData&, const LandData&) = default;
};

class SaveSlotData : public Veko::Data::Persistent::sObject<SaveSlotData> {
    RTTR_ENABLE(Veko::Data::Persistent::sObjectBase)

public:
    SaveSlotData() = default;
    explicit SaveSlotData(Engine::String key) : sObject(std::move(key)) {}

    int32_t Coin = 0;
    int32_t BoxIndex = 0;
    int32_t BoxSpend = 0;
    std::vector<LandData> LandDatas;
};

class Unsaved {
    RTTR_ENABLE()

public:
    virtual ~Unsaved() = default;
    int32_t X = 0;
};

enum class Upgrade : int32_t { Speed = 0, Capacity = 1, Magnet = 2 };

}  // namespace SaveSlotFixture
