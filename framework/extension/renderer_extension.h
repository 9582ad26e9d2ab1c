#pragma once
// Renderer helpers (the extension library's own; the tween library's class of the same short
// name is unrelated): visibility from a camera and bounding boxes. The renderer must be live.
#include "platform/math/bounds.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Veko::Extension::RendererExtension {

// Whether the renderer's world box lies inside or crosses the camera's view frustum.
bool IsVisible(const Engine::Ref<Engine::Renderer>& renderer, const Engine::Ref<Engine::Camera>& camera);
// Without children: the renderer's world box. With children: a box from the renderer's world
// position grown by the world box of every renderer of its object and its active descendants.
Engine::Bounds GetBounds(const Engine::Ref<Engine::Renderer>& renderer, bool includeChildren = true);

}  // namespace Veko::Extension::RendererExtension
