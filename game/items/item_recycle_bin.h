#pragma once
// The push-in recycle bin.
#include "game/items/item_land_base.h"

class Rubbish;

class ItemRecycleBin : public ItemLandBase<Rubbish> {
public:
    void OnTargetEffect(Engine::Ref<::Rubbish>) override {}
};
