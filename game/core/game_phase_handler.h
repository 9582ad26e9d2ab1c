#pragma once
// The game's phases: handler components on the game manager's "Phases" object, one per type.
#include <cstdint>
#include <vector>

#include <rttr/variant.h>

#include "game/core/game_entity.h"

enum class GamePhaseType : int32_t {
    None = -1,
    Ready = 0,
    Start = 1,
    Gaming = 2,
    Pause = 3,
    Win = 4,
    Lose = 5,
    Endless = 6,
    Reward = 7,
};

// Dispatched through UEvent with no arguments; listeners bind to its values.
enum class GameEvent : int32_t {
    Ready = 0,
    Start = 1,
    Pause = 2,
    Win = 3,
    Lose = 4,
    UpgradeBox = 5,
};

enum class GameResult : int32_t {
    None = -1,
    Win = 1,
    Lose = 2,
};

using GameArgs = std::vector<rttr::variant>;

// The eight handlers share Ins: the last created one.
class GamePhaseHandler : public GameEntity<GamePhaseHandler> {
public:
    virtual GamePhaseType Type() const = 0;
    virtual void Enter(const GameArgs& args) { (void)args; }
    virtual void UpdateImpl() {}
    virtual void Exit() {}
};
