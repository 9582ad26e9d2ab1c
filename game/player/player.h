#pragma once
// Stand-in: the player as the phases call it.
#include "game/core/game_entity.h"
#include "game/player/player_render.h"
#include "game/player/player_state.h"

class Player : public GameEntity<> {
public:
    Engine::Ref<PlayerState> State;
    Engine::Ref<PlayerRender> Render;

    void Awake() override;
    // Places the player for a new run (the level calls it for every player it creates).
    void Init() {}
    bool IsPlayer() const { return State && State->IsPlayer; }
    // Hp 0; the user's player enters the lose phase at once (only while Gaming).
    void Die();
};
