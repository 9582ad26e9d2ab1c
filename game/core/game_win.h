#pragma once
// Win: camera "Finish", the win window, the Win event.
#include "game/core/game_phase_handler.h"

class GameWin : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Win; }
    void Enter(const GameArgs& args) override;
};
