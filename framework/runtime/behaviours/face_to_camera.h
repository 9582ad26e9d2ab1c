#pragma once
// Turns its object towards a camera once per frame (the main camera unless one is set).
#include <cstdint>

#include "platform/engine/script_component.h"
#include "platform/render/camera.h"

namespace Veko::Behaviours {

enum class FaceToMode : int32_t { CameraForward = 1, SelfForward = 2 };

class FaceToCamera : public Engine::ScriptComponent {
public:
    // Taken from the main camera at the next update when absent.
    Engine::Ref<Engine::Camera> Camera;
    FaceToMode Mode = FaceToMode::CameraForward;

    void Update() override;
};

}  // namespace Veko::Behaviours
