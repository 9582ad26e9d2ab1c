#pragma once
// The unload recycle bin.
#include "game/items/item_land_base.h"

class Player;

class ItemRecycleBin2 : public ItemLandBase<Player> {
public:
    void OnTargetEffect(Engine::Ref<::Player>) override {}
};
