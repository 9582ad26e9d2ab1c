#pragma once
// A trigger that opens a window or shows a scene item.
#include "game/items/item_base.h"

#include "game/player/player.h"

class ItemShowUI : public ItemBase<Player> {
public:
    void OnTargetEffect(Engine::Ref<::Player>) override {}
};
