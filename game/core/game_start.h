#pragma once
// Start: camera "Game", the game window, Gaming entered, then the Start event (seen in Gaming).
#include "game/core/game_phase_handler.h"

class GameStart : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Start; }
    void Enter(const GameArgs& args) override;
};
