#pragma once
// Stand-in: the level manager's level and its two level actions.
#include "game/core/game_entity.h"

class Level;

class LevelManager : public GameEntity<LevelManager> {
public:
    Engine::Ref<::Level> Level;
    virtual void NextLevel() {}
    virtual void LevelStart() {}
};
