/*
 * Places the player for a run and closes the run. The three endings halt movement, play their clip
 * and, when IsPlayer is set, move the game to its win or lose state; the two losing ones also call
 * RestoreSave through Stop.
 */
#include "game/player/player.h"

#include "game/core/game_lose.h"
#include "game/core/game_manager.h"
#include "game/core/game_win.h"
#include "game/player/player_move.h"
#include "game/player/player_state.h"

void Player::Init() {
    InitAllComponent();
    Play("Idle", true);
    Position(GeneralSetting::Ins()->PlayerSpawnPos);
    Forward(Engine::Vector3(-1.0f, 0.0f, 0.0f));
}

void Player::Stop(bool win) {
    Move->DisableMove();
    if (!win) State->RestoreSave();
}

void Player::Win() {
    if (!IsGaming()) return;
    Move->DisableMove();
    Play("Win", false);
    if (IsPlayer()) Game()->Enter<GameWin>();
}

void Player::Lose() {
    if (!IsGaming()) return;
    Stop(false);
    Play("Lose", false);
    if (IsPlayer()) Game()->Enter<GameLose>();
}

void Player::Die() {
    if (!IsGaming()) return;
    // Set first, so IsAlive is already false when Stop runs.
    State->Hp = 0;
    Stop(false);
    Play("Lose", false);
    if (IsPlayer()) Game()->Enter<GameLose>();
}
