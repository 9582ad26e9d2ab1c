#pragma once
// One block of the runner track; entry 0 of PathList is its main path.
#include <vector>

#include "game/world/track/level_path.h"
#include "platform/lang/exceptions.h"

class LevelBlock : public GameEntity<> {
public:
    std::vector<Engine::Ref<LevelPath>> PathList;

    Engine::Ref<LevelPath> Path() const {
        if (PathList.empty()) throw Engine::ArgumentOutOfRangeException("index");
        return PathList[0];
    }
    Engine::Vector3 EndPosition() const { return Path()->EndPosition(); }
    Engine::Vector3 EndForward() const { return Path()->EndForward(); }
    void Init() {
        for (const auto& path : PathList)
            if (path) path->Init();
    }
};
