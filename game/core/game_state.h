#pragma once
// The game manager's companion on its own object; nothing of its own yet.
#include "game/core/game_entity.h"

class GameState : public GameEntity<> {
public:
    virtual void Init() {}
};
