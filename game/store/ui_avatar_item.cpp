#include "game/store/ui_avatar_item.h"

#include "game/core/game_manager.h"
#include "game/player/player.h"

void UIAvatarItem::Select() {
    UIStoreItemBase::Select();
    // No player outside a level: nothing to dress.
    if (GameManager::Ins && GameManager::Ins->Player) GameManager::Ins->Player->Init();
}
