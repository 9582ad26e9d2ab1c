#pragma once
// The player vehicle's entity.
#include "game/player/player_base.h"

class Player : public PlayerBase {
public:
    virtual void Init() {}
};
