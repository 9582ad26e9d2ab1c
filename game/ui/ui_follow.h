#pragma once
// Keeps a UI element over a scene object, seen through the UI controller's camera.
#include "game/core/game_entity.h"
#include "platform/math/vector3.h"

class UIFollow : public GameEntity<> {
public:
    Engine::Ref<Engine::Transform> Target;
    Engine::Vector3 Offset;

    // The target's screen point through the camera, on the reference canvas.
    static Engine::Vector3 GetFollowLocalPosition(const Engine::Ref<Engine::Camera>& camera,
                                                  const Engine::Ref<Engine::Transform>& target);
    // Each physics step: the rect's local position = the target's canvas point + Offset.
    void FixedUpdate() override;

private:
    Engine::Vector3 _position;
};
