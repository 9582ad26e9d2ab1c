#pragma once
// One plot of the playfield.
#include "game/core/game_entity.h"

class Land : public GameEntity<> {
public:
    Engine::Vector3 Size;
};
