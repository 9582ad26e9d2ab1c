/*
 * Hands the authored buff settings to the touching player's buff manager.
 */
#include "game/items/item_buff.h"

#include "game/player/player_buff.h"

void ItemBuff::OnTargetEffect(Engine::Ref<::Player> player) {
    player->Buff->AddBuff(Type.Type(), Duration, Args, Assets, Curves);
}
