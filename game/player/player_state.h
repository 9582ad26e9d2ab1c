#pragma once
// Stand-in: the player's run-time flags and points the UI reads and writes.
#include <cstdint>

#include "game/player/player_base.h"

class PlayerState : public PlayerBase {
public:
    int32_t Point = 0;
    bool EnableRun = false;
    bool EnableInput = false;
};
