#pragma once
// The item-group store, loaded from "Setting/ItemGroupSetting".
#include "game/store/item_group_data.h"
#include "game/store/store_setting.h"

class ItemGroupSetting : public StoreSetting<ItemGroupSetting, ItemGroupData> {};
