/*
 * Sells box levels one at a time. The price and the maximum are read from the settings and the
 * saved BoxIndex on each call, so a purchase needs only a Refresh to show the next offer. The
 * player's input is off from Show to Hide.
 */
#include "game/ui/ui_upgrade_box.h"

#include "game/core/game_phase_handler.h"
#include "game/core/save_manager.h"
#include "game/core/settings.h"
#include "game/ui/ui_buy_window.h"

int32_t UIUpgradeBox::Cost() const {
    const int32_t boxIndex = Save()->Data->BoxIndex;
    // The formula takes the level being bought, not the one owned: with BoxIndex 2 it is evaluated
    // at 3.
    return GeneralSetting::Ins()->BoxCost.GetIntValue({static_cast<float>(boxIndex + 1)});
}

bool UIUpgradeBox::IsMaxLevel() const { return GeneralSetting::Ins()->IsBoxMaxLevel(); }

// Cost is evaluated before the maximum is tested, so the formula must also give a value one level
// past the last.
bool UIUpgradeBox::CanBuy() const { return BuyWindow::Coin() >= Cost() && !IsMaxLevel(); }

void UIUpgradeBox::Awake() {
    UiWindow<UIUpgradeBox>::Awake();
    BuyWindow::WireClick(BtnBuy, *this, [this] { UpgradeBox(); });
}

void UIUpgradeBox::Show(const UIArgs& args) {
    UiWindow<UIUpgradeBox>::Show(args);
    BuyWindow::SetPlayerInput(false);
    Refresh();
}

void UIUpgradeBox::Hide() {
    UiWindow<UIUpgradeBox>::Hide();
    BuyWindow::SetPlayerInput(true);
}

void UIUpgradeBox::Refresh() { BuyWindow::Draw(Text, BtnBuy, BuyWindow::Coin(), Cost(), CanBuy()); }

void UIUpgradeBox::UpgradeBox() {
    // A second click or listener before the window closes must not spend again.
    if (!CanBuy()) return;
    SaveSlotData& data = *Save()->Data;
    data.Coin -= Cost();  // the price of level BoxIndex + 1, read before the increment
    data.BoxIndex += 1;
    // Sent after the increment, so handlers that read BoxIndex see the new level.
    Dispatch(GameEvent::UpgradeBox);
    BuyWindow::SpawnEffects(*this, UpgradeItemFx, UpgradeBoxFx);
    // Tested against the new BoxIndex: the window stays open for another purchase until the last
    // level is reached.
    if (IsMaxLevel()) {
        Back();
    } else {
        Refresh();
    }
}
