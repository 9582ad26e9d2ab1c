#pragma once
#include "game/core/game_manager.h"

class GameLose : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Lose; }
    void Enter(const std::vector<rttr::variant>& args) override {
        (void)args;
        Dispatch(GameEvent::Lose);
    }
};
