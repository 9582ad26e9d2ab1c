#pragma once
// The root of one loaded level.
#include "game/core/game_entity.h"

class Level : public GameEntity<> {
public:
    // Every item of the level takes its looks again (the selected item group among them).
    void InitItemsRenderer();
};
