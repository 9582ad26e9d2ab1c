#pragma once
// One block of a track: alternative paths, entry 0 the main one. The level chains blocks end to
// start, placing each at the previous block's EndPosition facing its EndForward.
#include <vector>

#include "game/world/track/level_path.h"

class LevelBlock : public GameEntity<>, public Engine::IGizmoReceiver {
public:
    std::vector<Engine::Ref<LevelPath>> PathList;

    // The main path; ArgumentOutOfRangeException when the block has none.
    Engine::Ref<LevelPath> Path() const;
    float Length() const { return Path()->Length; }
    Engine::Vector3 StartPosition() const { return Path()->StartPosition(); }
    Engine::Vector3 EndPosition() const { return Path()->EndPosition(); }
    Engine::Vector3 StartForward() const { return Path()->StartForward(); }
    Engine::Vector3 EndForward() const { return Path()->EndForward(); }

    // Init of every path, in order.
    void Init();

    void OnDrawGizmos() override;
};
