// The player's parts, its model, the carried stack and the buffs under plain names, for the
// player and model templates and for buff references by type name.
#include <rttr/registration.h>

#include "framework/runtime/events/listen_class.h"
#include "game/core/game_manager.h"
#include "game/player/buff_invincible.h"
#include "game/player/buff_shift.h"
#include "game/player/forklift.h"
#include "game/player/player.h"
#include "game/player/player_ai.h"
#include "game/player/player_buff.h"
#include "game/player/player_control_omnidirectional.h"
#include "game/player/player_health.h"
#include "game/player/player_move.h"
#include "game/player/player_render.h"
#include "game/player/player_state.h"
#include "game/player/stack_list.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/boxed.h"
#include "platform/lang/reflection_registration.h"

// The strings are the names that templates and type references look up, so renaming a member in
// C++ leaves them valid, while changing a string breaks the data that uses it. CheckDistance needs
// the casts because its getter and setter are overloads of one name. BuffBase is abstract and so
// has no constructor here. A new buff class needs both its constructor and its shared-owner line:
// BuffManager creates, say, a shared BuffShift and then asks Boxed for it as a shared BuffBase. If
// either step gives nothing, AddBuff returns without a message and the grant is lost.
RTTR_REGISTRATION {
    using Engine::Reflection::Attributes;

    // In this order the parts are initialised.
    Engine::RegisterComponent<PlayerBase>("PlayerBase")
        .property("Self", &PlayerBase::Self)(Attributes(SubComponentAttribute{}))
        .property("Control", &PlayerBase::Control)(Attributes(SubComponentAttribute{}))
        .property("Move", &PlayerBase::Move)(Attributes(SubComponentAttribute{}))
        .property("Buff", &PlayerBase::Buff)(Attributes(SubComponentAttribute{}))
        .property("State", &PlayerBase::State)(Attributes(SubComponentAttribute{}))
        .property("Ai", &PlayerBase::Ai)(Attributes(SubComponentAttribute{}))
        .property("Health", &PlayerBase::Health)(Attributes(SubComponentAttribute{}))
        .property("Render", &PlayerBase::Render)(Attributes(SubComponentAttribute{}));
    Engine::RegisterComponent<Player>("Player");
    Engine::RegisterComponent<PlayerControl>("PlayerControl");
    Engine::RegisterComponent<PlayerControlOmnidirectional>("PlayerControlOmnidirectional")
        .property("CheckDistance", static_cast<Engine::PropertyGetter<PlayerControlOmnidirectional, float>>(
                                       &PlayerControlOmnidirectional::CheckDistance),
                  static_cast<Engine::PropertySetter<PlayerControlOmnidirectional, float>>(
                      &PlayerControlOmnidirectional::CheckDistance));
    Engine::RegisterComponent<PlayerMove>("PlayerMove")
        .property("KeepUp", &PlayerMove::KeepUp)
        .property("RunSpeed", &PlayerMove::RunSpeed)
        .property("RotateSpeed", &PlayerMove::RotateSpeed)
        .property("TurnSpeed", &PlayerMove::TurnSpeed)
        .property("TurnLerpSpeed", &PlayerMove::TurnLerpSpeed);
    Engine::RegisterComponent<PlayerBuff>("PlayerBuff");
    Engine::RegisterComponent<PlayerState>("PlayerState")
        .property("Index", &PlayerState::Index)
        .property("IsPlayer", &PlayerState::IsPlayer)
        .property("TurnRange", &PlayerState::TurnRange);
    Engine::RegisterComponent<PlayerAi>("PlayerAi");
    Engine::RegisterComponent<PlayerHealth>("PlayerHealth").property("MaxHp", &PlayerHealth::MaxHp);
    Engine::RegisterComponent<PlayerRender>("PlayerRender")
        .property("RenderTrans", &PlayerRender::RenderTrans)
        .property("DefaultTemplate", &PlayerRender::DefaultTemplate);

    Engine::RegisterComponent<Forklift>("Forklift")
        .property("BoxTrans", &Forklift::BoxTrans)
        .property("SpawnBox", &Forklift::SpawnBox);

    Engine::RegisterComponent<StackList>("StackList")
        .property("Template", &StackList::Template)
        .property("Size", &StackList::Size)
        .property("Grid", &StackList::Grid)
        .property("Scale", &StackList::Scale)
        .property("EnableInertia", &StackList::EnableInertia)
        .property("OffsetCurve", &StackList::OffsetCurve)
        .property("MaxOffset", &StackList::MaxOffset)
        .property("HeightCurve", &StackList::HeightCurve)
        .property("MaxHeight", &StackList::MaxHeight)
        .property("RotateCurve", &StackList::RotateCurve)
        .property("MaxRotate", &StackList::MaxRotate)
        .property("MaxDistance", &StackList::MaxDistance)
        .property("EffectFrame", &StackList::EffectFrame)
        .property("EffectSpeed", &StackList::EffectSpeed)
        .property("SpreadForce", &StackList::SpreadForce);

    // Buffs are made by type through their registered constructors.
    rttr::registration::class_<BuffBase>("BuffBase");
    rttr::registration::class_<BuffShift>("BuffShift").constructor<>();
    rttr::registration::class_<BuffInvincible>("BuffInvincible").constructor<>();
    Engine::Boxed::RegisterSharedOwner<BuffBase>();
    Engine::Boxed::RegisterSharedOwner<BuffShift>();
    Engine::Boxed::RegisterSharedOwner<BuffInvincible>();
}

// Connects the UpgradeBox event to RefreshBox, so a forklift changes its box during play without
// its owner calling it. The handler takes no argument and reads BoxIndex from the save when it
// runs, so the new index must be stored before the event is raised. If the index goes from 1 to 2
// but the event comes first, box 1 is despawned and box 1 is spawned again. A forklift with
// SpawnBox off also receives the event, but returns at once. The method is given both as a string
// and as a pointer; keep the two in step when renaming it.
VEKO_LISTEN_REGISTRATION {
    using namespace Veko::Events;
    ListenClass<Forklift>("Forklift").Method("RefreshBox", &Forklift::RefreshBox, ListenAttribute(GameEvent::UpgradeBox));
}
