#pragma once
// Loads a level: clears the last one, chooses and spawns the template, enters Ready.
#include "game/core/game_entity.h"

class Level;

class LevelManager : public GameEntity<LevelManager> {
public:
    Engine::Ref<::Level> Level;
};
