#pragma once
// Game-like records for the JSON benchmarks: one saved slot holding many lands.
#include <cstdint>
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/vector3.h"

namespace JsonBench {

struct BenchLand {
    int32_t Index = 0;
    bool Lock = false;
    int32_t Spend = 0;
    int32_t RecycleMoney = 0;
    int32_t RubbishCount = 0;
    float Rate = 0;
    double Progress = 0;
    Engine::String Name;
    Engine::Vector3 Position;
    std::vector<int32_t> Upgrades;
};

struct BenchSlot {
    Engine::String Key = "SaveSlotData";
    int32_t Coin = 0;
    int32_t BoxIndex = 0;
    int64_t PlayTime = 0;
    std::vector<BenchLand> LandDatas;
};

// About `bytes` of compact text.
BenchSlot MakeSlot(std::size_t bytes);

}  // namespace JsonBench
