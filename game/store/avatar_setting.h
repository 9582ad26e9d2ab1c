#pragma once
// The avatar store, loaded from "Setting/AvatarSetting".
#include "game/store/avatar_data.h"
#include "game/store/store_setting.h"

class AvatarSetting : public StoreSetting<AvatarSetting, AvatarData> {
public:
    // The Templates of the selected entry (ArgumentOutOfRangeException without a selection in
    // the list).
    const std::vector<Engine::Ref<Engine::SceneObject>>& SelectedAvatarList() const;
};
