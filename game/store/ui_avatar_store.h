#pragma once
#include "game/store/avatar_setting.h"
#include "game/store/ui_avatar_item.h"
#include "game/store/ui_store_window.h"

// The avatar store, with a preview of the selected avatar.
class UIAvatarStore : public UiStoreWindow<UIAvatarStore, UIAvatarItem, AvatarData> {
public:
    Engine::Ref<Engine::Transform> PreviewTrans;
    Engine::Ref<Engine::SceneObject> PreviewInstance;

    std::vector<std::shared_ptr<AvatarData>> DataSources() const override { return AvatarSetting::Ins()->Datas; }
    // The cells and the buy button, then the preview.
    void Refresh() override;
    // The selected avatar's preview template replaces the shown one (both through the "Game"
    // pool); ArgumentOutOfRangeException without a selected avatar.
    void RefreshPreview();
};
