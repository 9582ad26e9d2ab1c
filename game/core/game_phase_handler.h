#pragma once
// The game phases: handler components on the game manager's phase object.
#include <cstdint>
#include <vector>

#include <rttr/variant.h>

#include "game/core/game_entity.h"

enum class GamePhaseType : int32_t {
    None = -1, Ready = 0, Start = 1, Gaming = 2, Pause = 3, Win = 4, Lose = 5, Endless = 6, Reward = 7
};

class GamePhaseHandler : public GameEntity<GamePhaseHandler> {
public:
    virtual GamePhaseType Type() const = 0;
    virtual void Enter(const std::vector<rttr::variant>& args) { (void)args; }
    virtual void UpdateImpl() {}
    virtual void Exit() {}
};
