/*
 * Rotates the object so that its forward axis points away from the camera, either parallel to the
 * view direction or along the line from the camera to the object. The camera's up axis serves as
 * the up hint, so the object rolls with the camera.
 */
#include "framework/runtime/behaviours/face_to_camera.h"

#include "platform/engine/transform.h"
#include "platform/math/quaternion.h"

namespace Veko::Behaviours {

void FaceToCamera::Update() {
    // The camera found here is kept in the field, so a later change of main camera goes unnoticed
    // while the reference holds.
    if (!Camera) Camera = Engine::Camera::Main();
    if (!Camera) return;
    const Engine::Transform& view = *Camera->Transform();
    Engine::Vector3 direction = Engine::Vector3::Forward();
    switch (Mode) {
        case FaceToMode::CameraForward: direction = view.Forward(); break;
        // Here the angle depends on where the object stands, whereas CameraForward gives the same
        // rotation to all objects facing one camera.
        case FaceToMode::SelfForward: direction = Transform()->Position() - view.Position(); break;
    }
    Transform()->Rotation(Engine::Quaternion::LookRotation(direction, view.Up()));
}

}  // namespace Veko::Behaviours
