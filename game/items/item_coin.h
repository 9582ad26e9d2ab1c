#pragma once
// A coin pick-up: the user's player sends Value coins flying from the game window's coin start to
// the coin counter, each adding 1 to the saved coins when it arrives.
#include <cstdint>

#include "game/items/item_base.h"
#include "game/player/player.h"

class ItemCoin : public ItemBase<Player> {
public:
    int32_t Value = 1;

    // Without the coin effect or the game window the effect fails (logged), nothing is added.
    void OnTargetEffect(Engine::Ref<::Player> player) override;
};
