/*
 * Blends the camera's projection matrix from one projection type to the other. Update turns a
 * request into a running blend, and LateUpdate advances it until the camera is switched for good.
 * During the blend the camera keeps its old type and only its matrix is overridden.
 */
#include "framework/runtime/behaviours/camera_projection_change.h"

#include <cmath>

#include "platform/engine/time.h"
#include "platform/math/mathf.h"
#include "platform/math/vector4.h"

namespace Veko::Behaviours {

void CameraProjectionChange::Awake() { Camera = GetComponent<Engine::Camera>(); }

void CameraProjectionChange::Update() {
    if (!_changing && ChangeProjection) {
        _currentT = 0.0f;
        _changing = true;
    }
    // A request made while a blend runs is dropped, not queued.
    if (_changing) ChangeProjection = false;
}

void CameraProjectionChange::LateUpdate() {
    if (!_changing || !Camera) return;
    const bool orthographic = Camera->Orthographic();
    // Has to be read before the resets below, which discard the blended matrix that the previous
    // frame left on the camera.
    const Engine::Matrix4x4 from = Camera->ProjectionMatrix();
    // The camera is flipped for a moment so that it builds the other projection's matrix from its
    // own settings, then flipped back.
    Camera->Orthographic(!orthographic);
    Camera->ResetProjectionMatrix();
    const Engine::Matrix4x4 to = Camera->ProjectionMatrix();
    Camera->Orthographic(orthographic);
    Camera->ResetProjectionMatrix();

    // With a change time of 0.5, a frame of 0.02 s adds 0.04, so a blend takes about 25 frames.
    _currentT += Engine::Time::DeltaTime() / ProjectionChangeTime;
    if (_currentT >= 1.0f) {
        _changing = false;
        Camera->Orthographic(!orthographic);
        Camera->ResetProjectionMatrix();
        return;
    }
    const float t = _currentT;
    // The easing depends on the direction: at t = 0.25 a blend out of orthographic uses 0.0625,
    // and one out of perspective uses 0.5.
    Camera->ProjectionMatrix(MatrixLerp(from, to, orthographic ? t * t : std::sqrt(t)));
}

Engine::Matrix4x4 CameraProjectionChange::MatrixLerp(const Engine::Matrix4x4& from, const Engine::Matrix4x4& to, float t) {
    t = Engine::Mathf::Clamp01(t);
    Engine::Matrix4x4 result;
    for (int row = 0; row < 4; ++row) result.SetRow(row, Engine::Vector4::Lerp(from.GetRow(row), to.GetRow(row), t));
    return result;
}

}  // namespace Veko::Behaviours
