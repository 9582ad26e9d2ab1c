#pragma once
// What the program reads of the running game to plan and to report. It only reads; every action
// on the game goes through the scripted pointer. Each answer is neutral (0, null, None) while
// the scene or the level that holds it is not there.
#include <cstdint>

#include "game/core/game_phase_handler.h"
#include "platform/engine/ref.h"
#include "platform/math/vector2.h"

class Land;
class Level;
class Player;
class UIWindow;
namespace Engine {
class RectTransform;
}

namespace VekoApp::GameReading {

// Pieces in the user's player's carried stack.
int32_t Carried();
// The save record's coins.
int32_t Coins();
// Lands bought past land 0, from the save record.
int32_t Unlocked();
GamePhaseType Phase();
// "None", "Ready", "Start", "Gaming", ...
const char* PhaseName(GamePhaseType phase);

Engine::Ref<::Level> CurrentLevel();
Engine::Ref<::Player> UserPlayer();
// The window on top of the UI controller's stack, or null.
Engine::Ref<UIWindow> TopWindow();
// The centre of a UI rectangle in screen pixels (origin bottom left).
Engine::Vector2 ScreenCenter(const Engine::RectTransform& rect);

}  // namespace VekoApp::GameReading
