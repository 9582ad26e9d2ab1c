/*
 * Combines the tuning assets with the saved progress to tell whether the box is at its last level
 * and which environment belongs to the current level. The environment is found in two steps: the
 * saved level gives a block number, that block's row names an index, and the index selects the
 * environment. A missing save manager throws, while a row outside the lists gives null, which
 * callers must check.
 */
#include "game/core/settings.h"

#include "game/core/save_manager.h"
#include "platform/lang/exceptions.h"

// With five boxes, box level 4 is the last. With an empty BoxList the limit is -1, so any level
// from 0 up counts as the last.
bool GeneralSetting::IsBoxMaxLevel() const {
    SaveManager* save = SaveManager::Ins.Get();
    if (save == nullptr || !save->Data)
        throw Engine::NullReferenceException(Engine::String("IsBoxMaxLevel reads the save record, and no SaveManager holds one."));
    return IsBoxMaxLevelAt(save->Data->BoxIndex);
}

int32_t EnvironmentSetting::EnvironmentIndex() {
    SaveManager* save = SaveManager::Ins.Get();
    if (save == nullptr)
        throw Engine::NullReferenceException(Engine::String("EnvironmentIndex reads the saved level, and no SaveManager is in the scene."));
    // Level 10 gives 10 / 5 = 2, less 1 because it divides evenly, so 1; level 11 gives 2 with
    // nothing taken off.
    return EnvironmentIndexOf(save->LevelIndex.Value());
}

// The pointer leads into the list itself, so it holds only as long as the list is not changed. The
// lower bound matters too, since a saved level of 0 gives block -1.
const LevelEnvironmentData* EnvironmentSetting::LevelEnvironmentAt(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(LevelEnvironmentDatas.size()) ? &LevelEnvironmentDatas[index] : nullptr;
}

const LevelEnvironmentData* EnvironmentSetting::CurrentLevelEnvironment() const { return LevelEnvironmentAt(EnvironmentIndex()); }

// This is the next block, not the next level: levels 1 to 5 give row 1. In the last block the
// result is null.
const LevelEnvironmentData* EnvironmentSetting::NextLevelEnvironment() const { return LevelEnvironmentAt(EnvironmentIndex() + 1); }

// The row's Index is an indirection, so several blocks can share one environment. Level 7 reads
// row 1, and if that row holds Index 0 the first environment is used.
const EnvironmentData* EnvironmentSetting::CurrentEnvironment() const {
    const LevelEnvironmentData* level = CurrentLevelEnvironment();
    if (level == nullptr || level->Index < 0 || level->Index >= static_cast<int32_t>(EnvironmentDatas.size())) return nullptr;
    return &EnvironmentDatas[level->Index];
}
