// Stand-in body of the player.
#include "game/player/player.h"

#include "game/core/game_lose.h"
#include "game/core/game_manager.h"

void Player::Awake() {
    GameEntity<>::Awake();
    State = GetComponent<PlayerState>();
}

void Player::Die() {
    GameManager* game = Game();
    if (game == nullptr || game->GamePhase != GamePhaseType::Gaming) return;
    State->Hp = 0;
    if (IsPlayer()) game->Enter<GameLose>();
}
