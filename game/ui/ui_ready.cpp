/*
 * Show puts up the touch tip and refreshes the level strip; StartRun begins play and takes the tip
 * down.
 */
#include "game/ui/ui_ready.h"

#include "game/core/game_manager.h"
#include "game/core/game_start.h"
#include "game/player/player.h"
#include "game/player/player_move.h"
#include "platform/lang/exceptions.h"

void UIReady::Show(const UIArgs& args) {
    UiWindow<UIReady>::Show(args);
    if (TouchTip) TouchTip->SetActive(true);
    if (GameProgress) GameProgress->Init();
}

void UIReady::StartRun() {
    GameManager* game = Game();
    // Thrown before anything changes, so the tip stays up. Beyond this point a player must exist.
    if (game == nullptr) throw Engine::NullReferenceException("UIReady: the scene has no game manager to start the run.");
    game->Enter<GameStart>({});
    Player()->Move->EnableMove();
    if (TouchTip) TouchTip->SetActive(false);
}
