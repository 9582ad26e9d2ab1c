#pragma once
#include "game/core/game_phase_handler.h"

class GamePlay : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Gaming; }
};
