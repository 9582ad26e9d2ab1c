#include "game/store/ui_item_group_item.h"

#include "game/world/level.h"

void UIItemGroupItem::Select() {
    UIStoreItemBase::Select();
    // No level loaded: no items to dress.
    if (const Engine::Ref<::Level> level = CurrentLevel()) level->InitItemsRenderer();
}
