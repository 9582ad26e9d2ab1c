#pragma once
// The unload recycle bin.
#include "game/items/item_land_base.h"

#include "game/player/player.h"

class ItemRecycleBin2 : public ItemLandBase<Player> {
public:
    void OnTargetEffect(Engine::Ref<::Player>) override {}
};
