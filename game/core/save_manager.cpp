/*
 * Holds the player's progress in memory and moves it to and from the persistent store. Awake loads
 * the record: the stored text is mended first, then read as a typed record, replaced by an empty
 * one if that fails, and finally checked by Repair. While the game runs, other code changes Data
 * in place. SaveSync gathers the lands' state into the rows and writes the record, on destruction
 * and on an application pause. Mends made by Repair to the record itself reach the store only with
 * that next write.
 */
#include "game/core/save_manager.h"

#include <algorithm>

#include "framework/data/json/j_array.h"
#include "framework/data/json/j_object.h"
#include "framework/data/persistent/save_data.h"
#include "game/core/game_manager.h"
#include "game/core/settings.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "platform/lang/log.h"

namespace {
const char* const RecordKey = "SaveSlotData";
// A key of its own, so that later saves under RecordKey leave the kept text alone. A newer damaged
// text replaces an older one here.
const char* const DamagedKey = "SaveSlotData.Damaged";

void Repaired(const char* what) { Engine::Log::Warning(Engine::String("SaveSlotData repaired: ") + what); }
}  // namespace

void SaveManager::Awake() {
    GameEntity<SaveManager>::Awake();
    Load();
}

void SaveManager::OnDestroy() {
    GameEntity<SaveManager>::OnDestroy();
    SaveSync();
}

// Coming back from a pause saves nothing.
void SaveManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    GameManager* game = Game();
    // A missing game manager counts as phase None, so nothing is saved in that case either.
    const GamePhaseType phase = game != nullptr ? game->GamePhase : GamePhaseType::None;
    if (phase == GamePhaseType::None || phase == GamePhaseType::Ready) return;
    SaveSync();
}

void SaveManager::SaveSync() {
    // Data is null until Load has given it a record, and then there is nothing to write.
    if (!Data) return;
    // At a scene unload the level and its lands may be destroyed before the save manager: the
    // rows then keep what the last copy gave them.
    if (const Engine::Ref<::Level> level = CurrentLevel())
        for (const Engine::Ref<Land>& land : level->LandList)
            if (land) land->SaveSync();
    // The write must follow the loop above, or the store would receive the rows without the lands'
    // latest state.
    Data->Save();
}

// Works on the raw JSON text, before the typed read in Load can reject it. For example
// {"Coin":50,"LandDatas":null} is stored again as {"Coin":50,"LandDatas":[]}, so the coins
// survive.
void SaveManager::RepairNullLandList() {
    using Veko::Data::Persistent::SaveData;
    const Engine::String stored = SaveData::GetValue<Engine::String>(RecordKey, Engine::String());
    if (Engine::String::IsNullOrEmpty(stored)) return;
    Veko::Data::Json::JObjectPtr record;
    try {
        record = Veko::Data::Json::JObject::Parse(stored);
    } catch (const std::exception&) {
        return;  // unreadable text is kept aside by Load
    }
    // The key is looked up before its value is read. A record without the key, or with anything
    // but null under it, is left as it stands.
    if (!record || !record->ContainsKey("LandDatas") || !(*record)["LandDatas"]->IsNull()) return;
    record->Item(Engine::String("LandDatas"), std::make_shared<Veko::Data::Json::JArray>());
    SaveData::SetValue<Engine::String>(RecordKey, record->ToString());
    Repaired("a null land list read as empty");
}

// The order matters: the text is mended before the typed read, and Repair comes last so that it
// also covers a new record. Afterwards Data is never null.
void SaveManager::Load() {
    using Veko::Data::Persistent::SaveData;
    RepairNullLandList();
    try {
        Data = SaveSlotData::Load(RecordKey);
    } catch (const std::exception&) {
        // A read that throws and one that returns null end in the same state, so the fallback
        // below handles both.
        Data = nullptr;
    }
    if (!Data) {
        // Text that does not read back as a record is kept aside before a save can replace it.
        const Engine::String stored = SaveData::GetValue<Engine::String>(RecordKey, Engine::String());
        // Empty text means that nothing was stored yet, as on a first run; a new record is then
        // made without a warning.
        if (!Engine::String::IsNullOrEmpty(stored)) {
            Engine::Log::Warning(Engine::String("SaveSlotData is damaged; its text is kept under ") + DamagedKey);
            SaveData::SetValue<Engine::String>(DamagedKey, stored);
            SaveData::Save();
        }
        Data = std::make_shared<SaveSlotData>(Engine::String(RecordKey));
    }
    Repair();
}

// Establishes what the rest of the game relies on: no null rows, indexes equal to positions, land
// 0 unlocked, a locked land at the end, and a box level inside the list. Null rows must go first,
// since the later steps read through the pointers. An empty land list stays empty.
void SaveManager::Repair() {
    auto& rows = Data->LandDatas;
    const auto before = rows.size();
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
    if (rows.size() != before) Repaired("null land rows dropped");
    bool renumbered = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The position decides, not the stored number: after a null row is dropped, indexes 0, 2,
        // 3 become 0, 1, 2.
        if (rows[i]->Index != static_cast<int32_t>(i)) {
            rows[i]->Index = static_cast<int32_t>(i);
            renumbered = true;
        }
    }
    if (renumbered) Repaired("land indexes set to their positions");
    // This comes before the check of the last row because both may be the same one. A single
    // locked land is unlocked here and then gets a locked land with index 1 behind it.
    if (!rows.empty() && rows.front()->Lock) {
        rows.front()->Lock = false;
        Repaired("land 0 unlocked");
    }
    if (!rows.empty() && !rows.back()->Lock) {
        auto next = std::make_shared<LandData>();
        next->Index = static_cast<int32_t>(rows.size());
        next->Lock = true;
        rows.push_back(next);
        Repaired("a locked land appended after the last unlocked one");
    }
    // This loads the general settings asset if it is not cached yet, so a missing asset makes the
    // save manager's Awake fail.
    const auto boxes = static_cast<int32_t>(GeneralSetting::Ins()->BoxList.size());
    // With five boxes a stored 9 becomes 4. The inner max matters for an empty list: the upper
    // bound would be -1, below the lower one, which std::clamp does not allow; it becomes 0
    // instead.
    const int32_t box = std::clamp(Data->BoxIndex, 0, std::max(boxes - 1, 0));
    if (box != Data->BoxIndex) {
        Data->BoxIndex = box;
        Repaired("box level clamped into the box list");
    }
    // Levels count from 1. A 0 would give environment block -1, for which there is no row. This
    // counter is stored apart from the record.
    if (LevelIndex.Value() < 1) {
        LevelIndex.Value(1);
        Repaired("level index raised to 1");
    }
}
