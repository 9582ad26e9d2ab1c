#pragma once
// Gaming: each frame the lose check; the player's points at 0 after a change lose the level.
#include <cstdint>

#include "game/core/game_phase_handler.h"

class GamePlay : public GamePhaseHandler {
public:
    GamePhaseType Type() const override { return GamePhaseType::Gaming; }
    void Enter(const GameArgs& args) override;
    void UpdateImpl() override;
    // Lose when the player's Point is 0 and PointChanged is set; never Win.
    virtual GameResult CheckGameResult();

    bool IsOver() const noexcept { return isOver_; }

private:
    bool isOver_ = false;
};
