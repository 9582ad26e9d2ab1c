#pragma once
// Base classes of the game's windows: shown and hidden by the UI controller, one per class.
#include <vector>

#include <rttr/variant.h>

#include "game/core/game_entity.h"

using UIArgs = std::vector<rttr::variant>;

class UIBase : public GameEntity<> {
public:
    virtual void Show(const UIArgs& args);
    virtual void Hide();
};

class UIWindow : public UIBase {
public:
    void Show(const UIArgs& args) override;
    void Hide() override;
    // Redraws texts and buttons; nothing in the base.
    virtual void Refresh() {}
    // Closes the controller's current window, whichever that is.
    virtual void Back();
};

// Every concrete window: the last created T is Ins.
template <typename T>
class UiWindow : public UIWindow {
public:
    inline static Engine::Ref<T> Ins;
    void Awake() override { AwakeSingleton<T>(Ins); }
};
