#pragma once
// Reward: reached only through the phase-change item; does nothing of its own.
#include "game/core/game_phase_handler.h"

class GameReward : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Reward; }
};
