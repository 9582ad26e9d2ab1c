/*
 * Redraws the avatar store and swaps its pooled preview object for one spawned from the selected
 * avatar's template.
 */
#include "game/store/ui_avatar_store.h"

#include "framework/extension/transform_extension.h"
#include "platform/lang/exceptions.h"

void UIAvatarStore::Refresh() {
    UiStoreWindow::Refresh();
    RefreshPreview();
}

void UIAvatarStore::RefreshPreview() {
    if (PreviewInstance) {
        // The old preview is given back before the selection is checked, so a throw below leaves
        // PreviewInstance null.
        GamePool().DeSpawn(PreviewInstance);
        PreviewInstance = nullptr;
    }
    const auto selected = AvatarSetting::Ins()->CurrentSelectData();
    if (!selected) throw Engine::ArgumentOutOfRangeException("SelectIndex", Engine::String("No avatar is selected to preview."));
    PreviewInstance = GamePool().Spawn(selected->PreviewTemplate, PreviewTrans, Engine::Vector3::Zero());
    Veko::Extension::TransformExtension::ResetLocal(PreviewInstance->Transform());
}
