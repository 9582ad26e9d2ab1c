#pragma once
// The input gate of the player: control runs only while the game phase is Gaming and the
// player's input is enabled. The base per-frame hook hands the frame's delta to UpdateImpl.
#include "game/player/player_base.h"

class PlayerControl : public PlayerBase {
public:
    // The primary pointer is held.
    bool IsMouseDown = false;

    void Update() override;
    virtual void UpdateImpl(float deltaTime) { (void)deltaTime; }

protected:
    bool InputAllowed() const;
};
