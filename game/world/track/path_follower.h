#pragma once
// Turns the distance a player travels into a point on the current level's track, moving from
// block to block along each block's chosen path and keeping the progress over the whole track.
// A block without paths, a level without blocks or a path index beyond a block's paths are
// ArgumentOutOfRangeException.
#include <cstdint>
#include <vector>

#include "game/world/track/level_block.h"

class Level;
class Player;

class PathFollower : public GameEntity<> {
public:
    Engine::Ref<::Player> Owner;
    bool Finish = false;
    // Length of the whole track along the chosen paths.
    float Length = 0.0f;
    float Distance = 0.0f;
    float Factor = 0.0f;
    int32_t BlockIndex = 0;
    // The chosen path of each block, 0 by default.
    std::vector<int32_t> BlockPathIndexes;
    // Travelled on the current path.
    float BlockDistance = 0.0f;
    float BlockFactor = 0.0f;

    Engine::Ref<LevelBlock> CurrentBlock() const;
    int32_t BlockPathIndex() const;
    Engine::Ref<LevelPath> CurrentPath() const;

    // Back to the start of the track, every block on its main path.
    void Init(const Engine::Ref<::Player>& player);
    void RefreshPathInfo();
    // False (and Finish set) when no block has that index.
    bool EnterBlock(int32_t index, float initDistance);
    virtual void EnterPath(float initMoveDistance);
    void SwitchPath(int32_t blockIndex, int32_t pathIndex);
    void RefreshFactor();
    // The follower's point after travelling distance further; the end point once finished.
    Engine::Vector3 Move(float distance);

private:
    static const std::vector<Engine::Ref<LevelBlock>>& Blocks();
    static Engine::Ref<::Level> TrackLevel();
    void TakeTurnRange(const Engine::Ref<LevelPath>& path);
};
