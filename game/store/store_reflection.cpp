// The store's and the upgrade tables' registered classes: rows, entries, settings, windows.
#include <rttr/registration.h>

#include "game/store/avatar_setting.h"
#include "game/store/item_group_setting.h"
#include "game/store/upgrade_data.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"

namespace {
// A field of a store's base class, registered as the store class's own.
template <typename TSetting, typename TField, typename TBase>
TField TSetting::*Own(TField TBase::*field) {
    return field;
}
}  // namespace

RTTR_REGISTRATION {
    using namespace rttr;
    using Engine::Reflection::AsField;

    // Row bases of the upgrade tables; the game's row classes derive from them.
    registration::class_<UpgradeData>("UpgradeData")
        .property("ID", &UpgradeData::ID)(AsField())
        .property("Value", &UpgradeData::Value)(AsField());
    registration::class_<CostUpgradeData>("CostUpgradeData").property("Cost", &CostUpgradeData::Cost)(AsField());

    registration::enumeration<UnlockMode>("UnlockMode")(value("FixedValue", UnlockMode::FixedValue),
                                                        value("ChangeValue", UnlockMode::ChangeValue));
    registration::class_<StoreData>("StoreData")
        .property("Icon", &StoreData::Icon)(AsField())
        .property("UnGetIcon", &StoreData::UnGetIcon)(AsField())
        .property("PreUnlock", &StoreData::PreUnlock)(AsField())
        .property("PreBuy", &StoreData::PreBuy)(AsField())
        .property("Show", &StoreData::Show)(AsField());
    Engine::RegisterHeldClass<AvatarData>("AvatarData")
        .property("Template", &AvatarData::Template)(AsField())
        .property("PreviewTemplate", &AvatarData::PreviewTemplate)(AsField())
        .property("Templates", &AvatarData::Templates)(AsField());
    Engine::RegisterHeldClass<ItemGroupData>("ItemGroupData").property("Templates", &ItemGroupData::Templates)(AsField());

    registration::class_<AvatarSetting>("AvatarSetting")
        .property("Datas", Own<AvatarSetting>(&AvatarSetting::Datas))(AsField())
        .property("Costs", Own<AvatarSetting>(&AvatarSetting::Costs))(AsField())
        .property("UnlockValues", Own<AvatarSetting>(&AvatarSetting::UnlockValues))(AsField());
    Engine::RegisterDataAsset<AvatarSetting>("AvatarSetting");
    registration::class_<ItemGroupSetting>("ItemGroupSetting")
        .property("Datas", Own<ItemGroupSetting>(&ItemGroupSetting::Datas))(AsField())
        .property("Costs", Own<ItemGroupSetting>(&ItemGroupSetting::Costs))(AsField())
        .property("UnlockValues", Own<ItemGroupSetting>(&ItemGroupSetting::UnlockValues))(AsField());
    Engine::RegisterDataAsset<ItemGroupSetting>("ItemGroupSetting");
}
