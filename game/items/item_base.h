#pragma once
// Trigger items placed in levels and lands. ItemBase<> holds the authored behaviour and the effect
// bookkeeping; ItemBase<TTarget> binds the item's colliders to one target component type and runs
// the effect state machine on their contacts. Main thread only (contacts come from the physics
// step).
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/runtime/physics/collider_listener.h"
#include "game/core/game_entity.h"
#include "platform/engine/component_type.h"
#include "platform/haptics/haptics.h"
#include "platform/math/layer_mask.h"
#include "platform/physics/collider.h"
#include "tween/engine/swoop_animation.h"

// Values are stored in authored data: keep the numbers.
enum class ItemEffectMode : int32_t { Once = 0, UnLimit = 1, Count = 2, Stay = 3 };
enum class ItemDeSpawnMode : int32_t { None = 0, Effect = 1, Exit = 2 };
enum class ItemAnimatorTargetMode : int32_t { Self = 0, Target = 1 };
enum class CompareType : int32_t { Greater = 0, GreaterEqual = 1, Equal = 2, LessEqual = 3, Less = 4 };

// A condition on the target that must hold for an effect.
class ItemCondition {
public:
    virtual ~ItemCondition() = default;
    virtual bool CheckCondition(const Engine::Ref<Engine::Component>& target) = 0;
    // Equal is a difference below 0.000001, in double precision; an unknown type is false.
    static bool CheckValue(float value, float compareValue, CompareType type);

    RTTR_ENABLE()
};

class PlayerRankCondition : public ItemCondition {
public:
    CompareType Type = CompareType::Greater;
    int32_t Rank = 0;

    // False for a target that is not a Player.
    bool CheckCondition(const Engine::Ref<Engine::Component>& target) override;

    RTTR_ENABLE(ItemCondition)
};

// Which animator plays which clip on an effect (DefaultClip at initialisation).
class ItemAnimatorData {
public:
    ItemAnimatorTargetMode Target = ItemAnimatorTargetMode::Self;
    Engine::Ref<Engine::Animator> Animator;
    Engine::String Clip;
    Engine::String DefaultClip;
};

template <typename... TTarget>
class ItemBase;

template <>
class ItemBase<> : public GameEntity<> {
public:
    Engine::LayerMask LayerMask;
    ItemDeSpawnMode DeSpawnMode = ItemDeSpawnMode::Effect;
    bool DeActiveRender = false;
    ItemEffectMode EffectMode = ItemEffectMode::Once;
    int32_t EffectCount = 1;
    float EffectInterval = 1.0f;
    std::vector<std::shared_ptr<ItemCondition>> Conditions;
    std::vector<Engine::Ref<Engine::SceneObject>> RenderTemplates;
    std::vector<Engine::Ref<Engine::SceneObject>> RenderRandomTemplates;
    int32_t ItemGroupIndex = -1;
    std::vector<Engine::Ref<Engine::SceneObject>> ActiveList;
    std::vector<Engine::Ref<Engine::SceneObject>> DeActiveList;
    std::vector<Engine::Ref<ItemBase<>>> ExcludeItems;
    std::vector<Engine::Ref<Engine::SceneObject>> SelfFx;
    std::vector<Engine::Ref<Engine::SceneObject>> SelfRandomFx;
    std::vector<Engine::Ref<Engine::SceneObject>> TargetFx;
    std::vector<Engine::Ref<Engine::SceneObject>> TargetRandomFx;
    Engine::HapticTypes VibrationType = Engine::HapticTypes::None;
    std::vector<Engine::Ref<Veko::Mirel::SwoopAnimation>> TweenAnimationList;
    std::vector<std::shared_ptr<ItemAnimatorData>> AnimatorDataList;

    std::vector<Engine::Ref<Engine::Collider>> ColliderList;
    std::vector<Engine::Ref<Veko::Physics::ColliderListener>> ColliderListeners;
    bool Active = false;
    std::vector<Engine::Ref<Engine::SceneObject>> RenderInstanceList;
    std::vector<Engine::Ref<ItemBase<>>> SubItems;
    int32_t EffectCounter = 0;
    float EffectTimer = 0.0f;
    float EffectIntervalTimer = 0.0f;

    void Awake() override { GameEntity::Awake(); }

    // The target component type (null on the plain base until set).
    virtual const Engine::ComponentType* TargetType() const { return targetType_; }
    virtual void TargetType(const Engine::ComponentType* value) { targetType_ = value; }
    virtual bool IsUseful() { return true; }
    // Prepares the item for a new level run.
    virtual void Init();
    virtual void InitRenderer();
    virtual void CacheComponents();
    // Takes the item out of the level: inactive, out of the level's registry, render instances
    // back to "Game".
    virtual void DeSpawn();

protected:
    // Steps 5-14 of an effect that passed its conditions and counting: exclusions, the item's own
    // action, haptics, render, activation lists, effects, clips, tweens and despawn.
    void RunEffect(const Engine::Ref<Engine::Component>& target, const std::function<void()>& ownEffect);
    // True when the effect goes on; advances the counter and Active by EffectMode.
    bool PassEffect(const Engine::Ref<Engine::Component>& target);
    // Template of the store's selected item group for ItemGroupIndex (null without one).
    Engine::Ref<Engine::SceneObject> ItemGroupTemplate() const;

private:
    void SpawnRender(const Engine::Ref<Engine::SceneObject>& renderTemplate);

    const Engine::ComponentType* targetType_ = nullptr;
};

template <typename TTarget>
class ItemBase<TTarget> : public ItemBase<> {
public:
    using Callback = Veko::Physics::ColliderCallback<Engine::Collider>::Callback<TTarget>;

    // The target engaged from the first effect until the next exit.
    Engine::Ref<TTarget> Target;

    const Engine::ComponentType* TargetType() const override { return &Engine::ComponentTypeOf<TTarget>(); }

    void Init() override {
        ItemBase<>::Init();
        Target = nullptr;
    }

    void CacheComponents() override {
        ItemBase<>::CacheComponents();
        for (const auto& collider : ColliderList) {
            if (!collider) continue;
            auto listener = collider->SceneObject()->template GetComponent<Veko::Physics::ColliderListener>();
            if (!listener) listener = collider->SceneObject()->template AddComponent<Veko::Physics::ColliderListener>();
            listener->Clear();
            listener->onTriggerEnter.template Add<TTarget>(LayerMask, Callback::Bind(this, &ItemBase::OnEnter));
            listener->onTriggerStay.template Add<TTarget>(LayerMask, Callback::Bind(this, &ItemBase::OnStay));
            listener->onTriggerExit.template Add<TTarget>(LayerMask, Callback::Bind(this, &ItemBase::OnExit));
            ColliderListeners.push_back(listener);
        }
    }

    // Every enter tries an effect, whatever the mode.
    virtual void OnEnter(Engine::Ref<TTarget> target) {
        TryCatch([&] { OnTargetEnter(target); }, "On Item Enter");
        OnEffect(target);
    }
    // Stay mode only: the stay reaction on every call, at most one effect per call.
    virtual void OnStay(Engine::Ref<TTarget> target) {
        if (EffectMode != ItemEffectMode::Stay) return;
        TryCatch([&] { OnTargetStay(target); }, "On Item Stay");
        EffectIntervalTimer += DeltaTime();
        if (EffectIntervalTimer >= EffectInterval) {
            EffectIntervalTimer -= EffectInterval;
            OnEffect(target);
        }
    }
    // The stay time is kept across an exit.
    virtual void OnExit(Engine::Ref<TTarget> target) {
        TryCatch([&] { OnTargetExit(target); }, "On Item Exit");
        Target = nullptr;
        if (DeSpawnMode == ItemDeSpawnMode::Exit) DeSpawn();
    }
    virtual void OnEffect(Engine::Ref<TTarget> target) {
        if (!Active) return;
        if (!Target) Target = target;
        if (!Target) return;
        if (!PassEffect(target)) return;
        RunEffect(target, [&] { OnTargetEffect(target); });
    }

    virtual void OnTargetEffect(Engine::Ref<TTarget> target) = 0;
    virtual void OnTargetEnter(Engine::Ref<TTarget>) {}
    virtual void OnTargetStay(Engine::Ref<TTarget>) {}
    virtual void OnTargetExit(Engine::Ref<TTarget>) {}
};
