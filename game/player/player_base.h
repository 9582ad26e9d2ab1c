#pragma once
// The base of the player's part components. Each part fills the eight sub-component properties
// with its siblings when it is created (in this order, which is also the order of InitComponent),
// so every part reaches every other one through the same names.
#include <cstdint>

#include "game/core/component_base.h"

class Player;
class PlayerControl;
class PlayerMove;
class PlayerBuff;
class PlayerState;
class PlayerAi;
class PlayerHealth;
class PlayerRender;

class PlayerBase : public ComponentBase<PlayerBase> {
public:
    Engine::Ref<::Player> Self;
    Engine::Ref<PlayerControl> Control;
    Engine::Ref<PlayerMove> Move;
    Engine::Ref<PlayerBuff> Buff;
    Engine::Ref<PlayerState> State;
    Engine::Ref<PlayerAi> Ai;
    Engine::Ref<PlayerHealth> Health;
    Engine::Ref<PlayerRender> Render;

    int32_t Index() const;
    bool IsPlayer() const;
    bool IsAi() const { return !IsPlayer(); }
    bool IsAlive() const;
    bool IsDie() const { return !IsAlive(); }

protected:
    // Play logic runs only while the game phase is Gaming.
    static bool IsGaming();
};
