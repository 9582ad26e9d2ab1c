#pragma once
// Stand-in: a land as the game manager and the save manager call it.
#include <memory>
#include <vector>

#include "game/core/game_entity.h"
#include "game/core/save_manager.h"

class Rubbish;

class Land : public GameEntity<> {
public:
    std::shared_ptr<LandData> Data;
    std::vector<Engine::Ref<Rubbish>> RubbishList;

    void SaveSync();
    void RegisterLoading();
};
