#pragma once
// Stand-in: a land as the game manager, the save manager and the player's clamp call it.
#include <memory>
#include <vector>

#include "game/core/game_entity.h"
#include "game/core/save_manager.h"

class Rubbish;

class Land : public GameEntity<> {
public:
    Engine::Vector3 Size;
    std::shared_ptr<LandData> Data;
    std::vector<Engine::Ref<Rubbish>> RubbishList;

    void SaveSync();
    void RegisterLoading();
};
