/*
 * Applies movement to the player's transform. Free driving goes through MoveDirection, which
 * clamps each step to the lands of the current level, while track movement is passed to the path
 * follower. EnableMove and DisableMove switch the run and input flags in State together, and the
 * input flag is what the control part checks before it drives.
 */
#include "game/player/player_move.h"

#include "framework/extension/transform_extension.h"
#include "game/player/player_state.h"
#include "game/world/land.h"
#include "game/world/level.h"
#include "platform/lang/collections.h"
#include "platform/lang/exceptions.h"

using Engine::Ref;
using Engine::Vector3;

namespace {
// The minimum is tested first.
float ClampMinFirst(float value, float min, float max) {
    // The order matters if the bounds cross: with min 5 and max 3, a value of 4 gives 5, where
    // testing max first would give 3.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
}  // namespace

void PlayerMove::CacheComponent() {
    PlayerBase::CacheComponent();
    // Must run before InitComponent and the track calls, which use PathFollower without a check.
    PathFollower = Veko::Extension::TransformExtension::GetOrAddComponent<::PathFollower>(Trans);
}

void PlayerMove::InitComponent() { PathFollower->Init(Self); }

void PlayerMove::EnableMove() {
    State->EnableRun = true;
    State->EnableInput = true;
    Play("Run", false);
}

void PlayerMove::DisableMove() {
    State->EnableRun = false;
    State->EnableInput = false;
    Play("Idle", false);
}

Vector3 PlayerMove::MoveDirection(Vector3 direction, float distance) {
    // Clamped before it is written, so the transform is not placed outside the area even for one
    // step.
    const Vector3 p = ClampInArea(Position() + direction * distance);
    Position(p);
    // A RotateSpeed of 10 and a delta of 0.02 give a factor of 0.2, so the facing goes a fifth of
    // the way each step.
    Forward(Vector3::Lerp(Forward(), direction, RotateSpeed * DeltaTime()));
    return p;
}

Vector3 PlayerMove::ClampInArea(Vector3 position) const {
    const Ref<::Level> level = CurrentLevel();
    if (!level) throw Engine::NullReferenceException("PlayerMove: no level is loaded.");
    const auto& lands = level->LandList;
    const Ref<Land>& first = Engine::ListAt(lands, 0);
    // Three lands give index 1; a single land gives -1, which ListAt rejects. The cast keeps that
    // subtraction signed.
    const Ref<Land>& lastBought = Engine::ListAt(lands, static_cast<int32_t>(lands.size()) - 2);
    const Vector3 p0 = first->Position();
    const Vector3 pk = lastBought->Position();
    // The first land supplies the low X and high Z edges, the last bought one the high X and low
    // Z, so the lands must run towards +X and -Z. Centres at X 0 and 40 with widths of 20 allow X
    // from -10 to 50.
    const float minX = p0.X - first->Size.X / 2.0f;
    const float maxX = pk.X + lastBought->Size.X / 2.0f;
    const float minZ = pk.Z - lastBought->Size.Z / 2.0f;
    const float maxZ = p0.Z + first->Size.Z / 2.0f;
    return Vector3(ClampMinFirst(position.X, minX, maxX), 0.0f, ClampMinFirst(position.Z, minZ, maxZ));
}

Vector3 PlayerMove::MovePath(float distance) { return PathFollower->Move(distance); }
bool PlayerMove::EnterBlock(int32_t index) { return PathFollower->EnterBlock(index, 0.0f); }
void PlayerMove::EnterPath(float initMoveDistance) { PathFollower->EnterPath(initMoveDistance); }
void PlayerMove::SwitchPath(int32_t blockIndex, int32_t pathIndex) { PathFollower->SwitchPath(blockIndex, pathIndex); }
Ref<LevelBlock> PlayerMove::CurrentBlock() const { return PathFollower->CurrentBlock(); }
Ref<LevelPath> PlayerMove::CurrentPath() const { return PathFollower->CurrentPath(); }
