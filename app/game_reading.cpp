/*
 * Reads plain values out of the game's managers, save record and windows for callers that poll
 * them. The readers keep nothing between calls: they go from GameEntity to the value again,
 * testing pointers on the way, so a caller sees the state of that moment.
 */
#include "app/game_reading.h"

#include "game/core/game_manager.h"
#include "game/core/save_manager.h"
#include "game/player/player.h"
#include "game/player/player_render.h"
#include "game/player/stack_list.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_window.h"
#include "game/world/level.h"
#include "platform/engine/rect_transform.h"

namespace VekoApp::GameReading {

Engine::Ref<::Level> CurrentLevel() { return GameEntity<>::Level() ? GameEntity<>::CurrentLevel() : nullptr; }

Engine::Ref<::Player> UserPlayer() { return GameEntity<>::Game() ? GameEntity<>::Player() : nullptr; }

int32_t Carried() {
    const Engine::Ref<::Player> player = UserPlayer();
    if (!player || !player->Render || !player->Render->StackList) return 0;
    return player->Render->StackList->Count();
}

int32_t Coins() {
    SaveManager* save = GameEntity<>::Save();
    return save && save->Data ? save->Data->Coin : 0;
}

// Counts the rows that are not locked and takes one off for land 0: three open rows give 2, and no
// open row gives 0 rather than -1.
int32_t Unlocked() {
    SaveManager* save = GameEntity<>::Save();
    if (!save || !save->Data) return 0;
    int32_t open = 0;
    for (const auto& row : save->Data->LandDatas)
        if (row && !row->Lock) ++open;
    return open > 0 ? open - 1 : 0;
}

GamePhaseType Phase() {
    GameManager* game = GameEntity<>::Game();
    return game ? game->GamePhase : GamePhaseType::None;
}

const char* PhaseName(GamePhaseType phase) {
    switch (phase) {
        case GamePhaseType::None: return "None";
        case GamePhaseType::Ready: return "Ready";
        case GamePhaseType::Start: return "Start";
        case GamePhaseType::Gaming: return "Gaming";
        case GamePhaseType::Pause: return "Pause";
        case GamePhaseType::Win: return "Win";
        case GamePhaseType::Lose: return "Lose";
        case GamePhaseType::Endless: return "Endless";
        case GamePhaseType::Reward: return "Reward";
    }
    // Reached by a value outside the enumerators listed above.
    return "Unknown";
}

Engine::Ref<UIWindow> TopWindow() {
    UIController* ui = GameEntity<>::UI();
    // back() on an empty container is undefined, so the emptiness test has to come first.
    if (!ui || ui->WindowStack.empty()) return nullptr;
    return ui->WindowStack.back();
}

Engine::Vector2 ScreenCenter(const Engine::RectTransform& rect) {
    const Engine::Rect r = rect.Rect();
    // The centre is a point local to the rectangle, so TransformPoint has to carry it out before x
    // and y can serve as pixels.
    const Engine::Vector3 p = rect.TransformPoint(Engine::Vector3(r.Center().X, r.Center().Y, 0));
    return Engine::Vector2(p.X, p.Y);
}

}  // namespace VekoApp::GameReading
