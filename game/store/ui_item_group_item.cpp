#include "game/store/ui_item_group_item.h"

#include "game/core/level_manager.h"
#include "game/world/level.h"

void UIItemGroupItem::Select() {
    UIStoreItemBase::Select();
    // No level loaded: no items to dress.
    if (LevelManager::Ins && LevelManager::Ins->Level) LevelManager::Ins->Level->InitItemsRenderer();
}
