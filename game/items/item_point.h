#pragma once
// A point gate: adds AddValue to the touching player's point score, or (when AddValue is 0)
// multiplies it by MultiplyValue, and labels itself with the change ("＋3", "－3", "×2", "÷2").
// A loss is ignored while the player is invincible.
#include <cstdint>

#include "game/items/item_base.h"
#include "game/player/player.h"
#include "platform/math/color.h"
#include "platform/text/mesh_text.h"

class ItemPoint : public ItemBase<Player> {
public:
    int32_t AddValue = 0;
    float MultiplyValue = 1.0f;
    Engine::Ref<Engine::MeshText> Text;
    bool ShowTip = false;
    Engine::Color GoodTipColor;
    Engine::Color BadTipColor;

    Engine::String TextValue;

    // The entity's creation steps, then the label (shown on Text when there is one).
    void Awake() override;
    void OnTargetEffect(Engine::Ref<::Player> player) override;

    // The label of a gate: full-width plus or minus and the amount, or the times or division
    // sign and the factor (a factor of at most 1 as its inverse), numbers in general format.
    static Engine::String Label(int32_t addValue, float multiplyValue);
    // AddValue + MultiplyValue x point in float arithmetic, truncated towards zero and held
    // within the integer range.
    static int32_t NewPoint(int32_t addValue, float multiplyValue, int32_t point);
};
