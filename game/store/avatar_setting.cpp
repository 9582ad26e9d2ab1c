/*
 * Resolves the selection to its templates; the returned reference points into the entry, so it
 * must not outlive that entry.
 */
#include "game/store/avatar_setting.h"

#include "platform/lang/exceptions.h"

const std::vector<Engine::Ref<Engine::SceneObject>>& AvatarSetting::SelectedAvatarList() const {
    const auto data = CurrentSelectData();
    if (!data) {
        throw Engine::ArgumentOutOfRangeException("SelectIndex", Engine::String("No avatar is selected."));
    }
    return data->Templates;
}
