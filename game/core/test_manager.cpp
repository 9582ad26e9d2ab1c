/*
 * Shortcuts that drive the real managers, so a forced win, loss or next level runs the same phase
 * and level code as normal play. They check nothing first: the managers, the current level and the
 * save record must exist when an action is called.
 */
#include "game/core/test_manager.h"

#include "game/core/game_lose.h"
#include "game/core/game_manager.h"
#include "game/core/game_win.h"
#include "game/core/level_manager.h"
#include "game/core/save_manager.h"
#include "game/world/level.h"
#include "platform/engine/preferences.h"

void TestManager::CreateNextLand() { CurrentLevel()->CreateNextLand(); }
// The leading colons are needed, because inside this class the plain name means the method and not
// the phase handler.
void TestManager::GameWin() { Game()->Enter<::GameWin>(); }
void TestManager::GameLose() { Game()->Enter<::GameLose>(); }
void TestManager::NextLevel() { Level()->NextLevel(); }
// Only the record in memory changes; the coins reach the store with the next SaveSync.
void TestManager::AddCoin100() { Save()->Data->Coin += 100; }
void TestManager::AddCoin1000() { Save()->Data->Coin += 1000; }
// The record held by the save manager stays in memory and is not reset here.
void TestManager::ClearSaveData() { Engine::Preferences::DeleteAll(); }
