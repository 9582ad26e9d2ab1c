// Stand-in body of the player.
#include "game/player/player.h"

#include "game/core/game_lose.h"
#include "game/core/game_manager.h"
#include "game/core/settings.h"

void Player::Awake() {
    GameEntity<>::Awake();
    State = GetComponent<PlayerState>();
}

void Player::Init() {
    Position(GeneralSetting::Ins()->PlayerSpawnPos);
    Forward(Engine::Vector3(-1.0f, 0.0f, 0.0f));
}

void Player::Die() {
    GameManager* game = Game();
    if (game == nullptr || game->GamePhase != GamePhaseType::Gaming) return;
    State->Hp = 0;
    if (IsPlayer()) game->Enter<GameLose>();
}
