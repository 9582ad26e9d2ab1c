#pragma once
// The player's run-time flags and numbers, reset by every initialisation of the player.
#include <cstdint>

#include "game/player/player_base.h"
#include "platform/math/vector2.h"

class PlayerState : public PlayerBase {
public:
    int32_t Index = 0;
    bool IsPlayer = false;
    int32_t Hp = 0;
    int32_t Point = 0;
    int32_t Rank = -1;
    bool PointChanged = false;
    bool EnableRun = false;
    bool EnableInput = false;
    bool KeepDirection = false;
    bool LimitTurnRange = false;
    Engine::Vector2 TurnRange;
    bool IsInvincible = false;
    float SpeedMultiply = 1.0f;
    float EndlessRewardRate = 1.0f;

    void InitComponent() override;
    // Never below 0.
    void ChangePoint(int32_t diff);
    // The saved coins now, taken back to by a loss.
    void CacheSave();
    // A loss takes back what the run earned but never refunds what it spent: the saved coins
    // become the smaller of now and the run's start.
    void RestoreSave();
    int32_t CachedCoin() const { return _cacheCoin; }

private:
    int32_t _cacheCoin = 0;
};
