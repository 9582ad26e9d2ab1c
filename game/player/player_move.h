#pragma once
// Moves and turns the vehicle by its transform, keeps it inside the bought lands and forwards
// the track operations to its path follower.
#include <cstdint>

#include "game/player/player_base.h"
#include "game/world/track/path_follower.h"

class PlayerMove : public PlayerBase {
public:
    bool KeepUp = false;
    float RunSpeed = 0.0f;
    float RotateSpeed = 0.0f;
    float TurnSpeed = 0.0f;
    float TurnLerpSpeed = 0.0f;
    // Found on the object, or added to it, when the part caches its siblings.
    Engine::Ref<::PathFollower> PathFollower;

    void CacheComponent() override;
    void InitComponent() override;

    void EnableMove();
    void DisableMove();
    // Steps distance along direction inside the lands and turns towards it; the new position.
    Engine::Vector3 MoveDirection(Engine::Vector3 direction, float distance);
    // Into the rectangle of the current level's bought lands, at height 0. The land list keeps
    // the next locked land last, so at least two lands are needed (ArgumentOutOfRangeException).
    Engine::Vector3 ClampInArea(Engine::Vector3 position) const;

    Engine::Vector3 MovePath(float distance);
    bool EnterBlock(int32_t index);
    void EnterPath(float initMoveDistance);
    void SwitchPath(int32_t blockIndex, int32_t pathIndex);
    Engine::Ref<LevelBlock> CurrentBlock() const;
    Engine::Ref<LevelPath> CurrentPath() const;
};
