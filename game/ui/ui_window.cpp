/*
 * Showing and hiding just toggle the window's scene object. The args are ignored here, so a
 * derived Show must read them itself. Back goes through the controller and does nothing while none
 * exists.
 */
#include "game/ui/ui_window.h"

#include "game/ui/ui_controller.h"

void UIBase::Show(const UIArgs& args) {
    (void)args;
    SceneObject()->SetActive(true);
}

void UIBase::Hide() { SceneObject()->SetActive(false); }

void UIWindow::Show(const UIArgs& args) { UIBase::Show(args); }

void UIWindow::Hide() { UIBase::Hide(); }

void UIWindow::Back() {
    const Engine::Ref<UIController>& controller = UIController::Ins;
    if (controller) controller->HideWindow(controller->Current);
}
