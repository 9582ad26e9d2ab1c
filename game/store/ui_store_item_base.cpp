/*
 * Helpers through which store cells switch widgets, set pictures and redraw the current window,
 * skipping unset targets.
 */
#include "game/store/ui_store_item_base.h"

namespace StoreDetail {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Engine::Ref<Engine::Button>& button, bool active) {
    if (button) button->SceneObject()->SetActive(active);
}

// Only the image is checked; a null sprite is still passed on to it.
void SetSprite(const Engine::Ref<Engine::Image>& image, const Engine::Ref<Engine::Sprite>& sprite) {
    if (image) image->Sprite(sprite);
}

void RefreshCurrentWindow() {
    if (UIController* ui = GameEntity<>::UI(); ui != nullptr && ui->Current) ui->Current->Refresh();
}

}  // namespace StoreDetail
