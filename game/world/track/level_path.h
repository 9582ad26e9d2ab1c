#pragma once
// One way through a track block: a straight line or a spline. Paths measure their length at Init
// and answer points by factor (0 at the start, 1 at the end) and by distance from the start.
#include <tuple>

#include "game/core/game_entity.h"
#include "platform/gui/gizmos.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

class LevelPath : public GameEntity<>, public Engine::IGizmoReceiver {
public:
    // (finished, position, overflow): overflow is how far the distance reaches past the end.
    using DistanceResult = std::tuple<bool, Engine::Vector3, float>;

    float Width = 0.0f;
    float Length = 0.0f;
    Engine::Vector3 CurrentPosition;

    float HalfWidth() const { return Width / 2.0f; }
    // The sideways range a player may steer within.
    Engine::Vector2 TurnRange() const { return Engine::Vector2(-Width / 2.0f, Width / 2.0f); }

    virtual Engine::Vector3 StartPosition() const { return startPosition_; }
    virtual void StartPosition(Engine::Vector3 value) { startPosition_ = value; }
    virtual Engine::Vector3 EndPosition() const { return endPosition_; }
    virtual void EndPosition(Engine::Vector3 value) { endPosition_ = value; }
    virtual Engine::Vector3 StartForward() const { return startForward_; }
    virtual void StartForward(Engine::Vector3 value) { startForward_ = value; }
    virtual Engine::Vector3 EndForward() const { return endForward_; }
    virtual void EndForward(Engine::Vector3 value) { endForward_ = value; }

    virtual void Init();
    virtual Engine::Vector3 GetPositionByFactor(float factor) const = 0;
    virtual DistanceResult GetPositionByDistance(float distance) const = 0;

private:
    Engine::Vector3 startPosition_;
    Engine::Vector3 endPosition_;
    Engine::Vector3 startForward_;
    Engine::Vector3 endForward_;
};
