#pragma once
// Opens and closes the full-screen windows: registered once by class at creation, kept on a
// stack whose top alone is shown. Also shows the scene items, UI markers that follow entities.
// Main thread only.
#include <functional>
#include <vector>

#include <rttr/type.h>

#include "game/core/game_entity.h"
#include "game/ui/ui_scene_item.h"
#include "game/ui/ui_window.h"
#include "platform/lang/collections.h"

class UIController : public GameEntity<UIController> {
public:
    Engine::Ref<Engine::Camera> Camera;
    // Keyed by the window's exact registered class.
    Engine::Dictionary<rttr::type, Engine::Ref<UIWindow>> WindowDic;
    // Bottom first; the last is the top.
    std::vector<Engine::Ref<UIWindow>> WindowStack;
    // The window last shown through the controller; kept when the stack empties.
    Engine::Ref<UIWindow> Current;
    std::vector<Engine::Ref<UISceneItem<>>> SceneItemList;

    // Registers every window below it (a second window of a class throws the duplicate-key
    // error and stops the registration), hides them all.
    void Awake() override;

    Engine::Ref<UIWindow> GetWindow(const rttr::type& type) const;
    template <typename TWindow>
    Engine::Ref<TWindow> GetWindow() const {
        return GetWindow(rttr::type::get<TWindow>()).template As<TWindow>();
    }

    template <typename TWindow>
    void ShowWindow(const UIArgs& args = {}) {
        ShowWindow(rttr::type::get<TWindow>(), args);
    }
    // An unregistered class does nothing.
    void ShowWindow(const rttr::type& type, const UIArgs& args);
    void ShowWindow(const Engine::Ref<UIWindow>& ui, const UIArgs& args = {});

    template <typename TWindow>
    void HideWindow() {
        HideWindow(rttr::type::get<TWindow>());
    }
    void HideWindow(const rttr::type& type);
    // Hides the window, takes it off the stack and shows the new top. A null window does nothing.
    void HideWindow(const Engine::Ref<UIWindow>& ui);
    void HideAllWindow();

    // An instance of the template from the "UI" pool under the controller, shown on the target.
    template <typename TSceneItem>
    Engine::Ref<TSceneItem> ShowSceneItem(const Engine::Ref<TSceneItem>& itemTemplate,
                                          const Engine::Ref<GameEntity<>>& target, const UIArgs& args = {}) {
        static_assert(std::is_base_of_v<UISceneItem<>, TSceneItem>, "scene items derive from UISceneItem");
        Engine::Ref<TSceneItem> item = UIPool().template Spawn<TSceneItem>(itemTemplate, Trans, Engine::Vector3::Zero());
        SceneItemList.push_back(item);
        item->Show(target, args);
        return item;
    }
    // Back to the "UI" pool; the item's Hide is not called.
    template <typename TSceneItem>
    void HideSceneItem(const Engine::Ref<TSceneItem>& item) {
        HideSceneItemImpl(Engine::Ref<UISceneItem<>>(item));
    }
    // Every shown item the predicate accepts (all of them for a null predicate).
    void HideAllSceneItem(const std::function<bool(const Engine::Ref<UISceneItem<>>&)>& predicate);
    void HideAll();

private:
    void HideSceneItemImpl(const Engine::Ref<UISceneItem<>>& item);
};
