#pragma once
// The game's phases and players.
#include "game/core/game_entity.h"

class Player;

class GameManager : public GameEntity<GameManager> {
public:
    Engine::Ref<::Player> Player;
};
