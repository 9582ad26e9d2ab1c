#pragma once
// Stand-in: the Start phase handler.
#include "game/core/game_phase_handler.h"

class GameStart : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Start; }
};
