#include "game/core/save_manager.h"

#include <algorithm>

#include "framework/data/persistent/save_data.h"
#include "game/core/settings.h"
#include "platform/lang/log.h"

namespace {
const char* const RecordKey = "SaveSlotData";
const char* const DamagedKey = "SaveSlotData.Damaged";

void Repaired(const char* what) { Engine::Log::Warning(Engine::String("SaveSlotData repaired: ") + what); }
}  // namespace

void SaveManager::Awake() {
    GameEntity<SaveManager>::Awake();
    Load();
}

void SaveManager::Load() {
    using Veko::Data::Persistent::SaveData;
    try {
        Data = SaveSlotData::Load(RecordKey);
    } catch (const std::exception&) {
        Data = nullptr;
    }
    if (!Data) {
        // Text that does not read back as a record is kept aside before a save can replace it.
        const Engine::String stored = SaveData::GetValue<Engine::String>(RecordKey, Engine::String());
        if (!Engine::String::IsNullOrEmpty(stored)) {
            Engine::Log::Warning(Engine::String("SaveSlotData is damaged; its text is kept under ") + DamagedKey);
            SaveData::SetValue<Engine::String>(DamagedKey, stored);
            SaveData::Save();
        }
        Data = std::make_shared<SaveSlotData>(Engine::String(RecordKey));
    }
    Repair();
}

void SaveManager::SaveSync() {
    // The lands copy their state in first once the level is here; the record is stored whole.
    if (Data) Data->Save();
}

void SaveManager::Repair() {
    auto& rows = Data->LandDatas;
    const auto before = rows.size();
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
    if (rows.size() != before) Repaired("null land rows dropped");
    bool renumbered = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->Index != static_cast<int32_t>(i)) {
            rows[i]->Index = static_cast<int32_t>(i);
            renumbered = true;
        }
    }
    if (renumbered) Repaired("land indexes set to their positions");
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
    const auto boxes = static_cast<int32_t>(GeneralSetting::Ins()->BoxList.size());
    const int32_t box = std::clamp(Data->BoxIndex, 0, std::max(boxes - 1, 0));
    if (box != Data->BoxIndex) {
        Data->BoxIndex = box;
        Repaired("box level clamped into the box list");
    }
    if (LevelIndex.Value() < 1) {
        LevelIndex.Value(1);
        Repaired("level index raised to 1");
    }
}
