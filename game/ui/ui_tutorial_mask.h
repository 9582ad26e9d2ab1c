#pragma once
// A mask shown on the first enabling only, remembered across runs under Key.
#include <optional>

#include "framework/data/persistent/saved_values.h"
#include "game/core/game_entity.h"

class UITutorialMask : public GameEntity<> {
public:
    Engine::String Key;
    Engine::Ref<Engine::SceneObject> Mask;
    // Made at creation, under Key.
    std::optional<Veko::Data::Persistent::sBool> TutorialShown;

    void Awake() override;
    void OnEnable() override;
};
