#pragma once
// Ends the run of any player that touches it (Player::Die: only while playing, so one loss).
#include "game/items/item_base.h"
#include "game/player/player.h"

class ItemDeathBlock : public ItemBase<Player> {
public:
    void OnTargetEffect(Engine::Ref<::Player> player) override;
};
