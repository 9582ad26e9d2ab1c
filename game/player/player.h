#pragma once
// Stand-in: the player entity.
#include "game/core/settings.h"
#include "game/player/player_base.h"

class Player : public PlayerBase {
public:
    // Nothing assigns it.
    PlayerData Data;
};
