#pragma once
#include "game/store/item_group_data.h"
#include "game/store/ui_store_item_base.h"

// A cell of the item-group store; selecting always re-dresses the current level's items.
class UIItemGroupItem : public UIStoreItemBase<ItemGroupData> {
public:
    void Refresh() override { UIStoreItemBase::Refresh(); }
    void Select() override;
};
