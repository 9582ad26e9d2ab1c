#pragma once
// The layer masks the game tests against, set on the scene's one LayerSetting object.
#include "game/core/game_entity.h"
#include "platform/math/layer_mask.h"

class LayerSetting : public GameEntity<LayerSetting> {
public:
    Engine::LayerMask Player;
    Engine::LayerMask Item;
    Engine::LayerMask Road;
    Engine::LayerMask Rubbish;
    Engine::LayerMask RubbishRecycle;
};
