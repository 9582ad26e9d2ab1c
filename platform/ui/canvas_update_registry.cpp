/*
 * Runs the whole UI update in a fixed sequence, from scaling the root canvases through layout to
 * rebuilding graphics. Elements and graphics put themselves in two queues held in one shared
 * State, and PerformUpdate empties each queue when its phase begins. Between the two phases Walk
 * goes down each root canvas, after layout has settled the rectangles and before the graphics that
 * depend on them rebuild. Callbacks may destroy objects at many points, so references are tested
 * again before each use.
 */
#include "platform/ui/canvas_update_registry.h"

#include <algorithm>

#include "platform/engine/host.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/detail/component_kinds.h"
#include "platform/ui/maskable_graphic.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform_layout.h"

namespace Engine {

namespace Detail {
void UiTypesRegistered();
}  // namespace Detail

namespace {

// Element is a bare interface pointer that can't tell whether its object still lives. Owner can,
// so it must be tested before each call through Element.
struct QueuedElement {
    ICanvasElement* Element;
    Ref<Component> Owner;
};

struct State {
    std::vector<QueuedElement> layoutQueue;
    std::vector<Ref<Graphic>> graphicQueue;
    bool rebuildingLayout = false;
    bool rebuildingGraphics = false;
    bool updating = false;
    int32_t frames = 0;
};

State& S() {
    static State state;
    return state;
}

Canvas* CanvasOn(const Engine::SceneObject& o) {
    for (int32_t i = 0; i < o.ComponentCount(); ++i) {
        auto* c = dynamic_cast<Canvas*>(o.GetComponentAtIndex(i).Get());
        if (c != nullptr && c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
}

// Walks a root canvas top-down after layout: syncs every rectangle, assigns each graphic its
// place in its canvas's draw order, and clips graphics under RectMask2Ds.
void Walk(Engine::Transform& t, Canvas* canvas, const Engine::RectTransform& rootRect, const Rect* clip) {
    Engine::SceneObject& o = t.Owner();
    // An inactive object ends the walk for its whole subtree.
    if (!o.ActiveInHierarchy()) return;
    // Must come before the mask and size checks below, which depend on this rectangle.
    if (t.IsRectTransform()) RectTransformLayout::SyncOne(static_cast<Engine::RectTransform&>(t));
    // A nested canvas takes over from here down: graphics on this object and below are numbered
    // from 0 in its own list.
    if (Canvas* own = CanvasOn(o)) {
        canvas = own;
        canvas->ClearDrawOrder();
    }
    // A copy that masks on this object may narrow for the children, while clip stays as it came in
    // for the object's own graphics.
    Rect clipHere;
    bool clipped = clip != nullptr;
    if (clip != nullptr) clipHere = *clip;
    // The components once, with what they are to the UI.
    std::vector<std::pair<Component*, uint32_t>> parts;
    for (int32_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.GetComponentAtIndex(i).Get();
        if (c == nullptr) continue;
        const uint32_t kinds = Detail::KindsOf(*c);
        if (kinds & (Detail::KindRectMask2D | Detail::KindGraphic)) parts.emplace_back(c, kinds);
    }
    for (const auto& [c, kinds] : parts) {
        if (!(kinds & Detail::KindRectMask2D)) continue;
        if (auto* mask = static_cast<RectMask2D*>(c); mask->IsActiveAndEnabled()) {
            // All masks under a root are measured against the same root rectangle, so they can be
            // intersected directly.
            const Rect r = mask->CanvasRect(rootRect);
            if (clipped) {
                const float xMin = std::max(clipHere.XMin(), r.XMin()), yMin = std::max(clipHere.YMin(), r.YMin());
                const float xMax = std::min(clipHere.XMax(), r.XMax()), yMax = std::min(clipHere.YMax(), r.YMax());
                // Masks that don't overlap give an empty rectangle, not a negative one: for 0..100
                // and 150..200, xMin is 150 and xMax 100, so the width becomes 0.
                clipHere = Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
            } else {
                clipHere = r;
                clipped = true;
            }
        }
    }
    for (const auto& [c, kinds] : parts) {
        if (!(kinds & Detail::KindGraphic)) continue;
        auto* g = static_cast<Graphic*>(c);
        if (!g->IsActiveAndEnabled()) continue;
        // Graphics marked dirty here can still join the graphic queue of this update, as it is
        // taken only after the walk.
        g->CheckRectDimensions();
        if (canvas != nullptr) {
            // Parents are numbered before their children and earlier siblings before later ones,
            // so later graphics lie on top.
            g->AssignDrawState(canvas->AppendDrawn(*g));
        }
        if (kinds & Detail::KindMaskableGraphic) {
            IClippable* clippable = static_cast<MaskableGraphic*>(g);
            // Masks clip their children, not the graphic they sit on.
            const Rect* own = clip;
            // Without a clip the call is still made, with false, so that a clip left from an
            // earlier update is lifted.
            clippable->SetClipRect(own ? *own : Rect(), own != nullptr);
            clippable->Cull(own ? *own : Rect(), own != nullptr);
        }
    }
    const Rect* childClip = clipped ? &clipHere : nullptr;
    // Loops over a copy of the child list, so a change to the list during the walk doesn't
    // invalidate the iteration.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(t.Children())) Walk(*child, canvas, rootRect, childClip);
}

}  // namespace

void CanvasUpdateRegistry::EnsureInstalled() {
    Detail::UiTypesRegistered();
    // The initializer of a local static runs once, so repeated calls don't add a second hook.
    static const bool installed = [] {
        // Before any camera draws: a camera hook added before the first canvas sees this frame's UI.
        Host::AddHook(HostPhase::PreRender, [] { PerformUpdate(); });
        return true;
    }();
    (void)installed;
}

void CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement& element, Component& owner) {
    EnsureInstalled();
    auto& q = S().layoutQueue;
    // An entry counts as a duplicate only while its owner lives. A new element may have been given
    // the address of a destroyed one, and its request must not be dropped.
    for (const auto& e : q)
        if (e.Element == &element && e.Owner) return;
    q.push_back({&element, Ref<Component>(&owner)});
}

void CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(Graphic& graphic) {
    EnsureInstalled();
    S().graphicQueue.emplace_back(&graphic);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return S().rebuildingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return S().rebuildingGraphics; }

void CanvasUpdateRegistry::PerformUpdate() {
    State& s = S();
    if (s.updating) return;  // a callback asked for an update while one runs
    s.updating = true;
    // Resets the flags on every way out, including an exception from a callback. Otherwise
    // updating would stay true and all later updates would return at once.
    struct Done {
        State& s;
        ~Done() { s.updating = s.rebuildingLayout = s.rebuildingGraphics = false; }
    } done{s};

    Graphic::AdvanceCrossFades();

    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& c : Canvas::ActiveCanvases())
        if (c && c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    // Stable, so canvases with equal sorting order keep the order in which they were enabled.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->SortingOrder() < b->SortingOrder(); });
    for (size_t i = 0; i < roots.size(); ++i) {
        Canvas& canvas = *roots[i];
        canvas.renderOrder_ = static_cast<int32_t>(i);
        // The scaler goes first because UpdateScreenRect divides the screen size by the scale it
        // sets.
        if (Ref<CanvasScaler> scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
            scaler->Handle();
        canvas.UpdateScreenRect();
        if (Engine::RectTransform* rt = canvas.RectTransformPtr()) RectTransformLayout::ForceUpdateRectTransforms(*rt);
    }

    s.rebuildingLayout = true;
    std::vector<QueuedElement> queued;
    // Taking the queue leaves an empty one behind: elements registered during layout wait for the
    // next update and don't disturb these loops.
    queued.swap(s.layoutQueue);
    // Each stage finishes for all elements before the next begins, and the layout roots are
    // rebuilt between Prelayout and Layout. The owner is tested each time, since an earlier
    // callback may have destroyed it.
    for (auto& e : queued)
        if (e.Owner) e.Element->Rebuild(CanvasUpdate::Prelayout);
    for (const Ref<Canvas>& root : roots)
        if (root)
            if (Engine::RectTransform* rt = root->RectTransformPtr()) LayoutRebuilder::RebuildLayoutRoots(*rt);
    for (auto& e : queued)
        if (e.Owner) e.Element->Rebuild(CanvasUpdate::Layout);
    for (auto& e : queued)
        if (e.Owner) e.Element->Rebuild(CanvasUpdate::PostLayout);
    for (auto& e : queued)
        if (e.Owner) e.Element->LayoutComplete();
    s.rebuildingLayout = false;

    for (const Ref<Canvas>& root : roots) {
        if (!root) continue;
        Engine::RectTransform* rt = root->RectTransformPtr();
        // The walk starts with no clip; a canvas without a RectTransform is not walked.
        if (rt != nullptr) Walk(*rt, root.Get(), *rt, nullptr);
    }

    s.rebuildingGraphics = true;
    std::vector<Ref<Graphic>> graphics;
    // Taken after the walk to include graphics it marked dirty. Those registered from here on wait
    // for the next update.
    graphics.swap(s.graphicQueue);
    for (const Ref<Graphic>& g : graphics)
        if (Graphic* p = g.Get()) p->Rebuild(CanvasUpdate::PreRender);
    for (const Ref<Graphic>& g : graphics)
        if (Graphic* p = g.Get()) p->Rebuild(CanvasUpdate::LatePreRender);
    for (const Ref<Graphic>& g : graphics)
        if (Graphic* p = g.Get()) p->GraphicUpdateComplete();
    s.rebuildingGraphics = false;

    // Counts updates, so forced ones within a frame count too; the compaction runs on every 256th.
    if (++s.frames % 256 == 0) RectTransformLayout::Compact();
    // updating is still true here, so a listener that calls ForceUpdateCanvases gets no second
    // update.
    Canvas::WillRenderCanvases().Invoke();
}

}  // namespace Engine
