/*
 * Splits a drag over two callbacks: Update samples the pointer and records the press and its
 * anchor, and FixedUpdate turns the drag into movement. IsMouseDown and _lastMousePosition carry
 * the result from one to the other.
 */
#include "game/player/player_control_omnidirectional.h"

#include "framework/extension/rigidbody_extension.h"
#include "game/player/forklift.h"
#include "game/player/player_move.h"
#include "game/player/player_render.h"
#include "platform/engine/input.h"

using Engine::Input;
using Engine::Vector3;

void PlayerControlOmnidirectional::InitComponent() {
    PlayerControl::InitComponent();
    IsMouseDown = false;
}

void PlayerControlOmnidirectional::Update() {
    // A release missed while input was off must not leave the vehicle driving on its own.
    if (!Input::GetMouseButton(0)) IsMouseDown = false;
    if (!InputAllowed()) return;
    if (Input::GetMouseButtonDown(0)) {
        IsMouseDown = true;
        _lastMousePosition = Input::MousePosition();
    }
    if (Input::GetMouseButtonUp(0)) IsMouseDown = false;
}

void PlayerControlOmnidirectional::FixedUpdate() {
    if (InputAllowed()) UpdateImpl(DeltaTime());
}

void PlayerControlOmnidirectional::UpdateImpl(float deltaTime) {
    if (Render && Render->Forklift) Render->Forklift->ActiveWheel = IsMouseDown;
    if (!IsMouseDown) {
        // The vehicle is moved by its transform, so momentum left in the body would keep pushing
        // it after release.
        if (Rigidbody) Veko::Extension::RigidbodyExtension::ClearMomentum(Rigidbody);
        return;
    }
    const Vector3 pointer = Input::MousePosition();
    const Vector3 delta(pointer.X - _lastMousePosition.X, pointer.Y - _lastMousePosition.Y, 0.0f);
    // With a distance of 100, an anchor at 0 and the pointer at 300, the anchor moves to 200; the
    // direction below still uses the delta measured before that.
    if (delta.Magnitude() > _checkDistance) _lastMousePosition = pointer - delta.Normalized() * _checkDistance;
    const Vector3 direction = Vector3(delta.X, 0.0f, delta.Y).Normalized();
    // With the pointer on the anchor there is no heading, so position and facing stay as they are.
    if (direction == Vector3::Zero()) return;
    Move->MoveDirection(direction, Move->RunSpeed * deltaTime);
}
