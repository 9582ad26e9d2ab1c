/*
 * Swaps the vehicle's model and feeds the rubbish it touches into the carried stack. RefreshRender
 * puts a new model in place and ends in CacheCleaner, which looks under the forklift's box for the
 * trigger and the stack and binds OnRubbishEnter to them. A touched piece then moves to the box
 * and joins the stack after a short delay.
 */
#include "game/player/player_render.h"

#include "framework/extension/script_extension.h"
#include "framework/extension/transform_extension.h"
#include "game/core/layer_setting.h"
#include "game/player/forklift.h"
#include "game/player/stack_list.h"
#include "game/world/rubbish.h"
#include "tween/facade/swoop_catalogue.h"

using Engine::Ref;
using Engine::Vector3;
namespace Swoop = Veko::Mirel::Swoop;

void PlayerRender::InitComponent() {
    Veko::Extension::TransformExtension::SetLocalPositionX(RenderTrans, 0.0f);
    RefreshRender(DefaultTemplate);
}

void PlayerRender::RefreshRender(const Ref<Engine::SceneObject>& renderTemplate) {
    DeSpawnRenderer();
    RenderInstance = GamePool().Spawn(renderTemplate, RenderTrans, Vector3::Zero());
    Forklift = RenderInstance->GetComponent<::Forklift>();
    // The parts refresh their cached components only now that RenderInstance and Forklift point at
    // the new model. CacheCleaner comes last because it searches beneath Forklift->BoxTrans.
    for (const auto& [type, part] : ComponentDic)
        if (part) part->CacheRendererComponent();
    Play(CurrentClip, false);
    if (Forklift) Forklift->RefreshBox();
    CacheCleaner();
}

void PlayerRender::DeSpawnRenderer() {
    if (!RenderInstance) return;
    GamePool().DeSpawn(RenderInstance);
    RenderInstance = nullptr;
}

void PlayerRender::CacheCleaner() {
    // Cleared before the early return, so a model without a forklift or box leaves HasCleaner
    // false instead of keeping the previous model's trigger.
    CleanerListener = nullptr;
    StackList = nullptr;
    if (!Forklift || !Forklift->BoxTrans) return;
    const Ref<Engine::SceneObject> anchor = Forklift->BoxTrans->SceneObject();
    CleanerListener = anchor->GetComponentInChildren<Veko::Physics::ColliderListener>();
    StackList = anchor->GetComponentInChildren<::StackList>();
    if (!HasCleaner()) return;
    StackList->Init();
    // Cleared before binding, so that running this again on the same listener does not leave two
    // handlers for one touch.
    CleanerListener->Clear();
    using Callback = Veko::Physics::ColliderCallback<Engine::Collider>::Callback<Rubbish>;
    const Engine::LayerMask mask = LayerSetting::Ins ? LayerSetting::Ins->Rubbish : Engine::LayerMask();
    CleanerListener->onTriggerEnter.Add<Rubbish>(mask, Callback::Bind(this, &PlayerRender::OnRubbishEnter));
}

void PlayerRender::OnRubbishEnter(Ref<Rubbish> rubbish) {
    if (!rubbish) return;
    // Off the rubbish layer: the cleaner's filter no longer matches it, so it joins once.
    rubbish->DisablePhysics(false);
    const Ref<Engine::Transform> piece = rubbish->Trans;
    Swoop::Position(piece, Forklift->BoxTrans->Position(), 0.5f, Veko::Mirel::SpaceMode::World);
    Swoop::Scale(piece, 1.0f, 0.0f, 0.5f);
    // Held by the delayed call itself: a model swap during the wait changes the StackList field,
    // not the stack this piece goes to. The 0.51 s wait outlasts the 0.5 s tweens, so they no
    // longer drive the piece when Add reparents it.
    const Ref<::StackList> stack = StackList;
    Veko::Extension::ScriptExtension::ExecuteDelay(
        Ref<Engine::ScriptComponent>(this),
        [stack, rubbish, piece] {
            if (!stack || !rubbish) return;
            stack->Add(rubbish);
            Swoop::Scale(piece, 0.0f, 1.0f, 0.5f);
        },
        0.51f, true);
}
