#pragma once
// The window that buys the next land with the saved coins.
#include <cstdint>

#include "game/ui/ui_window.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class Land;

class UIUnlockLand : public UiWindow<UIUnlockLand> {
public:
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::Button> BtnBuy;
    Engine::Ref<Engine::SceneObject> UnLockLandFx;
    Engine::Ref<Engine::SceneObject> UnLockItemFx;
    // The land being bought: the last (locked) land of the current level.
    Engine::Ref<Land> Target;

    int32_t Cost() const;
    bool CanBuy() const;

    // Wires Unlock to the buy button.
    void Awake() override;
    void Show(const UIArgs& args) override;
    void Hide() override;
    void Refresh() override;
    // Buys Target; nothing unless CanBuy holds at the moment it runs.
    void Unlock();
};
