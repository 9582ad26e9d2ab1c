#pragma once
// Lose: camera "Finish", the lose window, the Lose event.
#include "game/core/game_phase_handler.h"

class GameLose : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Lose; }
    void Enter(const GameArgs& args) override;
};
