#include "game/ui/ui_controller.h"

#include <algorithm>

void UIController::Awake() {
    GameEntity<UIController>::Awake();
    for (const Engine::Ref<UIWindow>& window : GetComponentsInChildren<UIWindow>(true)) {
        WindowDic.Add(std::type_index(typeid(*window)), window);  // a second window of a class throws
        window->SceneObject()->SetActive(false);
    }
    HideAllWindow();
}

Engine::Ref<UIWindow> UIController::GetWindow(std::type_index type) const {
    const Engine::Ref<UIWindow>* found = WindowDic.Find(type);
    return found != nullptr ? *found : Engine::Ref<UIWindow>();
}

void UIController::ShowWindow(std::type_index type, const UIArgs& args) {
    if (Engine::Ref<UIWindow> window = GetWindow(type)) ShowWindow(window, args);
}

void UIController::ShowWindow(const Engine::Ref<UIWindow>& ui, const UIArgs& args) {
    auto it = std::find(WindowStack.begin(), WindowStack.end(), ui);
    if (it != WindowStack.end()) {
        const auto k = static_cast<size_t>(it - WindowStack.begin());
        for (size_t i = WindowStack.size() - 1; i > k; --i) {
            if (i < WindowStack.size()) HideWindow(WindowStack[i]);
        }
        return;
    }
    if (!WindowStack.empty()) WindowStack.back()->Hide();
    ui->Show(args);
    WindowStack.push_back(ui);
    Current = ui;
}

void UIController::HideWindow(std::type_index type) {
    if (Engine::Ref<UIWindow> window = GetWindow(type)) HideWindow(window);
}

void UIController::HideWindow(const Engine::Ref<UIWindow>& ui) {
    ui->Hide();
    auto it = std::find(WindowStack.begin(), WindowStack.end(), ui);
    if (it != WindowStack.end()) WindowStack.erase(it);
    if (!WindowStack.empty()) {
        WindowStack.back()->Show({});
        Current = WindowStack.back();
    }
}

void UIController::HideAllWindow() {
    while (!WindowStack.empty()) {
        Engine::Ref<UIWindow> top = WindowStack.back();
        top->Hide();
        WindowStack.pop_back();
    }
}
