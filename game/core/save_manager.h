#pragma once
// The game's save record and the two saved level counters. The record is loaded when the save
// manager is created, so every other object can read Save()->Data from its own start step on.
#include <memory>
#include <vector>

#include "framework/data/persistent/s_object.h"
#include "framework/data/persistent/saved_values.h"
#include "game/core/game_entity.h"

// One land's saved state, held by its land while the game runs (rows are shared, never copied).
class LandData {
public:
    int32_t Index = 0;
    bool Lock = false;
    int32_t Spend = 0;
    int32_t RecycleMoney = 0;
    int32_t RubbishCount = 0;
};

class SaveSlotData : public Veko::Data::Persistent::sObject<SaveSlotData> {
    RTTR_ENABLE(Veko::Data::Persistent::sObjectBase)

public:
    SaveSlotData() = default;
    explicit SaveSlotData(Engine::String key) : sObject(std::move(key)) {}

    int32_t Coin = 0;
    int32_t BoxIndex = 0;
    int32_t BoxSpend = 0;
    std::vector<std::shared_ptr<LandData>> LandDatas;
};

class SaveManager : public GameEntity<SaveManager> {
public:
    Veko::Data::Persistent::sInt LevelIndex{"LevelIndex", 1};
    Veko::Data::Persistent::sInt RandLevelIndex{"RandLevelIndex", 0};
    std::shared_ptr<SaveSlotData> Data;

    void Awake() override;
    // Saves after the listener base's destroy step (scene unload, application end).
    void OnDestroy() override;
    // A paused phone application is often killed without a destroy step: save then too, unless
    // the phase is None or Ready (the lands may be half restored).
    void OnApplicationPause(bool paused) override;

    int32_t Coin() const { return Data ? Data->Coin : 0; }
    // The stored record, or a new empty one (written only at the first save), then repaired.
    void Load();
    // Copies every land's state of the current level into its row, then stores the record.
    void SaveSync();

private:
    // A stored "LandDatas": null would make the data layer reject the whole record.
    static void RepairNullLandList();
    // A damaged or tampered record would fail every start: each mend logs one warning.
    void Repair();
};
