#include "game/ui/ui_follow.h"

#include "game/ui/content.h"
#include "game/ui/ui_controller.h"

Engine::Vector3 UIFollow::GetFollowLocalPosition(const Engine::Ref<Engine::Camera>& camera,
                                                 const Engine::Ref<Engine::Transform>& target) {
    Engine::Vector3 pos = camera->WorldToScreenPoint(target->Position());
    Content::FormatPosition(pos);
    return pos;
}

void UIFollow::FixedUpdate() {
    const Engine::Ref<UIController>& ui = UIController::Ins;
    // Nothing to project without a target or a UI camera: the element stays where it is.
    if (!Target || !ui || !ui->Camera) return;
    _position = GetFollowLocalPosition(ui->Camera, Target) + Offset;
    Trans->LocalPosition(_position);
}
