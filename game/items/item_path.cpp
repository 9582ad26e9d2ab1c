/*
 * Writes a track marker's settings into the player that touches it. Init looks up the block the
 * marker stands in and its index in the level's list; OnTargetEffect passes that index to the
 * player's mover for a path switch and puts the other settings into the player's state.
 * BlockInsList must already hold the block when Init runs, or the index stays -1.
 */
#include "game/items/item_path.h"

#include <algorithm>

#include "framework/extension/transform_extension.h"
#include "game/player/player_move.h"
#include "game/player/player_render.h"
#include "game/player/player_state.h"
#include "game/world/level.h"
#include "tween/facade/swoop_catalogue.h"

using Engine::Ref;

void ItemPath::Init() {
    ItemBase<::Player>::Init();
    Block = GetComponentInParent<LevelBlock>(true);
    // Reset before the early return, so a repeated Init cannot keep the index from an earlier
    // level.
    BlockIndex = -1;
    const Ref<::Level> level = CurrentLevel();
    if (!Block || !level) return;
    const auto& blocks = level->BlockInsList;
    const auto it = std::find(blocks.begin(), blocks.end(), Block);
    if (it != blocks.end()) BlockIndex = static_cast<int32_t>(it - blocks.begin());
}

void ItemPath::OnTargetEffect(Ref<::Player> player) {
    PlayerState& state = *player->State;
    state.EnableInput = EnableInput;
    // Unlike the input flag, the speed is left as it was when the marker does not ask for a
    // change.
    if (ChangeSpeed) state.SpeedMultiply = SpeedMultiply;
    if (SwitchPath) player->Move->SwitchPath(BlockIndex, SwitchPathIndex);
    state.LimitTurnRange = LimitRange;
    // Without its own limit the marker takes the range of the current path, so this has to follow
    // the switch to read the new path's range.
    state.TurnRange = LimitRange ? Range : player->Move->CurrentPath()->TurnRange();
    if (GoToCenter && player->Render && player->Render->RenderTrans) {
        const Ref<Engine::Transform> render = player->Render->RenderTrans;
        // Moves the model's local X from its present value to 0. The callback holds its own
        // reference and tests it on each step, since the model may be gone before the glide ends.
        Veko::Mirel::Swoop::Value<float>(render->LocalPosition().X, 0.0f, GoToCenterDuration, [render](float x) {
            if (render) Veko::Extension::TransformExtension::SetLocalPositionX(render, x);
        });
    }
    state.KeepDirection = KeepDirection;
}
