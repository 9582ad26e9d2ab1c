#pragma once
// Small UI markers that follow a game entity on screen. Shown and parked by the UI controller
// (the "UI" pool); each physics step an item moves its rect over its target's screen point.
#include "game/ui/ui_window.h"
#include "platform/math/vector3.h"

// UISceneItem<> is the base; UISceneItem<TTarget> the form that accepts only TTarget targets.
template <typename... T>
class UISceneItem;

template <>
class UISceneItem<> : public UIBase {
public:
    Engine::Ref<GameEntity<>> Target;
    Engine::Vector3 Offset;
    // Switched on only while the target should be seen: Gaming, on screen, itself active.
    Engine::Ref<Engine::Transform> AutoVisibleTrans;
    Engine::Ref<Engine::Renderer> TargetRenderer;

    // Both show slots stay reachable: the window one and the one with a target.
    using UIBase::Show;
    void Hide() override;
    virtual void Show(const Engine::Ref<GameEntity<>>& target, const UIArgs& args);
    // The follow step, every physics step in every phase.
    void FixedUpdate() override;
};

template <typename TTarget>
class UISceneItem<TTarget> : public UISceneItem<> {
public:
    using UISceneItem<>::Show;
    // A target of another class is not followed; no renderer is cached.
    void Show(const Engine::Ref<GameEntity<>>& target, const UIArgs& args) override {
        UIBase::Show(args);
        Target = dynamic_cast<TTarget*>(target.Get()) != nullptr ? target : Engine::Ref<GameEntity<>>();
    }
    Engine::Ref<TTarget> TargetGeneric() const { return Target.template As<TTarget>(); }
};
