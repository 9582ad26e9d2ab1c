#pragma once
// The window that buys the vehicle's next box level with the saved coins.
#include <cstdint>

#include "game/ui/ui_window.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class UIUpgradeBox : public UiWindow<UIUpgradeBox> {
public:
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::Button> BtnBuy;
    Engine::Ref<Engine::SceneObject> UpgradeBoxFx;
    Engine::Ref<Engine::SceneObject> UpgradeItemFx;

    // The box cost formula at BoxIndex + 1.
    int32_t Cost() const;
    bool IsMaxLevel() const;
    bool CanBuy() const;

    // Wires UpgradeBox to the buy button.
    void Awake() override;
    void Show(const UIArgs& args) override;
    void Hide() override;
    void Refresh() override;
    // Buys the next box level (kept in memory until the record's next save); nothing unless
    // CanBuy holds at the moment it runs.
    void UpgradeBox();
};
