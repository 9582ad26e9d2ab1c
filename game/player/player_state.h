#pragma once
// Stand-in: the player's state as the play phase reads it.
#include <cstdint>

#include "game/core/game_entity.h"

class PlayerState : public GameEntity<> {
public:
    int32_t Index = 0;
    bool IsPlayer = false;
    int32_t Hp = 0;
    int32_t Point = 0;
    bool PointChanged = false;
    int32_t Rank = -1;
};
