#pragma once
// Debug actions bound to controls of a test panel; no game code calls them.
#include "game/core/game_entity.h"

class TestManager : public GameEntity<TestManager> {
public:
    void CreateNextLand();
    void GameWin();
    void GameLose();
    void NextLevel();
    void AddCoin100();
    void AddCoin1000();
    // Deletes every key of the preferences store.
    void ClearSaveData();
};
