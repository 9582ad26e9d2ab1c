#pragma once
// Moves and turns its object after a target, per axis, in the frame, late-frame or physics step.
#include <cstdint>

#include "platform/engine/script_component.h"
#include "platform/engine/transform.h"
#include "platform/math/vector3.h"

namespace Veko::Behaviours {

class CameraFollow : public Engine::ScriptComponent {
public:
    enum class UpdateType : int32_t { Frame = 0, LateFrame = 1, PhysicsStep = 2 };
    enum class InterpolationType : int32_t { Lerp = 0, MoveTowards = 1 };
    enum class RotateType : int32_t { Normal = 0, LookAtTarget = 1, KeepTargetForward = 2 };

    Engine::Ref<Engine::Transform> Target;
    UpdateType UpdateMode = UpdateType::PhysicsStep;

    // Offset added to the target's world position.
    Engine::Vector3 Position = Engine::Vector3::Zero();
    InterpolationType MoveInterpolationMode = InterpolationType::Lerp;
    bool EnablePosX = true;
    bool EnablePosY = true;
    bool EnablePosZ = true;
    float MoveSpeed = 0.0f;

    // Euler angles added to the goal rotation.
    Engine::Vector3 Rotation = Engine::Vector3::Zero();
    RotateType RotateMode = RotateType::Normal;
    InterpolationType RotateInterpolationMode = InterpolationType::Lerp;
    bool EnableRotX = true;
    bool EnableRotY = true;
    bool EnableRotZ = true;
    float RotateSpeed = 0.0f;

    // One follow step; nothing without a target.
    virtual void UpdateInternal(float deltaTime);
    // An editor calls this after changing a field: one whole step (delta time 1) when a target is set.
    void OnValidate();

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
};

}  // namespace Veko::Behaviours
