#include "game/store/ui_avatar_item.h"

#include "game/player/player.h"

void UIAvatarItem::Select() {
    UIStoreItemBase::Select();
    // No player outside a level: nothing to dress.
    if (const Engine::Ref<::Player> player = Player()) player->Init();
}
