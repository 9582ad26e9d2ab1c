/*
 * Sets the run's starting values and guards its coins: InitComponent ends by noting the saved
 * coins, and RestoreSave later caps the record at that note.
 */
#include "game/player/player_state.h"

#include <algorithm>

#include "game/core/save_manager.h"
#include "game/core/settings.h"
#include "game/player/player_health.h"

void PlayerState::InitComponent() {
    Hp = Health ? Health->MaxHp : 0;
    Point = PlayerSetting::Ins()->InitPoint;
    Rank = -1;
    PointChanged = false;
    EnableRun = false;
    EnableInput = false;
    KeepDirection = false;
    LimitTurnRange = false;
    IsInvincible = false;
    SpeedMultiply = 1.0f;
    EndlessRewardRate = 1.0f;
    CacheSave();
}

void PlayerState::ChangePoint(int32_t diff) {
    // Set even when the value stays the same, as with a diff of 0.
    PointChanged = true;
    Point += diff;
    if (Point < 0) Point = 0;
}

void PlayerState::CacheSave() {
    const SaveManager* save = SaveManager::Ins.Get();
    _cacheCoin = save != nullptr && save->Data ? save->Data->Coin : 0;
}

void PlayerState::RestoreSave() {
    SaveManager* save = SaveManager::Ins.Get();
    if (save == nullptr || !save->Data) return;
    // Starting from 100 coins, 130 now becomes 100, while 70 stays 70.
    save->Data->Coin = std::min(save->Data->Coin, _cacheCoin);
}
