#include "game/ui/ui_controller.h"

#include <algorithm>

void UIController::Awake() {
    GameEntity<UIController>::Awake();
    for (const Engine::Ref<UIWindow>& window : GetComponentsInChildren<UIWindow>(true)) {
        WindowDic.Add(window->GetType(), window);  // a second window of a class throws
        window->SceneObject()->SetActive(false);
    }
    HideAllWindow();
}

Engine::Ref<UIWindow> UIController::GetWindow(const rttr::type& type) const {
    const Engine::Ref<UIWindow>* found = WindowDic.Find(type);
    return found != nullptr ? *found : Engine::Ref<UIWindow>();
}

void UIController::ShowWindow(const rttr::type& type, const UIArgs& args) {
    if (Engine::Ref<UIWindow> window = GetWindow(type)) ShowWindow(window, args);
}

void UIController::ShowWindow(const Engine::Ref<UIWindow>& ui, const UIArgs& args) {
    if (!ui) return;
    auto it = std::find(WindowStack.begin(), WindowStack.end(), ui);
    if (it != WindowStack.end()) {
        // Close the windows above it one by one; each HideWindow shows and pops the next below,
        // so the index is re-read against the shrinking stack.
        const auto k = static_cast<size_t>(it - WindowStack.begin());
        while (WindowStack.size() > k + 1) HideWindow(Engine::Ref<UIWindow>(WindowStack.back()));
        return;
    }
    if (!WindowStack.empty()) WindowStack.back()->Hide();
    ui->Show(args);
    WindowStack.push_back(ui);
    Current = ui;
}

void UIController::HideWindow(const rttr::type& type) {
    if (Engine::Ref<UIWindow> window = GetWindow(type)) HideWindow(window);
}

void UIController::HideWindow(const Engine::Ref<UIWindow>& ui) {
    if (!ui) return;
    ui->Hide();
    auto it = std::find(WindowStack.begin(), WindowStack.end(), ui);
    if (it != WindowStack.end()) WindowStack.erase(it);
    if (!WindowStack.empty()) {
        Engine::Ref<UIWindow> top = WindowStack.back();
        top->Show({});
        Current = top;
    }
}

void UIController::HideAllWindow() {
    // From the top down, reading the stack again after each hide.
    while (!WindowStack.empty()) {
        Engine::Ref<UIWindow> top = WindowStack.back();
        top->Hide();
        auto it = std::find(WindowStack.begin(), WindowStack.end(), top);
        if (it != WindowStack.end()) WindowStack.erase(it);
    }
}

void UIController::HideSceneItemImpl(const Engine::Ref<UISceneItem<>>& item) {
    auto it = std::find(SceneItemList.begin(), SceneItemList.end(), item);
    if (it != SceneItemList.end()) SceneItemList.erase(it);
    UIPool().DeSpawn(item);
}

void UIController::HideAllSceneItem(const std::function<bool(const Engine::Ref<UISceneItem<>>&)>& predicate) {
    // From the last item to the first: removing item i leaves the ones before it in place.
    for (size_t i = SceneItemList.size(); i-- > 0;) {
        if (i >= SceneItemList.size()) continue;
        Engine::Ref<UISceneItem<>> item = SceneItemList[i];
        if (!predicate || predicate(item)) HideSceneItemImpl(item);
    }
}

void UIController::HideAll() {
    HideAllWindow();
    HideAllSceneItem(nullptr);
}
