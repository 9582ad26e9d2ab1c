#pragma once
// Stand-in: the game manager's phase, as the UI reads it.
#include <cstdint>

#include "game/core/game_entity.h"

enum class GamePhaseType : int32_t { None = -1, Ready = 0, Start = 1, Gaming = 2, Pause = 3, Win = 4, Lose = 5, Endless = 6, Reward = 7 };

class GameManager : public GameEntity<GameManager> {
public:
    GamePhaseType GamePhase = GamePhaseType::None;
};
