#pragma once
// Pause: dispatches the Pause event.
#include "game/core/game_phase_handler.h"

class GamePause : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Pause; }
    void Enter(const GameArgs& args) override;
};
