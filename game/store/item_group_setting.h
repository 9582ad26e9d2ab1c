#pragma once
// Stand-in: the item-group store's selection as the items read it.
#include <memory>
#include <vector>

#include "game/core/setting_base.h"
#include "game/store/item_group_data.h"

class ItemGroupSetting : public SettingBase<ItemGroupSetting> {
public:
    using Entry = std::shared_ptr<ItemGroupData>;
    std::vector<Entry> Datas;
    int32_t Select = 0;

    Entry CurrentSelectData() const {
        if (Select < 0) return nullptr;
        if (Select >= static_cast<int32_t>(Datas.size())) throw Engine::ArgumentOutOfRangeException(Engine::String("SelectIndex"));
        return Datas[static_cast<size_t>(Select)];
    }
};
