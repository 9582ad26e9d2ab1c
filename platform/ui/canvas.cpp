/*
 * Decides which canvas governs a UI tree and fits a screen-space root to the screen or to its
 * camera. Getters for mode, order and scale climb to the root through RootCanvas and read its
 * fields directly, so a nested canvas's own values stay stored but unreported, sorting override
 * aside. OnEnable and OnDisable maintain one shared list of canvases, from which
 * CanvasUpdateRegistry picks its roots. For each root it calls UpdateScreenRect once the scale is
 * set, and its later walk refills the draw order through AppendDrawn.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/screen.h"
#include "platform/lang/exceptions.h"
#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_update_registry.h"
#include "platform/ui/detail/component_kinds.h"
#include "platform/ui/graphic.h"
#include "platform/ui/overlay_painter.h"
#include "platform/ui/rect_transform_layout.h"

namespace Engine {

namespace {
// The list is built on first use, so it exists however early a canvas is enabled. It holds Refs,
// and entries whose canvas has died are pruned when the list is read or a canvas is disabled.
std::vector<Ref<Canvas>>& Active() {
    static std::vector<Ref<Canvas>> active;
    return active;
}
}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

Engine::RenderMode Canvas::RenderMode() const {
    Ref<Canvas> root = RootCanvas();
    return root && root.Get() != this ? root->renderMode_ : renderMode_;
}

Ref<Engine::Camera> Canvas::WorldCamera() const { return worldCamera_; }
void Canvas::WorldCamera(Ref<Engine::Camera> value) { worldCamera_ = value; }

int32_t Canvas::SortingOrder() const {
    // The override is tested before the root lookup, so a nested canvas with it set keeps its own
    // order.
    if (overrideSorting_) return sortingOrder_;
    Ref<Canvas> root = RootCanvas();
    return root && root.Get() != this ? root->sortingOrder_ : sortingOrder_;
}

float Canvas::ScaleFactor() const {
    Ref<Canvas> root = RootCanvas();
    return root && root.Get() != this ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::ScaleFactor(float value) {
    // Written as !(value > 0) so that NaN is refused as well as zero and negatives.
    // UpdateScreenRect divides by this value and relies on it being positive and finite.
    if (!(value > 0.0f) || !std::isfinite(value)) throw ArgumentOutOfRangeException("value", "The scale factor must be above 0.");
    scaleFactor_ = value;
}

bool Canvas::IsRootCanvas() const { return RootCanvas().Get() == this; }

Ref<Canvas> Canvas::RootCanvas() const {
    // The search starts with this canvas even if it is disabled, so the result is never null.
    Canvas* root = const_cast<Canvas*>(this);
    // The loop doesn't stop at the first canvas found: each higher one overwrites root, so the
    // topmost wins.
    for (const Engine::Transform* t = Owner().TransformRef().ParentPtr(); t != nullptr; t = t->ParentPtr()) {
        const Engine::SceneObject& o = t->Owner();
        for (int32_t i = 0; i < o.ComponentCount(); ++i) {
            Component* c = o.GetComponentAtIndex(i).Get();
            // The kind bit proves the type, which is what makes the plain static_cast valid.
            if (c != nullptr && (Detail::KindsOf(*c) & Detail::KindCanvas) && static_cast<Canvas*>(c)->Enabled())
                root = static_cast<Canvas*>(c);
        }
    }
    return Ref<Canvas>(root);
}

Engine::Rect Canvas::PixelRect() const {
    if (RenderMode() == Engine::RenderMode::ScreenSpaceCamera) {
        if (const Engine::Camera* camera = worldCamera_.Get()) return camera->PixelRect();
    }
    // Also the answer in camera mode while no camera is set.
    return Engine::Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

const Engine::Camera* Canvas::EventCamera() const {
    Ref<Canvas> root = RootCanvas();
    const Canvas& r = root ? *root : *this;
    if (r.renderMode_ == Engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    if (r.renderMode_ == Engine::RenderMode::ScreenSpaceCamera) return r.worldCamera_.Get();
    // In the world, an assigned camera takes precedence and the main camera stands in for a
    // missing one. In camera mode above there is no such fallback, so the result can be null
    // there.
    if (const Engine::Camera* camera = r.worldCamera_.Get()) return camera;
    static Ref<Engine::Camera> main;
    main = Engine::Camera::Main();
    return main.Get();
}

void Canvas::UpdateScreenRect() {
    // World-space canvases keep the placement given to them, and nested ones are left alone.
    if (!IsRootCanvas() || renderMode_ == Engine::RenderMode::WorldSpace) return;
    Engine::RectTransform* rt = RectTransformPtr();
    if (rt == nullptr) return;
    const float scale = scaleFactor_;
    const Engine::Camera* camera = renderMode_ == Engine::RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    const Engine::Rect pixels = PixelRect();
    // With both anchors on the same point, the size delta below is the rectangle's full size. A
    // 1920 x 1080 screen at scale 2 gives 960 x 540 canvas units.
    rt->AnchorMin(Vector2::Zero());
    rt->AnchorMax(Vector2::Zero());
    rt->Pivot(Vector2(0.5f, 0.5f));
    rt->SizeDelta(Vector2(pixels.Width() / scale, pixels.Height() / scale));
    // Camera mode without a camera is placed as an overlay too.
    if (camera == nullptr) {
        // Overlay: one canvas unit is `scale` pixels and world space is screen pixels.
        rt->LocalScale(Vector3(scale, scale, scale));
        rt->Rotation(Quaternion::Identity());
        rt->Position(Vector3(pixels.Width() * 0.5f, pixels.Height() * 0.5f, 0.0f));
    } else {
        const Engine::Transform& ct = camera->Owner().TransformRef();
        const float distance = planeDistance_;
        // The height the camera sees at the plane: twice the orthographic size, or for perspective
        // twice the distance times the tangent of half the field of view.
        const float worldHeight = camera->Orthographic()
                                      ? 2.0f * camera->OrthographicSize()
                                      : 2.0f * distance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
        // Makes the rectangle's height times s equal worldHeight. With an orthographic size of 5,
        // 1000 pixels and scale 2, the rectangle is 500 units high and s is 10 * 2 / 1000 = 0.02,
        // which gives 10 world units. A zero pixel height would divide by zero, hence the 1.
        const float s = pixels.Height() > 0 ? worldHeight * scale / pixels.Height() : 1.0f;
        rt->LocalScale(Vector3(s, s, s));
        rt->Rotation(ct.Rotation());
        rt->Position(ct.Position() + ct.Forward() * distance);
    }
    RectTransformLayout::SyncOne(*rt);
}

int32_t Canvas::AppendDrawn(Graphic& graphic) {
    drawOrder_.emplace_back(&graphic);
    // The index of the entry just added, which the caller hands to the graphic as its place in the
    // order.
    return static_cast<int32_t>(drawOrder_.size()) - 1;
}

void Canvas::ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }

Event<void()>& Canvas::WillRenderCanvases() {
    static Event<void()> event;
    return event;
}

std::vector<Ref<Canvas>> Canvas::ActiveCanvases() {
    auto& list = Active();
    // Dead entries go first; the caller then gets a copy, so canvases may be enabled or disabled
    // while it iterates.
    std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
    return list;
}

void Canvas::OnEnable() {
    UIBehaviour::OnEnable();
    CanvasUpdateRegistry::EnsureInstalled();
    OverlayPainter::EnsureInstalled();
    auto& list = Active();
    // The search keeps a canvas from being listed twice, which would make the registry update it
    // twice.
    if (std::find(list.begin(), list.end(), Ref<Canvas>(this)) == list.end()) list.push_back(Ref<Canvas>(this));
}

void Canvas::OnDisable() {
    UIBehaviour::OnDisable();
    auto& list = Active();
    std::erase_if(list, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    drawOrder_.clear();
}

}  // namespace Engine
