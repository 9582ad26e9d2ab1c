// Registrations of the manager, the hosts, the settings asset, the triggers and MinMaxFloat.
#include "platform/engine/component_registry.h"
#include "platform/engine/data_asset_registry.h"
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"
#include "tween/engine/min_max_float.h"
#include "tween/engine/swoop_animation.h"
#include "tween/engine/swoop_manager.h"
#include "tween/engine/swoop_setting.h"
#include "tween/engine/tween_trigger.h"

// Publishes the hosts, triggers, assets and their enums to the runtime type system, so authored
// data can reach them by name. RTTR runs the block during static initialisation, without a call
// from elsewhere. Types, enumerators and fields are found by the strings given here: a member
// renamed in C++ keeps its published name, while a changed string breaks lookups by the old one.
// Each asset class goes in twice under one string, as an RTTR class and as a data asset.
// UIEventTrigger adds only Type; Target and Action are registered on TweenTrigger. MinMaxFloat is
// constructed as a plain object, not RTTR's default shared pointer.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Veko::Mirel;
    using Engine::Reflection::AsField;

    Engine::RegisterComponent<SwoopManager>("Veko.Mirel.SwoopManager");
    Engine::RegisterComponent<SwoopAnimation>("Veko.Mirel.SwoopAnimation").property("Data", &SwoopAnimation::Data)(AsField());

    registration::class_<SwoopAnimationAsset>("Veko.Mirel.SwoopAnimationAsset")
        .property("Data", &SwoopAnimationAsset::Data)(AsField());
    Engine::RegisterDataAsset<SwoopAnimationAsset>("Veko.Mirel.SwoopAnimationAsset");
    registration::class_<SwoopSetting>("Veko.Mirel.SwoopSetting")
        .property("ShowManagerInHierarchy", &SwoopSetting::ShowManagerInHierarchy)(AsField());
    Engine::RegisterDataAsset<SwoopSetting>("Veko.Mirel.SwoopSetting");

    registration::enumeration<TargetAnimationMode>("Veko.Mirel.TargetAnimationMode")(
        value("Component", TargetAnimationMode::Component), value("Asset", TargetAnimationMode::Asset));
    registration::enumeration<TriggerActionType>("Veko.Mirel.TriggerActionType")(
        value("Play", TriggerActionType::Play), value("PlayBackward", TriggerActionType::PlayBackward),
        value("Pause", TriggerActionType::Pause), value("Resume", TriggerActionType::Resume),
        value("Stop", TriggerActionType::Stop));
    registration::enumeration<UIEventType>("Veko.Mirel.UIEventType")(
        value("None", UIEventType::None), value("Enter", UIEventType::Enter), value("Leave", UIEventType::Leave),
        value("Hover", UIEventType::Hover), value("Down", UIEventType::Down), value("Up", UIEventType::Up),
        value("Click", UIEventType::Click), value("DoubleClick", UIEventType::DoubleClick));
    registration::enumeration<MinMaxValueMode>("Veko.Mirel.MinMaxValueMode")(value("Value", MinMaxValueMode::Value),
                                                                           value("Random", MinMaxValueMode::Random));

    Engine::RegisterHeldClass<TargetAnimationData>("Veko.Mirel.TargetAnimationData")
        .property("Mode", &TargetAnimationData::Mode)(AsField())
        .property("Component", &TargetAnimationData::Component)(AsField())
        .property("Asset", &TargetAnimationData::Asset)(AsField());
    Engine::RegisterComponent<TweenTrigger>("Veko.Mirel.TweenTrigger")
        .property("Target", &TweenTrigger::Target)(AsField())
        .property("Action", &TweenTrigger::Action)(AsField());
    Engine::RegisterComponent<UIEventTrigger>("Veko.Mirel.UIEventTrigger").property("Type", &UIEventTrigger::Type)(AsField());

    registration::class_<MinMaxFloat>("Veko.Mirel.MinMaxFloat")
        .constructor<>()(policy::ctor::as_object)
        .property("Mode", &MinMaxFloat::Mode)(AsField())
        .property("Value", &MinMaxFloat::Value)(AsField())
        .property("Min", &MinMaxFloat::Min)(AsField())
        .property("Max", &MinMaxFloat::Max)(AsField());
}
