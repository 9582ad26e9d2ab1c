#pragma once
// Stand-in: the player as the phases and windows call it.
#include "game/core/game_entity.h"
#include "game/core/settings.h"
#include "game/player/player_state.h"

class PlayerMove;

class Player : public GameEntity<> {
public:
    Engine::Ref<PlayerState> State;
    Engine::Ref<PlayerMove> Move;
    // Nothing assigns it.
    PlayerData Data;

    void Awake() override;
    // Places the player for a new run (the level calls it for every player it creates).
    void Init() {}
    bool IsPlayer() const { return State && State->IsPlayer; }
    // Hp 0; the user's player enters the lose phase at once (only while Gaming).
    void Die();
};
