#pragma once
// A track marker: sets the touching player's track state (input, speed, path of the block it
// stands in, steering range, a glide back to the middle, keep-direction).
#include <cstdint>

#include "game/items/item_base.h"
#include "game/player/player.h"
#include "game/world/track/level_block.h"
#include "platform/math/vector2.h"

class ItemPath : public ItemBase<Player> {
public:
    bool SwitchPath = false;
    int32_t SwitchPathIndex = 0;
    bool LimitRange = false;
    Engine::Vector2 Range;
    bool KeepDirection = false;
    bool GoToCenter = false;
    float GoToCenterDuration = 0.5f;
    bool EnableInput = true;
    bool ChangeSpeed = false;
    float SpeedMultiply = 1.0f;

    // The nearest block among the item's parents, and its index among the level's block
    // instances; -1 outside a block (a path switch then fails in the follower, out of range).
    Engine::Ref<LevelBlock> Block;
    int32_t BlockIndex = -1;

    void Init() override;
    // In this order: input, speed, path switch, steering range, glide to the middle,
    // keep-direction. A failing switch stops the steps after it (the failure is logged).
    void OnTargetEffect(Engine::Ref<::Player> player) override;
};
