#pragma once
// Drag to drive: the direction from the touch-down anchor to the finger, on the ground plane
// (screen right is world +X, screen up world +Z). The anchor trails the finger by at most
// _checkDistance pixels, so turning back reverses the vehicle within that distance.
#include "game/player/player_control.h"
#include "platform/math/vector3.h"

class PlayerControlOmnidirectional : public PlayerControl {
public:
    void InitComponent() override;
    // Pointer down and up; a pointer that is not held clears IsMouseDown even while input is off.
    void Update() override;
    // The drag, in the physics step.
    void FixedUpdate() override;
    void UpdateImpl(float deltaTime) override;

    float CheckDistance() const { return _checkDistance; }
    void CheckDistance(float value) { _checkDistance = value; }
    Engine::Vector3 LastMousePosition() const { return _lastMousePosition; }

private:
    float _checkDistance = 100.0f;
    Engine::Vector3 _lastMousePosition;
};
