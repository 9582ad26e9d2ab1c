/*
 * Passes a touch straight on to the player's own death handling.
 */
#include "game/items/item_death_block.h"

void ItemDeathBlock::OnTargetEffect(Engine::Ref<::Player> player) {
    if (player) player->Die();
}
