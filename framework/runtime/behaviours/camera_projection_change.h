#pragma once
// Blends its camera between perspective and orthographic projection over ProjectionChangeTime
// seconds when ChangeProjection is set; each frame blends onwards from the previous frame's matrix.
#include "platform/engine/script_component.h"
#include "platform/math/matrix4x4.h"
#include "platform/render/camera.h"

namespace Veko::Behaviours {

class CameraProjectionChange : public Engine::ScriptComponent {
public:
    // The object's camera, taken at creation.
    Engine::Ref<Engine::Camera> Camera;
    float ProjectionChangeTime = 0.5f;
    // Set to start a blend; cleared while one runs.
    bool ChangeProjection = false;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Each row interpolated linearly, t clamped to 0..1.
    static Engine::Matrix4x4 MatrixLerp(const Engine::Matrix4x4& from, const Engine::Matrix4x4& to, float t);

private:
    bool _changing = false;
    float _currentT = 0.0f;
};

}  // namespace Veko::Behaviours
