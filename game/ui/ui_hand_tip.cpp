/*
 * Moves the marker each frame, held or not, so it is already in place when Target appears.
 */
#include "game/ui/ui_hand_tip.h"

#include "platform/engine/input.h"

void UIHandTip::Update() {
    if (Target) Target->SceneObject()->SetActive(Engine::Input::GetMouseButton(0));
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    if (Rect) Rect->AnchoredPosition(Engine::Vector2(pointer.X, pointer.Y));
}
