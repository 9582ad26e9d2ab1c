/*
 * Feeds the item-group setting's entries to the shared store window, which builds, redraws and
 * sells the cells.
 */
#pragma once
#include "game/store/item_group_setting.h"
#include "game/store/ui_item_group_item.h"
#include "game/store/ui_store_window.h"

// The item-group store.
class UIItemGroupStore : public UiStoreWindow<UIItemGroupStore, UIItemGroupItem, ItemGroupData> {
public:
    std::vector<std::shared_ptr<ItemGroupData>> DataSources() const override { return ItemGroupSetting::Ins()->Datas; }
};
