#pragma once
// Stand-in: a piece of rubbish as the culling pass calls it.
#include "game/core/game_entity.h"

class Rubbish : public GameEntity<> {
public:
    bool IsShow = false;

    void Show();
    void Hide();
};
