#pragma once
// The player's entity: initialises its parts for a run and ends the run (win, lose, die).
#include "game/core/settings.h"
#include "game/player/player_base.h"
// The parts, so that callers reach them through any part's properties.
#include "game/player/player_ai.h"
#include "game/player/player_buff.h"
#include "game/player/player_control_omnidirectional.h"
#include "game/player/player_health.h"
#include "game/player/player_move.h"
#include "game/player/player_render.h"
#include "game/player/player_state.h"

class Player : public PlayerBase {
public:
    // Nothing assigns it.
    PlayerData Data;

    // Every part's InitComponent in order, "Idle", then the spawn point facing world -X.
    void Init();
    void Stop(bool win);
    // Each does nothing unless the game phase is Gaming.
    void Win();
    void Lose();
    void Die();
};
