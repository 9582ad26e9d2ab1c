// The eight phase handlers.
#include "framework/extension/script_extension.h"
#include "game/core/camera_manager.h"
#include "game/core/game_endless.h"
#include "game/core/game_lose.h"
#include "game/core/game_manager.h"
#include "game/core/game_pause.h"
#include "game/core/game_play.h"
#include "game/core/game_ready.h"
#include "game/core/game_reward.h"
#include "game/core/game_start.h"
#include "game/core/game_win.h"
#include "game/core/settings.h"
#include "game/player/player.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_loading.h"
#include "game/ui/ui_lose.h"
#include "game/ui/ui_ready.h"
#include "game/ui/ui_win.h"
#include "game/world/land.h"
#include "game/world/level.h"

using Engine::Ref;

namespace {

// Camera `key` following the user's player, no look-at target.
void SwitchCamera(const char* key) {
    const Ref<::Player> player = GameEntity<>::Player();
    GameEntity<>::Camera()->Switch(Engine::String(key), player ? player->Trans : Ref<Engine::Transform>(), nullptr);
}

}  // namespace

void GameReady::Enter(const GameArgs&) {
    SwitchCamera("Ready");
    Dispatch(GameEvent::Ready);
    UI()->ShowWindow<UILoading>();
    const Ref<UILoading> loading = UILoading::Ins;
    loading->Clear();
    CurrentLevel()->RegisterLoading();
    // The lands register only now: the level's phase creates them.
    loading->StartLoading([loading] {
        loading->Clear();
        for (const Ref<Land>& land : CurrentLevel()->LandList) land->RegisterLoading();
        loading->StartLoading([] { UI()->ShowWindow<UIReady>(); });
    });
}

void GameStart::Enter(const GameArgs&) {
    SwitchCamera("Game");
    UI()->ShowWindow<UIGame>();
    Game()->Enter<GamePlay>();
    Dispatch(GameEvent::Start);
}

void GamePlay::Enter(const GameArgs&) { isOver_ = false; }

void GamePlay::UpdateImpl() {
    if (isOver_ || CheckGameResult() != GameResult::Lose) return;
    isOver_ = true;
    GameManager* game = Game();
    // Die enters Lose at once for the user's player; the delayed entry only comes when no phase
    // was entered since, so Lose comes once and a quick retry is not thrown into it.
    const int64_t entries = game->PhaseEnterCount();
    Player()->Die();
    Ref<GamePlay> self(this);
    Veko::Extension::ScriptExtension::ExecuteDelay(
        self.As<Engine::ScriptComponent>(),
        [entries] {
            GameManager* now = Game();
            if (now != nullptr && now->PhaseEnterCount() == entries) now->Enter<GameLose>();
        },
        GeneralSetting::Ins()->LoseWaitDuration, true);
}

GameResult GamePlay::CheckGameResult() {
    const Ref<::Player> player = Player();
    if (player && player->State && player->State->Point == 0 && player->State->PointChanged) return GameResult::Lose;
    return GameResult::None;
}

void GamePause::Enter(const GameArgs&) { Dispatch(GameEvent::Pause); }

void GameWin::Enter(const GameArgs&) {
    SwitchCamera("Finish");
    UI()->ShowWindow<UIWin>();
    Dispatch(GameEvent::Win);
}

void GameLose::Enter(const GameArgs&) {
    SwitchCamera("Finish");
    UI()->ShowWindow<UILose>();
    Dispatch(GameEvent::Lose);
}
