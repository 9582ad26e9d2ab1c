/*
 * Finds which graphics of the canvas on the same object lie under a pointer. Raycast gives up
 * early on a disabled canvas or a pointer outside the camera's view, then collects the graphics
 * that pass the rectangle and filter tests, orders them by depth and appends a result for each
 * that faces the right way and is not behind the ray. The priority and root methods supply keys
 * that EventSystem::RaycastComparer uses to order hits from different raycasters.
 */
#include "platform/ui/graphic_raycaster.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform_utility.h"

namespace Engine {

Canvas* GraphicRaycaster::CanvasPtr() const { return GetComponent<Canvas>().Get(); }

const Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = CanvasPtr();
    return canvas != nullptr ? canvas->EventCamera() : nullptr;
}

int32_t GraphicRaycaster::SortOrderPriority() const {
    const Canvas* canvas = CanvasPtr();
    if (canvas != nullptr && canvas->RenderMode() == RenderMode::ScreenSpaceOverlay) return canvas->SortingOrder();
    return BaseRaycaster::SortOrderPriority();
}

int32_t GraphicRaycaster::RenderOrderPriority() const {
    const Canvas* canvas = CanvasPtr();
    // A nested canvas answers with its root's order, so canvases under one root tie here and later
    // keys decide.
    if (canvas != nullptr && canvas->RenderMode() == RenderMode::ScreenSpaceOverlay) return canvas->RootCanvas()->RenderOrder();
    return BaseRaycaster::RenderOrderPriority();
}

Ref<BaseRaycaster> GraphicRaycaster::RootRaycaster() const {
    const Canvas* canvas = CanvasPtr();
    if (canvas != nullptr) {
        Ref<Canvas> root = canvas->RootCanvas();
        // Sharing the root's raycaster lets the event system compare depths between nested
        // canvases.
        if (Ref<GraphicRaycaster> r = root->GetComponent<GraphicRaycaster>()) return r;
    }
    return BaseRaycaster::RootRaycaster();
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    Canvas* canvas = CanvasPtr();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
    const Camera* camera = EventCamera();
    const Vector2 position = eventData.Position;
    if (camera != nullptr) {
        const Vector3 viewport = camera->ScreenToViewportPoint(Vector3(position.X, position.Y, 0));
        // The viewport runs from 0 to 1 across the camera's view. If the camera covers the left
        // half of a screen 1000 pixels wide, a pointer at x = 750 gives 1.5 and hits nothing.
        if (viewport.X < 0 || viewport.X > 1 || viewport.Y < 0 || viewport.Y > 1) return;
    }
    struct Hit {
        Engine::Graphic* Target;
        int32_t Depth;
    };
    std::vector<Hit> hits;
    for (const Ref<Graphic>& ref : canvas->DrawOrder()) {
        Graphic* g = ref.Get();
        // A depth of -1 means no draw order is assigned. These cheap tests come before the
        // rectangle test and the walk through the filters.
        if (g == nullptr || !g->IsActive() || !g->RaycastTarget() || g->Culled() || g->Depth() == -1) continue;
        Engine::RectTransform* rt = g->RectTransformPtr();
        if (rt == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rt, position, camera, g->RaycastPadding())) continue;
        // A graphic whose position is beyond the far plane is not hit.
        if (camera != nullptr && camera->WorldToScreenPoint(rt->Position()).Z > camera->FarClipPlane()) continue;
        if (g->Raycast(position, camera)) hits.push_back({g, g->Depth()});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.Depth > b.Depth; });
    const Ray ray = RectTransformUtility::ScreenPointToRay(camera, position);
    for (const Hit& hit : hits) {
        const Engine::Transform& t = hit.Target->Owner().TransformRef();
        const Vector3 forward = t.Forward();
        if (ignoreReversedGraphics_) {
            const Vector3 viewDir = camera != nullptr ? camera->Owner().TransformRef().Forward() : Vector3::Forward();
            // A graphic seen from the front has its forward axis pointing away from the viewer.
            // Turned half round, its forward is (0, 0, -1) against a view of (0, 0, 1), the
            // product is -1 and it is skipped, as is one seen edge on.
            if (Vector3::Dot(viewDir, forward) <= 0) continue;
        }
        float distance = 0;
        if (camera != nullptr && canvas->RenderMode() != RenderMode::ScreenSpaceOverlay) {
            const float facing = Vector3::Dot(forward, ray.Direction());
            // This is where the ray meets the graphic's plane: from z = -10 along (0, 0, 1) to a
            // plane at z = 0, it is 10. A ray parallel to the plane counts as 0, and a plane
            // behind the origin is skipped.
            distance = facing != 0 ? Vector3::Dot(forward, t.Position() - ray.Origin()) / facing : 0;
            if (distance < 0) continue;
        }
        RaycastResult r;
        r.SceneObject = Ref<Engine::SceneObject>(&hit.Target->Owner());
        r.Module = Ref<BaseRaycaster>(this);
        r.Distance = distance;
        r.ScreenPosition = position;
        // The size before the append goes on counting from earlier raycasters' hits, which gives
        // the comparer its last tie-break.
        r.Index = static_cast<float>(resultAppendList.size());
        r.Depth = hit.Depth;
        r.SortingLayer = canvas->SortingLayerID();
        r.SortingOrder = canvas->SortingOrder();
        r.WorldPosition = ray.Origin() + ray.Direction() * distance;
        // Forward points away from the viewer, so it is negated to make the normal face the front.
        r.WorldNormal = -forward;
        resultAppendList.push_back(r);
    }
}

}  // namespace Engine
