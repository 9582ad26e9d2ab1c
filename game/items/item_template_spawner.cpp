#include "game/items/item_template_spawner.h"

void ItemTemplateSpawner::Init() {
    ItemBase<::Player>::Init();
    SubItems = GetComponentsInChildren<ItemBase<>>(true);
    const Engine::Ref<ItemBase<>> self(this);
    // A snapshot: a sub-item's Init may add items of its own under the spawner.
    const auto items = SubItems;
    for (const auto& item : items) {
        if (item && item != self) item->Init();
    }
}
