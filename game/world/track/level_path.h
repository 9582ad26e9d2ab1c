#pragma once
// A path of the runner track: where it starts and ends and which way it points there.
#include "game/core/game_entity.h"
#include "platform/math/vector3.h"

class LevelPath : public GameEntity<> {
public:
    virtual Engine::Vector3 EndPosition() const { return endPosition_; }
    virtual void EndPosition(Engine::Vector3 value) { endPosition_ = value; }
    virtual Engine::Vector3 EndForward() const { return endForward_; }
    virtual void EndForward(Engine::Vector3 value) { endForward_ = value; }
    virtual void Init() {}

private:
    Engine::Vector3 endPosition_;
    Engine::Vector3 endForward_;
};
