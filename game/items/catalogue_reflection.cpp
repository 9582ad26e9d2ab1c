// The catalogue items (window triggers, pick-ups, level pieces, track markers, point gates) and
// the buff pick-up under plain names, for level and land templates. Run-time members (the
// breakable's fragment records, the trigger's throttle) are not authored and not registered.
#include <rttr/registration.h>

#include "game/items/item_breakable.h"
#include "game/items/item_buff.h"
#include "game/items/item_change_game_phase.h"
#include "game/items/item_coin.h"
#include "game/items/item_death_block.h"
#include "game/items/item_path.h"
#include "game/items/item_point.h"
#include "game/items/item_show_ui.h"
#include "game/items/item_template_spawner.h"
#include "platform/engine/component_registry.h"

// Runs during static initialisation, before main, and makes nine item component types known to the
// reflection system, so that authored data can create them by name and fill their listed members.
// Each string is the key that data uses, so renaming one breaks existing templates even though the
// code still compiles, and a new authored field stays out of reach until it gets a line here. The
// two ItemShowUIMode values are registered by name as well. AutoCache is exposed as a callable
// method, not as data. Members inherited from ItemBase, such as EffectMode, are not listed in
// these chains.
RTTR_REGISTRATION {
    using namespace rttr;
    registration::enumeration<ItemShowUIMode>("ItemShowUIMode")(value("Window", ItemShowUIMode::Window),
                                                                value("SceneItem", ItemShowUIMode::SceneItem));

    Engine::RegisterComponent<ItemShowUI>("ItemShowUI")
        .property("UIMode", &ItemShowUI::UIMode)
        .property("WindowType", &ItemShowUI::WindowType)
        .property("SceneItemTemplate", &ItemShowUI::SceneItemTemplate)
        .property("SceneItemTarget", &ItemShowUI::SceneItemTarget)
        .property("AutoHideAfterExit", &ItemShowUI::AutoHideAfterExit)
        .property("Args", &ItemShowUI::Args);
    Engine::RegisterComponent<ItemCoin>("ItemCoin").property("Value", &ItemCoin::Value);
    Engine::RegisterComponent<ItemChangeGamePhase>("ItemChangeGamePhase")
        .property("GamePhase", &ItemChangeGamePhase::GamePhase)
        .property("Args", &ItemChangeGamePhase::Args);
    Engine::RegisterComponent<ItemDeathBlock>("ItemDeathBlock");
    Engine::RegisterComponent<ItemTemplateSpawner>("ItemTemplateSpawner");

    Engine::RegisterComponent<ItemBreakable>("ItemBreakable")
        .property("EnableBreak", &ItemBreakable::EnableBreak)
        .property("ExplodeForce", &ItemBreakable::ExplodeForce)
        .property("ExplodeCenter", &ItemBreakable::ExplodeCenter)
        .property("ExplodeRange", &ItemBreakable::ExplodeRange)
        .property("NormalTrans", &ItemBreakable::NormalTrans)
        .property("BrokenTrans", &ItemBreakable::BrokenTrans)
        .property("BrokenList", &ItemBreakable::BrokenList)
        .method("AutoCache", &ItemBreakable::AutoCache);
    Engine::RegisterComponent<ItemPath>("ItemPath")
        .property("SwitchPath", &ItemPath::SwitchPath)
        .property("SwitchPathIndex", &ItemPath::SwitchPathIndex)
        .property("LimitRange", &ItemPath::LimitRange)
        .property("Range", &ItemPath::Range)
        .property("KeepDirection", &ItemPath::KeepDirection)
        .property("GoToCenter", &ItemPath::GoToCenter)
        .property("GoToCenterDuration", &ItemPath::GoToCenterDuration)
        .property("EnableInput", &ItemPath::EnableInput)
        .property("ChangeSpeed", &ItemPath::ChangeSpeed)
        .property("SpeedMultiply", &ItemPath::SpeedMultiply);
    Engine::RegisterComponent<ItemPoint>("ItemPoint")
        .property("AddValue", &ItemPoint::AddValue)
        .property("MultiplyValue", &ItemPoint::MultiplyValue)
        .property("Text", &ItemPoint::Text)
        .property("ShowTip", &ItemPoint::ShowTip)
        .property("GoodTipColor", &ItemPoint::GoodTipColor)
        .property("BadTipColor", &ItemPoint::BadTipColor);
    Engine::RegisterComponent<ItemBuff>("ItemBuff")
        .property("Type", &ItemBuff::Type)
        .property("Duration", &ItemBuff::Duration)
        .property("Args", &ItemBuff::Args)
        .property("Assets", &ItemBuff::Assets)
        .property("Curves", &ItemBuff::Curves)
        .property("Tip", &ItemBuff::Tip);
}
