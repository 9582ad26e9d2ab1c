/*
 * Advances a player along the chosen path of each block and keeps both the block's and the whole
 * track's progress. Init needs a loaded level whose paths are already measured, since the lengths
 * are read from them. Move and EnterBlock call each other: Move uses up the current path, and
 * EnterBlock carries the overflow into the next one through EnterPath. Distance and Length cover
 * the track, BlockDistance only the current path.
 */
#include "game/world/track/path_follower.h"

#include "game/player/player.h"
#include "game/player/player_state.h"
#include "game/world/level.h"
#include "platform/lang/collections.h"
#include "platform/lang/exceptions.h"

using Engine::Ref;
using Engine::Vector3;

Ref<::Level> PathFollower::TrackLevel() {
    Ref<::Level> level = CurrentLevel();
    if (!level) throw Engine::NullReferenceException("PathFollower: no level is loaded.");
    return level;
}

const std::vector<Ref<LevelBlock>>& PathFollower::Blocks() { return TrackLevel()->BlockInsList; }

Ref<LevelBlock> PathFollower::CurrentBlock() const { return Engine::ListAt(Blocks(), BlockIndex); }

int32_t PathFollower::BlockPathIndex() const { return Engine::ListAt(BlockPathIndexes, BlockIndex); }

Ref<LevelPath> PathFollower::CurrentPath() const {
    return Engine::ListAt(CurrentBlock()->PathList, BlockPathIndex());
}

void PathFollower::Init(const Ref<::Player>& player) {
    Owner = player;
    Finish = false;
    Distance = 0.0f;
    Factor = 0.0f;
    BlockPathIndexes.assign(TrackLevel()->BlockList.size(), 0);
    // The total must be known before EnterBlock, whose Move divides by it.
    RefreshPathInfo();
    EnterBlock(0, 0.0f);
}

void PathFollower::RefreshPathInfo() {
    const auto& blocks = Blocks();
    float length = 0.0f;
    for (int32_t i = 0; i < static_cast<int32_t>(blocks.size()); ++i)
        length += Engine::ListAt(blocks[static_cast<std::size_t>(i)]->PathList, Engine::ListAt(BlockPathIndexes, i))->Length;
    Length = length;
}

void PathFollower::TakeTurnRange(const Ref<LevelPath>& path) {
    if (Owner && Owner->State) Owner->State->TurnRange = path->TurnRange();
}

bool PathFollower::EnterBlock(int32_t index, float initDistance) {
    if (index >= static_cast<int32_t>(Blocks().size())) {
        // BlockIndex stays on the last block, so CurrentPath still works after the finish.
        Finish = true;
        return false;
    }
    BlockIndex = index;
    EnterPath(initDistance);
    // Read after EnterPath, because a long overflow may already have moved BlockIndex beyond
    // index. With LimitTurnRange set, the range in the player's state is left alone.
    if (!(Owner && Owner->State && Owner->State->LimitTurnRange)) TakeTurnRange(CurrentPath());
    return true;
}

void PathFollower::EnterPath(float initMoveDistance) {
    BlockDistance = 0.0f;
    BlockFactor = 0.0f;
    Move(initMoveDistance);
}

void PathFollower::SwitchPath(int32_t blockIndex, int32_t pathIndex) {
    int32_t& chosen = Engine::ListAt(BlockPathIndexes, blockIndex);
    if (chosen == pathIndex) return;
    // Checked before it is recorded, so a bad index leaves the choice as it was.
    const Ref<LevelPath> path = Engine::ListAt(Engine::ListAt(Blocks(), blockIndex)->PathList, pathIndex);
    // Writes through the reference into BlockPathIndexes, which RefreshPathInfo reads next.
    chosen = pathIndex;
    if (blockIndex == BlockIndex) TakeTurnRange(path);
    RefreshPathInfo();
    // The total length changed, and with it the progress.
    RefreshFactor();
}

void PathFollower::RefreshFactor() {
    Factor = Distance / Length;
    BlockFactor = BlockDistance / CurrentPath()->Length;
}

Vector3 PathFollower::Move(float distance) {
    if (Finish) return CurrentPath()->GetPositionByFactor(1.0f);
    for (;;) {
        auto [finished, position, overflow] = CurrentPath()->GetPositionByDistance(BlockDistance + distance);
        if (!finished) {
            Distance += distance;
            BlockDistance += distance;
            RefreshFactor();
            return position;
        }
        // With paths of 10 and 20 and BlockDistance 8, Move(5) on lines overflows by 3: 2 is added
        // here, and EnterBlock's nested Move adds the other 3. Distance ends at 13, BlockDistance
        // at 3 and Factor at 13 / 30.
        Distance += distance - overflow;
        BlockDistance += distance - overflow;
        if (!EnterBlock(BlockIndex + 1, overflow)) {
            RefreshFactor();
            return CurrentPath()->EndPosition();
        }
        // The overflow went into the new block; answer the point reached there.
        distance = 0.0f;
    }
}
