#pragma once
// Stand-in: the level as the game manager and the level start call it.
#include <vector>

#include "game/core/game_entity.h"

class Land;

class Level : public GameEntity<> {
public:
    std::vector<Engine::Ref<Land>> LandList;

    void Init();
    void RegisterLoading();
    Engine::Ref<Land> CreateNextLand();
    // Every item of the level takes its looks again (the selected item group among them).
    void InitItemsRenderer();
};
