#pragma once
// Ready: camera "Ready" on the player, the Ready event, the loading window rebuilding the level
// and then its lands, then the ready window.
#include "game/core/game_phase_handler.h"

class GameReady : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Ready; }
    void Enter(const GameArgs& args) override;
};
