#pragma once
// Stand-in: the follower's progress over the whole track.
#include "game/core/game_entity.h"

class PathFollower : public GameEntity<> {
public:
    float Factor = 0.0f;
};
