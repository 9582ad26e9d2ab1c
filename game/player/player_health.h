/*
 * Holds one setting, MaxHp, which is 100 unless the registered property changes it.
 */
#pragma once
#include <cstdint>

#include "game/player/player_base.h"

class PlayerHealth : public PlayerBase {
public:
    int32_t MaxHp = 100;
};
