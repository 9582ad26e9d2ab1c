/*
 * Carries an item through one level run: Init rebuilds its visuals and resets its bookkeeping,
 * PassEffect decides whether a contact counts, RunEffect plays out the consequences and DeSpawn
 * takes the item out again. The typed ItemBase<TTarget> receives the collider contacts and calls
 * PassEffect, then RunEffect, only while Active is true. Active and EffectCounter are the shared
 * state: PassEffect advances them, RunEffect reads them to switch the object lists and to choose
 * despawning, and Init must run before an item can react again.
 */
#include "game/items/item_base.h"

#include <cmath>

#include "framework/extension/ilist_extension.h"
#include "game/player/player.h"
#include "game/store/item_group_setting.h"
#include "game/world/level.h"
#include "services/haptics/vibration_controller.h"

using Engine::Ref;
namespace IList = Veko::Extension::IListExtension;

bool ItemCondition::CheckValue(float value, float compareValue, CompareType type) {
    switch (type) {
        case CompareType::Greater: return value > compareValue;
        case CompareType::GreaterEqual: return value >= compareValue;
        case CompareType::Equal:
            // Floats from 16 upwards lie more than 0.000001 apart, so there only identical values
            // count as equal; between 8 and 16 direct neighbours still pass.
            return std::abs(static_cast<double>(value) - static_cast<double>(compareValue)) < 0.000001;
        case CompareType::LessEqual: return value <= compareValue;
        case CompareType::Less: return value < compareValue;
    }
    return false;
}

bool PlayerRankCondition::CheckCondition(const Ref<Engine::Component>& target) {
    auto* player = dynamic_cast<::Player*>(target.Get());
    // A player whose State is not set yet fails the condition instead of being compared as rank 0.
    if (player == nullptr || !player->State) return false;
    return CheckValue(static_cast<float>(player->State->Rank), static_cast<float>(Rank), Type);
}

void ItemBase<>::Init() {
    // The render instances come first so that the component search after it can find their
    // animators and colliders. CacheComponents is virtual: in a typed item it also binds the
    // contact callbacks.
    InitRenderer();
    CacheComponents();
    SceneObject()->SetActive(true);
    if (RendererTrans) RendererTrans->SceneObject()->SetActive(true);
    for (const auto& row : AnimatorDataList) {
        if (row && row->Target == ItemAnimatorTargetMode::Self && row->Animator) row->Animator->Play(row->DefaultClip);
    }
    for (const auto& host : TweenAnimationList) {
        // Puts each tween back at its start pose, since the previous run may have left it at the
        // end.
        if (host && host->Data) host->Data->Sample(0.0f);
    }
    // The two lists get the opposite of what RunEffect gives them, so ActiveList objects wait
    // hidden until the effect.
    for (const auto& o : ActiveList) {
        if (o) o->SetActive(false);
    }
    for (const auto& o : DeActiveList) {
        if (o) o->SetActive(true);
    }
    EffectCounter = 0;
    EffectTimer = 0.0f;
    EffectIntervalTimer = 0.0f;
    Active = true;
}

// A null template is skipped, so callers can pass an unset entry or a missing group template. The
// instance is recorded because InitRenderer and DeSpawn return it to the pool from that list.
void ItemBase<>::SpawnRender(const Ref<Engine::SceneObject>& renderTemplate) {
    if (!renderTemplate) return;
    RenderInstanceList.push_back(GamePool().Spawn(renderTemplate, RendererTrans, Engine::Vector3::Zero()));
}

void ItemBase<>::InitRenderer() {
    // Instances moved elsewhere (or already returned) are not ours to return.
    for (const auto& ins : RenderInstanceList) {
        if (ins && ins->ActiveSelf() && RendererTrans && ins->Transform()->Parent() == RendererTrans) GamePool().DeSpawn(ins);
    }
    RenderInstanceList = {};
    for (const auto& t : RenderTemplates) SpawnRender(t);
    // The random pick and the group template come on top of the fixed ones: two RenderTemplates,
    // three random ones and ItemGroupIndex 0 give at most four instances.
    if (!RenderRandomTemplates.empty()) SpawnRender(IList::Random(RenderRandomTemplates));
    if (ItemGroupIndex >= 0) SpawnRender(ItemGroupTemplate());
}

void ItemBase<>::CacheComponents() {
    Animator = GetComponentInChildren<Engine::Animator>();
    ColliderList = GetComponentsInChildren<Engine::Collider>(false);
    ColliderListeners = {};
}

void ItemBase<>::DeSpawn() {
    // Cleared first, so a contact that still arrives during or after removal finds the item
    // inactive and has no effect.
    Active = false;
    if (auto level = CurrentLevel()) level->RemoveItem(Ref<ItemBase<>>(this));
    for (const auto& ins : RenderInstanceList) {
        if (ins) GamePool().DeSpawn(ins);
    }
    SceneObject()->SetActive(false);
}

// All conditions must hold, and a failed one returns before the counter moves, so rejected
// contacts do not use up a Once or Count item.
bool ItemBase<>::PassEffect(const Ref<Engine::Component>& target) {
    for (const auto& condition : Conditions) {
        if (condition && !condition->CheckCondition(target)) return false;
    }
    EffectCounter += 1;
    switch (EffectMode) {
        case ItemEffectMode::Once: Active = false; break;
        case ItemEffectMode::Count:
            if (EffectCount > 0) {
                // With EffectCount 3 the first two contacts only raise the counter and return
                // false; the third makes it 3, clears Active and lets the effect run. An
                // EffectCount of 0 or less skips this block, so every accepted contact passes.
                if (EffectCounter < EffectCount) return false;
                Active = false;
            }
            break;
        case ItemEffectMode::UnLimit:
        case ItemEffectMode::Stay: break;
    }
    return true;
}

void ItemBase<>::RunEffect(const Ref<Engine::Component>& target, const std::function<void()>& ownEffect) {
    // Switched off before the item's own action, so the excluded items stay without effect even if
    // that action fails. They react again after their own Init.
    for (const auto& item : ExcludeItems) {
        if (item) item->Active = false;
    }
    // A failure in the derived item's action is contained here, so the steps below, including the
    // despawn, still run.
    TryCatch(ownEffect, "On Item Effect");
    // Without a controller there is no impulse; the effect goes on.
    if (VibrationController::Instance) VibrationController::Instance->Impact(VibrationType);
    if (DeActiveRender && RendererTrans) RendererTrans->SceneObject()->SetActive(false);
    // Repeated effects of an UnLimit or Stay item find a higher counter and do not switch the
    // lists again.
    if (EffectCounter == 1) {
        for (const auto& o : ActiveList) {
            if (o) o->SetActive(true);
        }
        for (const auto& o : DeActiveList) {
            if (o) o->SetActive(false);
        }
    }
    auto level = CurrentLevel();
    const Ref<Engine::Transform> levelTrans = level ? level->Transform() : Ref<Engine::Transform>();
    for (const auto& fx : SelfFx) SpawnFx(fx, levelTrans, Position());
    if (!SelfRandomFx.empty()) SpawnFx(IList::Random(SelfRandomFx), levelTrans, Position());

    auto* entity = dynamic_cast<GameEntity<>*>(target.Get());
    Ref<Engine::Transform> anchor = target ? target->Transform() : Ref<Engine::Transform>();
    // Picks where target effects attach: a player's RenderTrans, another entity's Trans, or the
    // component's own transform. A player without Render also keeps its own transform.
    if (auto* player = dynamic_cast<::Player*>(target.Get()); player != nullptr && player->Render) {
        anchor = player->Render->RenderTrans;
    } else if (entity != nullptr && player == nullptr) {
        anchor = entity->Trans;
    }
    const Engine::Vector3 anchorPos = anchor ? anchor->Position() : Engine::Vector3::Zero();
    for (const auto& fx : TargetFx) SpawnFx(fx, anchor, anchorPos);
    if (!TargetRandomFx.empty()) SpawnFx(IList::Random(TargetRandomFx), anchor, anchorPos);

    for (const auto& row : AnimatorDataList) {
        if (!row) continue;
        if (row->Target == ItemAnimatorTargetMode::Target) {
            if (entity != nullptr) entity->Play(row->Clip, false);
        } else if (row->Animator) {
            row->Animator->Play(row->Clip);
        }
    }
    for (const auto& host : TweenAnimationList) {
        if (host && host->Data) host->Data->Play(true);
    }
    // Comes last because DeSpawn switches the item off and returns its visuals. Effect mode leaves
    // after any effect, None never leaves here, and Exit leaves here only once the item is spent:
    // an UnLimit item with Exit waits for the target to leave.
    if (DeSpawnMode == ItemDeSpawnMode::Effect || (!Active && DeSpawnMode != ItemDeSpawnMode::None)) DeSpawn();
}

Ref<Engine::SceneObject> ItemBase<>::ItemGroupTemplate() const {
    const auto group = ItemGroupSetting::Ins()->CurrentSelectData();
    return group ? (*group)[ItemGroupIndex] : nullptr;
}
