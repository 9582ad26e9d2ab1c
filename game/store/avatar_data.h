#pragma once
// A look for the player, with the template shown in the store's preview.
#include <vector>

#include "game/store/store_data.h"
#include "platform/engine/scene_object.h"

class AvatarData : public StoreData {
    RTTR_ENABLE(StoreData)

public:
    Engine::Ref<Engine::SceneObject> Template;
    Engine::Ref<Engine::SceneObject> PreviewTemplate;
    std::vector<Engine::Ref<Engine::SceneObject>> Templates;

    // The store's price at its buy count.
    int32_t Cost() const override;
    ::UnlockMode UnlockMode() const override { return UnlockMode::FixedValue; }
    // The store's first unlock value.
    int32_t UnlockValue() const override;
};
