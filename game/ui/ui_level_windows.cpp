// The actions of the game, win and lose windows.
#include "game/core/level_manager.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_lose.h"
#include "game/ui/ui_win.h"

void UIGame::Retry() { Level()->LevelStart(); }

void UILose::Retry() { Level()->LevelStart(); }

void UIWin::NextLevel() { Level()->NextLevel(); }
