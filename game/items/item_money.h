#pragma once
// A land's money pile.
#include <cstdint>

#include "game/items/item_land_base.h"

class Player;

class ItemMoney : public ItemLandBase<Player> {
public:
    int32_t Money = 0;
};
