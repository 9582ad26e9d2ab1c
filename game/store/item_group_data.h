#pragma once
// An alternative look of the level's items: one template per item look index.
#include <vector>

#include "game/store/store_data.h"
#include "platform/engine/scene_object.h"

class ItemGroupData : public StoreData {
    RTTR_ENABLE(StoreData)

public:
    std::vector<Engine::Ref<Engine::SceneObject>> Templates;

    // The store's price and unlock value at its buy count.
    int32_t Cost() const override;
    ::UnlockMode UnlockMode() const override { return UnlockMode::ChangeValue; }
    int32_t UnlockValue() const override;

    // The template for an item look index: null without templates, the last one past the end;
    // ArgumentOutOfRangeException for a negative index.
    Engine::Ref<Engine::SceneObject> operator[](int32_t index) const;
};
