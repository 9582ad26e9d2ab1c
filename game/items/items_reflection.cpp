// The trigger items' authored fields, enumerations and held classes.
#include <rttr/registration.h>

#include "game/items/item_money.h"
#include "game/items/item_recycle_bin.h"
#include "game/items/item_recycle_bin2.h"
#include "game/player/player.h"
#include "game/ui/ui_fly_coin.h"
#include "game/world/rubbish.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/held_class.h"

// Registers the items' enumerations, held classes and components with RTTR so that their fields
// can be reached by name. The strings are the keys: a member may be renamed freely, but a changed
// string no longer matches data stored under the old one. Types come before the components that
// use them, as with the entity reference ahead of MoneyTemplate. The abstract ItemCondition cannot
// be created, so it is added with a null shared pointer, and its wrapper converter covers
// conversion to base classes. Run-time state such as Money, CacheRubbishes and IsEnter is left
// out, so a new authored field needs its own entry here.
RTTR_REGISTRATION {
    using namespace rttr;
    registration::enumeration<ItemEffectMode>("ItemEffectMode")(
        value("Once", ItemEffectMode::Once), value("UnLimit", ItemEffectMode::UnLimit),
        value("Count", ItemEffectMode::Count), value("Stay", ItemEffectMode::Stay));
    registration::enumeration<ItemDeSpawnMode>("ItemDeSpawnMode")(value("None", ItemDeSpawnMode::None),
                                                                  value("Effect", ItemDeSpawnMode::Effect),
                                                                  value("Exit", ItemDeSpawnMode::Exit));
    registration::enumeration<ItemAnimatorTargetMode>("ItemAnimatorTargetMode")(
        value("Self", ItemAnimatorTargetMode::Self), value("Target", ItemAnimatorTargetMode::Target));
    registration::enumeration<CompareType>("CompareType")(
        value("Greater", CompareType::Greater), value("GreaterEqual", CompareType::GreaterEqual),
        value("Equal", CompareType::Equal), value("LessEqual", CompareType::LessEqual), value("Less", CompareType::Less));

    // The condition base is abstract: a list element names its class in "$type".
    registration::class_<ItemCondition>("ItemCondition");
    type::register_wrapper_converter_for_base_classes<std::shared_ptr<ItemCondition>>();
    Engine::Detail::AddHeldClass(type::get<ItemCondition>(), variant(std::shared_ptr<ItemCondition>()));
    Engine::RegisterHeldClass<PlayerRankCondition>("PlayerRankCondition")
        .property("Type", &PlayerRankCondition::Type)
        .property("Rank", &PlayerRankCondition::Rank);
    Engine::RegisterHeldClass<ItemAnimatorData>("ItemAnimatorData")
        .property("Target", &ItemAnimatorData::Target)
        .property("Animator", &ItemAnimatorData::Animator)
        .property("Clip", &ItemAnimatorData::Clip)
        .property("DefaultClip", &ItemAnimatorData::DefaultClip);

    using Item = ItemBase<>;
    Engine::RegisterComponent<Item>("ItemBase")
        .property("LayerMask", &Item::LayerMask)
        .property("DeSpawnMode", &Item::DeSpawnMode)
        .property("DeActiveRender", &Item::DeActiveRender)
        .property("EffectMode", &Item::EffectMode)
        .property("EffectCount", &Item::EffectCount)
        .property("EffectInterval", &Item::EffectInterval)
        .property("Conditions", &Item::Conditions)
        .property("RenderTemplates", &Item::RenderTemplates)
        .property("RenderRandomTemplates", &Item::RenderRandomTemplates)
        .property("ItemGroupIndex", &Item::ItemGroupIndex)
        .property("ActiveList", &Item::ActiveList)
        .property("DeActiveList", &Item::DeActiveList)
        .property("ExcludeItems", &Item::ExcludeItems)
        .property("SelfFx", &Item::SelfFx)
        .property("SelfRandomFx", &Item::SelfRandomFx)
        .property("TargetFx", &Item::TargetFx)
        .property("TargetRandomFx", &Item::TargetRandomFx)
        .property("VibrationType", &Item::VibrationType)
        .property("TweenAnimationList", &Item::TweenAnimationList)
        .property("AnimatorDataList", &Item::AnimatorDataList);

    // The pile's coin-stack template is any game entity.
    Engine::RegisterRefType<GameEntity<>>();
    Engine::RegisterComponent<ItemMoney>("ItemMoney")
        .property("Size", &ItemMoney::Size)
        .property("SpawnSize", &ItemMoney::SpawnSize)
        .property("MoneyTemplate", &ItemMoney::MoneyTemplate)
        .property("CoinValue", &ItemMoney::CoinValue)
        .property("MoneySize", &ItemMoney::MoneySize)
        .property("MoneyGrid", &ItemMoney::MoneyGrid);
    Engine::RegisterComponent<ItemRecycleBin>("ItemRecycleBin")
        .property("Size", &ItemRecycleBin::Size)
        .property("SpawnSize", &ItemRecycleBin::SpawnSize)
        .property("RecyclePos", &ItemRecycleBin::RecyclePos)
        .property("RecycleSpeed", &ItemRecycleBin::RecycleSpeed)
        .property("SpawnMoneyCount", &ItemRecycleBin::SpawnMoneyCount)
        .property("RecycleInterval", &ItemRecycleBin::RecycleInterval)
        .property("MoneyFlyCurve", &ItemRecycleBin::MoneyFlyCurve)
        .property("MoneyFlyHeight", &ItemRecycleBin::MoneyFlyHeight)
        .property("RecycleFx", &ItemRecycleBin::RecycleFx);
    Engine::RegisterComponent<ItemRecycleBin2>("ItemRecycleBin2")
        .property("Size", &ItemRecycleBin2::Size)
        .property("SpawnSize", &ItemRecycleBin2::SpawnSize)
        .property("RecyclePos", &ItemRecycleBin2::RecyclePos)
        .property("SpawnMoneyCount", &ItemRecycleBin2::SpawnMoneyCount)
        .property("RubbishFlyCurve", &ItemRecycleBin2::RubbishFlyCurve)
        .property("MoneyFlyCurve", &ItemRecycleBin2::MoneyFlyCurve)
        .property("MoneyFlyHeight", &ItemRecycleBin2::MoneyFlyHeight)
        .property("RecycleFx", &ItemRecycleBin2::RecycleFx);

    Engine::RegisterHeldClass<UIFlyCoinData>("UIFlyCoinData")
        .property("Name", &UIFlyCoinData::Name)
        .property("Target", &UIFlyCoinData::Target)
        .property("Template", &UIFlyCoinData::Template);
    Engine::RegisterComponent<UIFlyCoin>("UIFlyCoin")
        .property("FlyDuration", &UIFlyCoin::FlyDuration)
        .property("Interval", &UIFlyCoin::Interval)
        .property("RandomStartPos", &UIFlyCoin::RandomStartPos)
        .property("PerFrameLimit", &UIFlyCoin::PerFrameLimit)
        .property("MaxCount", &UIFlyCoin::MaxCount)
        .property("CurveX", &UIFlyCoin::CurveX)
        .property("CurveY", &UIFlyCoin::CurveY)
        .property("CurveScaleCoin", &UIFlyCoin::CurveScaleCoin)
        .property("ScaleTargetDuration", &UIFlyCoin::ScaleTargetDuration)
        .property("CurveScaleTarget", &UIFlyCoin::CurveScaleTarget)
        .property("TargetList", &UIFlyCoin::TargetList);
}
