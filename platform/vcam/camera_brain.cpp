/*
 * Runs one brain step: it updates the live virtual cameras in choosing order, takes the front of
 * that list as the active one and writes its pose to the owner's transform, mixed with a stored
 * start pose while a blend runs. The order is fixed before the updates, so a priority changed
 * during them counts from the next step.
 */
#include "platform/vcam/camera_brain.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"

namespace Engine {

void CameraBrain::LateUpdate() { ManualUpdate(ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void CameraBrain::ManualUpdate(float dt) {
    const std::vector<Ref<VirtualCamera>> live = VirtualCamera::AllLive();
    for (const Ref<VirtualCamera>& v : live)
        if (v) v->UpdateState(dt);  // a target's callback may have destroyed one meanwhile
    Ref<VirtualCamera> chosen = live.empty() ? Ref<VirtualCamera>() : live.front();
    Engine::Transform& self = Owner().TransformRef();
    Ref<Engine::Camera> camera = GetComponent<Engine::Camera>();
    if (chosen != active_) {
        Ref<VirtualCamera> previous = active_;
        // A blend needs a pose to start from: only when some camera was active before.
        blending_ = chosen && previous && blendTime_ > 0.0f;
        if (blending_) {
            blendElapsed_ = 0.0f;
            // The object still holds its current pose here, since the new one is written last. A
            // switch in mid-blend therefore starts from the mixed pose and does not jump.
            blendFromPosition_ = self.Position();
            blendFromRotation_ = self.Rotation();
            blendFromFov_ = camera ? camera->FieldOfView() : chosen->FieldOfView();
        }
        active_ = chosen;
        // active_ is already the new camera when the handlers run.
        CameraActivated.Invoke(chosen, previous);
    }
    if (!active_) {
        blending_ = false;
        return;
    }
    Vector3 position = active_->StatePosition();
    Quaternion rotation = active_->StateRotation();
    float fov = active_->FieldOfView();
    if (blending_) {
        blendElapsed_ += dt;
        // The last step uses the camera's pose unmixed. A blend time set to 0 in mid-blend also
        // ends here, before the division.
        if (blendElapsed_ >= blendTime_) {
            blending_ = false;
        } else {
            // With a blend time of 2 and 0.5 elapsed the ratio is 0.25 and s is about 0.16. The
            // end pose is read anew each step, so the blend tracks a moving camera.
            const float s = Mathf::SmoothStep(0.0f, 1.0f, blendElapsed_ / blendTime_);
            position = Vector3::Lerp(blendFromPosition_, position, s);
            rotation = Quaternion::Slerp(blendFromRotation_, rotation, s);
            fov = Mathf::Lerp(blendFromFov_, fov, s);
        }
    }
    self.Position(position);
    self.Rotation(rotation);
    if (camera) camera->FieldOfView(fov);
}
}  // namespace Engine
