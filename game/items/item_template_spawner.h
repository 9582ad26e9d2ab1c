#pragma once
// Holds sub-items: initialising it initialises every item under it, inactive ones included. Its
// own effect does nothing.
#include "game/items/item_base.h"
#include "game/player/player.h"

class ItemTemplateSpawner : public ItemBase<Player> {
public:
    void Init() override;
    void OnTargetEffect(Engine::Ref<::Player>) override {}
};
