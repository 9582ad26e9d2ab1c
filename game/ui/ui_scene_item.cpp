/*
 * Keeps a UI marker over a game entity. Show stores the target and looks up its renderer,
 * FixedUpdate projects the target's position through the main camera, and Hide drops the target,
 * which ends the following until the next Show.
 */
#include "game/ui/ui_scene_item.h"

#include "game/core/game_manager.h"
#include "platform/render/camera.h"

void UISceneItem<>::Show(const Engine::Ref<GameEntity<>>& target, const UIArgs& args) {
    UIBase::Show(args);
    Target = target;
    TargetRenderer = target ? target->GetComponentInChildren<Engine::Renderer>() : Engine::Ref<Engine::Renderer>();
}

void UISceneItem<>::Hide() {
    UIBase::Hide();
    Target = nullptr;
}

void UISceneItem<>::FixedUpdate() {
    if (!Target) return;
    if (AutoVisibleTrans) {
        const Engine::Ref<Engine::SceneObject> visible = AutoVisibleTrans->SceneObject();
        // The tests run in this order, and the first that fails switches the marker off and ends
        // the step, so a hidden marker keeps its last position. A target without a renderer skips
        // the on-screen test.
        const bool gaming = Game() != nullptr && Game()->GamePhase == GamePhaseType::Gaming;
        visible->SetActive(gaming);
        if (!gaming) return;
        if (TargetRenderer) {
            const bool seen = TargetRenderer->IsVisible();
            visible->SetActive(seen);
            if (!seen) return;
        }
        const bool targetActive = Target->SceneObject()->ActiveSelf();
        visible->SetActive(targetActive);
        if (!targetActive) return;
    }
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) return;  // nothing projects without a rendering camera
    // Offset is in world units, added before the projection; the projected depth is then replaced
    // by 0.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(Target->Transform()->Position() + Offset);
    Trans->Position(Engine::Vector3(screen.X, screen.Y, 0.0f));
}
