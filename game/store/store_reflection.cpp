// The store's and the upgrade tables' registered classes: rows, entries, settings, windows.
#include <rttr/registration.h>

#include "game/store/avatar_setting.h"
#include "game/store/item_group_setting.h"
#include "game/store/ui_avatar_store.h"
#include "game/store/ui_item_group_store.h"
#include "game/store/upgrade_data.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"

namespace {
// A member of a base class, registered as the class's own (the engine reads it through the class).
template <typename TClass, typename TMember, typename TBase>
TMember TClass::*Own(TMember TBase::*member) {
    // The return converts a pointer to a base's member into a pointer to TClass's member, which
    // C++ does implicitly. It is needed because &Derived::field has the base's type when the base
    // declares the field, and rttr takes the class from the pointer type. Callers name only
    // TClass; the rest is deduced, and since TMember can be a function type, the same helper
    // serves methods.
    return member;
}

// A cell's widgets and its four actions, for the cell templates' buttons.
template <typename TCell>
void RegisterCell(const char* name) {
    using Engine::Reflection::AsField;
    // TCell must offer every member named here, inherited or its own, or the instantiation does
    // not compile. The strings are different: they are looked up at run time, so renaming one
    // compiles but cuts off the templates and buttons that refer to it. Each AsField() applies to
    // the property just before it.
    Engine::RegisterComponent<TCell>(name)
        .property("Icon", Own<TCell>(&TCell::Icon))(AsField())
        .property("UnGetIcon", Own<TCell>(&TCell::UnGetIcon))(AsField())
        .property("Locked", Own<TCell>(&TCell::Locked))(AsField())
        .property("UnBuy", Own<TCell>(&TCell::UnBuy))(AsField())
        .property("Highlight", Own<TCell>(&TCell::Highlight))(AsField())
        .property("SelectState", Own<TCell>(&TCell::SelectState))(AsField())
        .property("UnlockBtn", Own<TCell>(&TCell::UnlockBtn))(AsField())
        .property("RewardUnlockBtn", Own<TCell>(&TCell::RewardUnlockBtn))(AsField())
        .property("BuyBtn", Own<TCell>(&TCell::BuyBtn))(AsField())
        .property("RewardBuyBtn", Own<TCell>(&TCell::RewardBuyBtn))(AsField())
        .method("Select", Own<TCell>(&TCell::Select))
        .method("Unlock", Own<TCell>(&TCell::Unlock))
        .method("Buy", Own<TCell>(&TCell::Buy))
        .method("RewardUnlock", Own<TCell>(&TCell::RewardUnlock))
        .method("RewardBuy", Own<TCell>(&TCell::RewardBuy));
}

// A store window's editor fields and its buy and back actions; `more` adds the window's own.
template <typename TWindow, typename More>
void RegisterStoreWindow(const char* name, More more) {
    using Engine::Reflection::AsField;
    // The whole chain is evaluated first and its result handed to `more`, so a window's extra
    // properties join the same registration. That object is a temporary which ends with this
    // statement: `more` may extend it during the call but must not keep it. Its type depends on
    // TWindow, which is why the callers' lambdas take auto&&.
    more(Engine::RegisterComponent<TWindow>(name)
        .property("ItemTemplate", Own<TWindow>(&TWindow::ItemTemplate))(AsField())
        .property("ItemTrans", Own<TWindow>(&TWindow::ItemTrans))(AsField())
        .property("BtnBuy", Own<TWindow>(&TWindow::BtnBuy))(AsField())
        .property("TextCost", Own<TWindow>(&TWindow::TextCost))(AsField())
        .property("BuyAnimaInterval", Own<TWindow>(&TWindow::BuyAnimaInterval))(AsField())
        .method("Buy", Own<TWindow>(&TWindow::Buy))
        .method("Back", Own<TWindow>(&TWindow::Back)));
}
}  // namespace

// Runs by itself during static initialisation, before main, so it must not rely on other files'
// globals being ready. StoreData is registered as a plain class because it is abstract; the two
// concrete entries are held classes. The entries' ID, Setting and saved flags are left out, since
// they are filled in at run time. The names "AvatarData" and "ItemGroupData" also feed
// StoreDetail::StoreName, so changing one changes the keys under which its flags are saved.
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

    RegisterCell<UIAvatarItem>("UIAvatarItem");
    RegisterCell<UIItemGroupItem>("UIItemGroupItem");
    RegisterStoreWindow<UIAvatarStore>("UIAvatarStore", [](auto&& window) {
        // Adds the one field the item-group window lacks. That window still passes a lambda, an
        // empty one, because RegisterStoreWindow calls `more` unconditionally; the shared members
        // are registered either way.
        window.property("PreviewTrans", &UIAvatarStore::PreviewTrans)(AsField());
    });
    RegisterStoreWindow<UIItemGroupStore>("UIItemGroupStore", [](auto&&) {});
}
