#pragma once
// The player's run-time flags and numbers.
#include <cstdint>

#include "game/player/player_base.h"

class PlayerState : public PlayerBase {
public:
    int32_t Index = 0;
    bool IsPlayer = false;
};
