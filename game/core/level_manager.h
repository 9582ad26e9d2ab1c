#pragma once
// Loads a level and holds it.
#include "game/core/game_entity.h"

class Level;

class LevelManager : public GameEntity<LevelManager> {
public:
    Engine::Ref<::Level> Level;
};
