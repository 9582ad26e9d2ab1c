/*
 * Sells the current level's last land. Show picks the target and takes input away from the player,
 * Hide gives it back, and Unlock pays, opens the land and closes the window.
 */
#include "game/ui/ui_unlock_land.h"

#include "game/core/level_manager.h"
#include "game/core/save_manager.h"
#include "game/ui/ui_buy_window.h"
#include "game/world/land.h"
#include "game/world/level.h"

// Without a target the price is 0, but CanBuy still refuses because it tests Target first.
int32_t UIUnlockLand::Cost() const { return Target ? Target->Cost() : 0; }

bool UIUnlockLand::CanBuy() const { return Target && BuyWindow::Coin() >= Cost() && Target->Lock(); }

void UIUnlockLand::Awake() {
    UiWindow<UIUnlockLand>::Awake();
    BuyWindow::WireClick(BtnBuy, *this, [this] { Unlock(); });
}

void UIUnlockLand::Show(const UIArgs& args) {
    UiWindow<UIUnlockLand>::Show(args);
    const Engine::Ref<::Level> level = CurrentLevel();
    // Picked anew on each Show, because a purchase appends a new locked land behind the one just
    // bought.
    Target = level && !level->LandList.empty() ? level->LandList.back() : Engine::Ref<Land>();
    BuyWindow::SetPlayerInput(false);
    Refresh();
}

void UIUnlockLand::Hide() {
    UiWindow<UIUnlockLand>::Hide();
    BuyWindow::SetPlayerInput(true);
}

void UIUnlockLand::Refresh() { BuyWindow::Draw(Text, BtnBuy, BuyWindow::Coin(), Cost(), CanBuy()); }

void UIUnlockLand::Unlock() {
    // A second click or listener before the window closes must not spend again.
    if (!CanBuy()) return;
    // Paid before UnLock, because UnLock ends by calling SaveSync and the coins must already be
    // reduced by then.
    Save()->Data->Coin -= Cost();
    Target->UnLock();
    BuyWindow::SpawnEffects(*this, UnLockItemFx, UnLockLandFx);
    Back();
}
