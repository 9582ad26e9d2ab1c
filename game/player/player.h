#pragma once
// The user's vehicle.
#include "game/core/game_entity.h"

class Player : public GameEntity<> {
public:
    // Back to the spawn point, facing world -X.
    void Init();
};
