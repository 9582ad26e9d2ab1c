/*
 * Answers questions common to all parts from the State part, which must be linked first; IsGaming
 * asks the game manager instead and is false without one.
 */
#include "game/player/player_base.h"

#include "game/core/game_manager.h"
#include "game/player/player_state.h"

int32_t PlayerBase::Index() const { return State->Index; }
bool PlayerBase::IsPlayer() const { return State->IsPlayer; }
bool PlayerBase::IsAlive() const { return State->Hp > 0; }

bool PlayerBase::IsGaming() {
    const GameManager* game = Game();
    return game != nullptr && game->GamePhase == GamePhaseType::Gaming;
}
