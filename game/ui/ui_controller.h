#pragma once
// Opens and closes the full-screen windows: registered once by class at creation, kept on a
// stack whose top alone is shown. Main thread only.
#include <typeindex>
#include <vector>

#include "game/core/game_entity.h"
#include "game/ui/ui_window.h"
#include "platform/lang/collections.h"

class UIController : public GameEntity<UIController> {
public:
    Engine::Ref<Engine::Camera> Camera;
    Engine::Dictionary<std::type_index, Engine::Ref<UIWindow>> WindowDic;
    std::vector<Engine::Ref<UIWindow>> WindowStack;
    Engine::Ref<UIWindow> Current;

    void Awake() override;

    Engine::Ref<UIWindow> GetWindow(std::type_index type) const;
    template <typename TWindow>
    Engine::Ref<TWindow> GetWindow() const {
        return GetWindow(std::type_index(typeid(TWindow))).template As<TWindow>();
    }

    template <typename TWindow>
    void ShowWindow(const UIArgs& args = {}) {
        ShowWindow(std::type_index(typeid(TWindow)), args);
    }
    void ShowWindow(std::type_index type, const UIArgs& args);
    void ShowWindow(const Engine::Ref<UIWindow>& ui, const UIArgs& args = {});

    template <typename TWindow>
    void HideWindow() {
        HideWindow(std::type_index(typeid(TWindow)));
    }
    void HideWindow(std::type_index type);
    void HideWindow(const Engine::Ref<UIWindow>& ui);
    void HideAllWindow();
};
