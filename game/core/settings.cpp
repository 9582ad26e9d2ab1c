#include "game/core/settings.h"

#include "game/core/save_manager.h"
#include "platform/lang/exceptions.h"

bool GeneralSetting::IsBoxMaxLevel() const {
    SaveManager* save = SaveManager::Ins.Get();
    if (save == nullptr || !save->Data)
        throw Engine::NullReferenceException(Engine::String("IsBoxMaxLevel reads the save record, and no SaveManager holds one."));
    return IsBoxMaxLevelAt(save->Data->BoxIndex);
}

int32_t EnvironmentSetting::EnvironmentIndex() const {
    SaveManager* save = SaveManager::Ins.Get();
    if (save == nullptr) throw Engine::NullReferenceException(Engine::String("EnvironmentIndex reads the saved level, and there is no SaveManager."));
    const int32_t level = save->LevelIndex.Value();
    return level / 5 - (level % 5 == 0 ? 1 : 0);
}

namespace {
template <typename T>
const T* Row(const std::vector<T>& rows, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(rows.size()) ? &rows[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

const LevelEnvironmentData* EnvironmentSetting::CurrentLevelEnvironment() const {
    return Row(LevelEnvironmentDatas, EnvironmentIndex());
}

const LevelEnvironmentData* EnvironmentSetting::NextLevelEnvironment() const {
    return Row(LevelEnvironmentDatas, EnvironmentIndex() + 1);
}

const EnvironmentData* EnvironmentSetting::CurrentEnvironment() const {
    const LevelEnvironmentData* level = CurrentLevelEnvironment();
    return level != nullptr ? Row(EnvironmentDatas, level->Index) : nullptr;
}
