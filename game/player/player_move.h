#pragma once
// Stand-in: the player's movement switch and track follower.
#include "game/player/player_base.h"
#include "game/player/player_state.h"
#include "game/world/track/path_follower.h"

class PlayerMove : public PlayerBase {
public:
    Engine::Ref<::PathFollower> PathFollower;
    void EnableMove() {
        State->EnableRun = true;
        State->EnableInput = true;
        Play("Run", false);
    }
};
