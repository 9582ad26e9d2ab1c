#pragma once
// Loads a level: clears the last one, chooses and spawns its template, sets the environment of
// its block of five levels and enters Ready. Main thread only.
#include <cstdint>
#include <vector>

#include "game/core/game_entity.h"
#include "platform/engine/scene_object.h"

class Level;

class LevelManager : public GameEntity<LevelManager> {
public:
    // 1 or more: the level number of the template path instead of the saved one.
    int32_t TestLevelIndex = 1;
    // From this saved level on, levels come from RandList; 0 or less: never.
    int32_t StartRandIndex = -1;
    std::vector<Engine::Ref<::Level>> RandList;
    Engine::String RoadTag{"Road"};
    Engine::Ref<::Level> Level;
    Engine::Ref<Engine::SceneObject> Background;

    virtual void NextLevel();
    virtual void LevelStart();
    void InitEnvironment();

    // "Level/Level_" + the number with at least two digits.
    static Engine::String LevelPath(int32_t levelNumber);

private:
    // The random row to play, drawn again (saved, warned) when it lies outside a shortened list.
    int32_t RandRow();
};
