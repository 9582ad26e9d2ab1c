#pragma once
// The root of a loaded level: its track blocks, its players and its row of lands.
#include <cstdint>
#include <vector>

#include "game/core/game_entity.h"

class Land;
class LevelBlock;

class Level : public GameEntity<> {
public:
    int32_t PlayerCount = 1;
    std::vector<Engine::Ref<LevelBlock>> BlockList;
    std::vector<Engine::Ref<LevelBlock>> BlockInsList;
    std::vector<Engine::Ref<Land>> LandList;
};
