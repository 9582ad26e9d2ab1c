// The actions of the game, win and lose windows.
#include "game/core/level_manager.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_lose.h"
#include "game/ui/ui_win.h"

void UIGame::Retry() { LevelManager::Ins->LevelStart(); }

void UILose::Retry() { LevelManager::Ins->LevelStart(); }

void UIWin::NextLevel() { LevelManager::Ins->NextLevel(); }
