#include "game/core/settings.h"

#include "game/core/save_manager.h"
#include "platform/lang/exceptions.h"

bool GeneralSetting::IsBoxMaxLevel() const {
    SaveManager* save = SaveManager::Ins.Get();
    if (save == nullptr || !save->Data)
        throw Engine::NullReferenceException(Engine::String("IsBoxMaxLevel reads the save record, and no SaveManager holds one."));
    return IsBoxMaxLevelAt(save->Data->BoxIndex);
}
