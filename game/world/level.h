#pragma once
// Stand-in: the level as the game manager, the level start, the follower and the clamp call it.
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

    void Init();
    void RegisterLoading();
    Engine::Ref<Land> CreateNextLand();
};
