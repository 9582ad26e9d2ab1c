#pragma once
#include "game/store/avatar_data.h"
#include "game/store/ui_store_item_base.h"

// A cell of the avatar store; selecting always re-initialises the current player, so the look
// follows the selection.
class UIAvatarItem : public UIStoreItemBase<AvatarData> {
public:
    void Refresh() override { UIStoreItemBase::Refresh(); }
    void Select() override;
};
