#pragma once
#include "game/core/game_manager.h"

class GameWin : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Win; }
    void Enter(const std::vector<rttr::variant>& args) override {
        (void)args;
        Dispatch(GameEvent::Win);
    }
};
