#pragma once
// Offsets adapted to the screen's shape.
#include "platform/engine/ref.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"

namespace Veko::UI {

class ScreenAdapter {
public:
    ScreenAdapter() = default;
    // offset / orginalRate * (width / height); ArgumentException when orginalRate is 0.
    static Engine::Vector3 OffsetWithScreen(Engine::Vector3 offset, float orginalRate);
    // The world point of the viewport point offset; ArgumentNullException without a camera.
    static Engine::Vector3 OffsetWithViewport(Engine::Vector3 offset, const Engine::Ref<Engine::Camera>& UICamera);
};

}  // namespace Veko::UI
