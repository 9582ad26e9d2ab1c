/*
 * Answers two questions about a renderer's world box: whether a camera sees it, and how far it
 * reaches, alone or merged with its children's boxes.
 */
#include "framework/extension/renderer_extension.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Veko::Extension::RendererExtension {

bool IsVisible(const Engine::Ref<Engine::Renderer>& renderer, const Engine::Ref<Engine::Camera>& camera) {
    const Engine::Bounds bounds = renderer->Bounds();
    return camera->IsVisible(bounds);
}

Engine::Bounds GetBounds(const Engine::Ref<Engine::Renderer>& renderer, bool includeChildren) {
    const Engine::Renderer& r = *renderer;
    if (!includeChildren) return r.Bounds();
    const Engine::Ref<Engine::SceneObject> owner = r.SceneObject();
    // Starts as a zero-size box, so the result contains the object's position even where no
    // renderer's box covers it.
    Engine::Bounds box(owner->Transform()->Position(), Engine::Vector3::Zero());
    for (const Engine::Ref<Engine::Renderer>& each : owner->GetComponentsInChildren<Engine::Renderer>())
        if (each) box.Encapsulate(each->Bounds());
    return box;
}

}  // namespace Veko::Extension::RendererExtension
