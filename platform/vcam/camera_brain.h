#pragma once
// Sits on the rendering camera's object and makes it follow the active virtual camera: each
// LateUpdate (after the scripts' Update moved the targets, before the render phase draws) it
// updates every live virtual camera, picks the highest-priority one and copies its pose (and
// field of view, when the object has a Camera) onto its own object. With no live virtual camera
// the rendering camera stays where it is.
//
// A change of active camera cuts at once unless DefaultBlendTime is above 0; then the brain eases
// (smoothstep) from the pose it had at the switch to the new camera's pose over that many seconds.
#include "platform/engine/script_component.h"
#include "platform/lang/event.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/vcam/virtual_camera.h"

namespace Engine {
class CameraBrain : public ScriptComponent {
public:
    float DefaultBlendTime() const noexcept { return blendTime_; }
    void DefaultBlendTime(float value) noexcept { blendTime_ = value < 0.0f ? 0.0f : value; }
    // Unscaled time drives damping and blends.
    bool IgnoreTimeScale() const noexcept { return ignoreTimeScale_; }
    void IgnoreTimeScale(bool value) noexcept { ignoreTimeScale_ = value; }

    Ref<VirtualCamera> ActiveVirtualCamera() const { return active_; }
    bool IsBlending() const noexcept { return blending_; }

    // (new active camera, previous one or empty), raised when the active camera changes.
    Event<void(Ref<VirtualCamera>, Ref<VirtualCamera>)> CameraActivated;

    // Engine access: one brain step of dt seconds (LateUpdate calls it with the frame's delta).
    void ManualUpdate(float dt);

    void LateUpdate() override;

private:
    float blendTime_ = 0.0f;
    bool ignoreTimeScale_ = false;
    Ref<VirtualCamera> active_;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
    Vector3 blendFromPosition_;
    Quaternion blendFromRotation_ = Quaternion::Identity();
    float blendFromFov_ = 60.0f;
};
}  // namespace Engine
