#pragma once
// A buff pick-up: grants the buff class that Type names to the touching player, through the
// player's buff manager (granting a running buff again extends it).
#include <vector>

#include "framework/runtime/util/type_reference.h"
#include "game/items/item_base.h"
#include "game/player/player.h"
#include "platform/math/animation_curve.h"

class ItemBuff : public ItemBase<Player> {
public:
    // Resolved against the registered classes on every touch; a name that is no buff class
    // grants nothing.
    Veko::Types::TypeReference Type;
    float Duration = 1.0f;
    std::vector<float> Args;
    std::vector<Engine::Ref<Engine::SceneObject>> Assets;
    std::vector<Engine::AnimationCurve> Curves;
    // Nothing reads it.
    Engine::String Tip;

    void OnTargetEffect(Engine::Ref<::Player> player) override;
};
