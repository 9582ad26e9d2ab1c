/*
 * Turns property changes into dirty flags and a single queued rebuild, which the canvas update
 * later carries out by calling Rebuild. Geometry is populated, passed through the mesh modifiers
 * and stored as the mesh. Cross fades run apart from this: StartFade enters the graphic in a
 * shared list and AdvanceCrossFades moves its renderer colour, so no vertices are rebuilt. Raycast
 * asks the filters from the object upward.
 */
#include "platform/ui/graphic.h"

#include <algorithm>

#include "platform/engine/time.h"
#include "platform/math/mathf.h"
#include "platform/render/material.h"
#include "platform/render/texture2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_update_registry.h"
#include "platform/ui/detail/component_kinds.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform_utility.h"

namespace Engine {

namespace {
std::vector<Ref<Graphic>>& Fading() {
    static std::vector<Ref<Graphic>> fading;
    return fading;
}
}  // namespace

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::Color(Engine::Color value) {
    // The colour is part of the vertices, so an equal value is dropped early to spare a mesh
    // rebuild.
    if (color_.Equals(value)) return;
    color_ = value;
    SetVerticesDirty();
}

void Graphic::Material(Ref<Engine::Material> value) {
    if (material_ == value) return;
    material_ = value;
    SetMaterialDirty();
}

Ref<Texture2D> Graphic::MainTexture() const { return Ref<Texture2D>(); }

Ref<Engine::Canvas> Graphic::Canvas() const {
    for (const Engine::Transform* t = &Owner().TransformRef(); t != nullptr; t = t->ParentPtr()) {
        const Engine::SceneObject& o = t->Owner();
        for (int32_t i = 0; i < o.ComponentCount(); ++i) {
            Component* c = o.GetComponentAtIndex(i).Get();
            // The kind bits are what make the static_cast below valid. A disabled canvas is passed
            // over and the search goes on upward.
            if (c == nullptr || !(Detail::KindsOf(*c) & Detail::KindCanvas)) continue;
            auto* canvas = static_cast<Engine::Canvas*>(c);
            if (canvas->IsActiveAndEnabled()) return Ref<Engine::Canvas>(canvas);
        }
    }
    return Ref<Engine::Canvas>();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (Engine::RectTransform* rt = RectTransformPtr()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Graphic::SetVerticesDirty() {
    // The flag is set even while the graphic is inactive and cannot queue; OnEnable marks
    // everything again and queues it then.
    vertsDirty_ = true;
    QueueRebuild();
    // A snapshot: a callback may register another.
    auto callbacks = dirtyVerticesCallbacks_;
    for (auto& callback : callbacks)
        if (callback) callback();
}

void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    QueueRebuild();
}

void Graphic::QueueRebuild() {
    // One registration covers all changes until the next Rebuild, however many setters run before
    // it.
    if (queued_ || !IsActive()) return;
    queued_ = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(*this);
}

void Graphic::Rebuild(CanvasUpdate update) {
    // Other stages leave the flags and the queue mark alone. When only the material is dirty, the
    // mesh is kept.
    if (update == CanvasUpdate::PreRender) {
        queued_ = false;
        if (vertsDirty_) {
            UpdateGeometry();
            vertsDirty_ = false;
        }
        if (materialDirty_) {
            UpdateMaterial();
            materialDirty_ = false;
        }
    }
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = color_;
    // Corners run bottom left, top left, top right, bottom right. A rectangle from (0, 0) to (100,
    // 50) gives (0, 0), (0, 50), (100, 50), (100, 0), and the two triangles share the diagonal
    // from corner 0 to corner 2.
    vh.AddVert(Vector3(r.XMin(), r.YMin(), 0), c, Vector4(0, 0, 0, 0));
    vh.AddVert(Vector3(r.XMin(), r.YMax(), 0), c, Vector4(0, 1, 0, 0));
    vh.AddVert(Vector3(r.XMax(), r.YMax(), 0), c, Vector4(1, 1, 0, 0));
    vh.AddVert(Vector3(r.XMax(), r.YMin(), 0), c, Vector4(1, 0, 0, 0));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::UpdateGeometry() {
    VertexHelper vh;
    const Engine::RectTransform* rt = RectTransformPtr();
    // A negative width or height skips the fill, but the modifiers still run. A size of zero is
    // still filled.
    if (rt == nullptr || (rt->Rect().Width() >= 0 && rt->Rect().Height() >= 0)) OnPopulateMesh(vh);
    // Every modifier is asked (an inactive one decides itself what that means), in component order.
    std::vector<Ref<IMeshModifier>> modifiers = GetComponents<IMeshModifier>();
    for (const Ref<IMeshModifier>& m : modifiers)
        if (IMeshModifier* p = m.Get()) p->ModifyMesh(vh);
    vh.FillMesh(mesh_);
}

// One refusal from a filter on this object or an ancestor is enough to reject the point; without
// any refusal it is a hit.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    if (!IsActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const Engine::Transform* t = &Owner().TransformRef(); t != nullptr; t = t->ParentPtr()) {
        const Engine::SceneObject& o = t->Owner();
        bool stopHere = false;
        for (int32_t i = 0; i < o.ComponentCount(); ++i) {
            Component* c = o.GetComponentAtIndex(i).Get();
            // A canvas with its own sorting ends the walk, but only after the other components on
            // its object have been asked.
            if (auto* canvas = dynamic_cast<Engine::Canvas*>(c); canvas != nullptr && canvas->OverrideSorting() &&
                                                                 canvas->IsActiveAndEnabled())
                stopHere = true;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (filter == nullptr) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->IsActiveAndEnabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                // Once a group ignores its parents, later groups are skipped while other kinds of
                // filter are still asked. The group that sets the flag still has its own say.
                if (ignoreParentGroups) continue;
                if (group->IgnoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stopHere) break;
    }
    return true;
}

void Graphic::CrossFadeColor(Engine::Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    StartFade(targetColor, duration, ignoreTimeScale, useAlpha, useRGB);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Engine::Color target = rendererColor_;
    target.A = alpha;
    StartFade(target, duration, ignoreTimeScale, true, false);
}

void Graphic::StartFade(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Channels not asked for keep their present tint: from (1, 1, 1, 1) towards (0, 0, 0, 0.5)
    // with alpha only, the goal is (1, 1, 1, 0.5).
    Engine::Color to = rendererColor_;
    if (useRGB) to.R = target.R, to.G = target.G, to.B = target.B;
    if (useAlpha) to.A = target.A;
    fading_ = false;
    // Such a fade takes effect at once. This also keeps a zero duration away from the division in
    // AdvanceCrossFades.
    if (duration <= 0.0f || to.Equals(rendererColor_)) {
        rendererColor_ = to;
        return;
    }
    // The fade starts at the tint reached so far, so replacing a running fade causes no jump.
    fade_ = Fade{rendererColor_, to, duration, 0.0f, ignoreTimeScale, useRGB, useAlpha};
    fading_ = true;
    Fading().push_back(Ref<Graphic>(this));
}

void Graphic::AdvanceCrossFades() {
    auto& list = Fading();
    // A snapshot: finishing one fade may start another.
    std::vector<Ref<Graphic>> now;
    now.swap(list);
    for (Ref<Graphic>& ref : now) {
        Graphic* g = ref.Get();
        // Graphics that are gone, or whose fade was ended by an immediate change, drop out here
        // because they are not put back.
        if (g == nullptr || !g->fading_) continue;
        Fade& f = g->fade_;
        f.Elapsed += f.IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // With a duration of 0.5 and 0.125 elapsed, t is 0.25 and the tint is a quarter of the
        // way. Clamping makes a late step land exactly on the target.
        const float t = Mathf::Clamp01(f.Elapsed / f.Duration);
        g->rendererColor_ = Engine::Color::Lerp(f.From, f.To, t);
        if (t >= 1.0f) g->fading_ = false;
        else if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
    }
}

Rect Graphic::GetPixelAdjustedRect() const {
    const Engine::RectTransform* rt = RectTransformPtr();
    if (rt == nullptr) return Rect();
    const Rect r = rt->Rect();
    Ref<Engine::Canvas> canvas = Canvas();
    if (!canvas || canvas->RenderMode() == Engine::RenderMode::WorldSpace || canvas->ScaleFactor() == 0.0f ||
        !canvas->PixelPerfect())
        return r;
    // The corners are snapped one by one, so the size may change as well as the position.
    const Vector2 min = PixelAdjustPoint(r.Min());
    const Vector2 max = PixelAdjustPoint(r.Max());
    return Rect::MinMaxRect(min.X, min.Y, max.X, max.Y);
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
    Ref<Engine::Canvas> canvas = Canvas();
    // The same conditions are tested again because this method can be called on its own.
    if (!canvas || canvas->RenderMode() == Engine::RenderMode::WorldSpace || canvas->ScaleFactor() == 0.0f ||
        !canvas->PixelPerfect())
        return point;
    return RectTransformUtility::PixelAdjustPoint(point, Owner().TransformRef(), canvas->ScaleFactor());
}

void Graphic::OnEnable() {
    UIBehaviour::OnEnable();
    // Clearing the mark lets SetAllDirty register the graphic again, even if an earlier
    // registration never reached Rebuild.
    queued_ = false;
    SetAllDirty();
}

void Graphic::OnDisable() {
    UIBehaviour::OnDisable();
    // A depth of -1 makes GraphicRaycaster pass over the graphic until a draw order is assigned
    // again.
    depth_ = -1;
    SetLayoutDirty();
}

void Graphic::OnDestroy() { UIBehaviour::OnDestroy(); }

void Graphic::OnRectTransformDimensionsChange() {
    UIBehaviour::OnRectTransformDimensionsChange();
    // The vertices are built from the rectangle, so they are stale once it changes.
    SetVerticesDirty();
}

void Graphic::CheckRectDimensions() {
    const Engine::RectTransform* rt = RectTransformPtr();
    if (rt == nullptr) return;
    const Vector2 size = rt->Rect().Size(), pivot = rt->Pivot();
    if (size.Equals(lastSize_) && pivot.Equals(lastPivot_)) return;
    // The last size starts at -1, so the first check only records the size and pivot and raises
    // nothing.
    const bool first = lastSize_.X < 0;
    lastSize_ = size;
    lastPivot_ = pivot;
    if (!first) OnRectTransformDimensionsChange();
}

void Graphic::OnCanvasGroupChanged() { UIBehaviour::OnCanvasGroupChanged(); }

}  // namespace Engine
