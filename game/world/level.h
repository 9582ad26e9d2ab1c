#pragma once
// Stand-in: the level's row of lands.
#include <vector>

#include "game/core/game_entity.h"

class Land;

class Level : public GameEntity<> {
public:
    std::vector<Engine::Ref<Land>> LandList;
};
