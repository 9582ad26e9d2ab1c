/*
 * Measures and places a rectangle's subtree in two walks per axis. Calculate goes bottom-up and
 * asks the layout elements for their sizes, then Control goes top-down and lets the layout
 * controllers apply them. The horizontal pair is finished before the vertical one starts, so a
 * height may depend on the final width. Both walks take an object's elements and controllers from
 * the LayoutCache that the entry points hold on the stack while they run.
 */
#include "platform/ui/layout_rebuilder.h"

#include <vector>

#include "platform/engine/rect_transform.h"
#include "platform/ui/detail/layout_cache.h"
#include "platform/ui/rect_transform_layout.h"
#include "platform/ui/ui_interfaces.h"

namespace Engine {

namespace {

// Children first: a parent's sizes come from its children's.
void Calculate(Engine::RectTransform& rect, bool horizontal) {
    const Detail::LayoutComponents& parts = Detail::LayoutCache::Of(rect.Owner());
    // The walk stops at an object with neither elements nor a group, so what lies below it is not
    // measured from here.
    if (parts.Elements.empty() && !parts.HasGroup) return;
    // Iterates over a copy, so a layout call that changes the child list cannot invalidate the
    // loop.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(rect.Children())) {
        if (child->IsRectTransform()) Calculate(static_cast<Engine::RectTransform&>(*child), horizontal);
    }
    for (ILayoutElement* e : parts.Elements) {
        if (horizontal) e->CalculateLayoutInputHorizontal();
        else e->CalculateLayoutInputVertical();
    }
}

// Parents first: children are placed inside their parent's final rectangle. A rectangle
// without controllers ends the walk; controllers further down are roots of their own.
void Control(Engine::RectTransform& rect, bool horizontal) {
    const std::vector<ILayoutController*> controllers = Detail::LayoutCache::Of(rect.Owner()).Controllers;
    if (controllers.empty()) return;
    auto run = [&](ILayoutController* c) {
        if (horizontal) c->SetLayoutHorizontal();
        else c->SetLayoutVertical();
    };
    // Self controllers go first: they settle this rectangle's own size before the others place
    // children in it.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c) != nullptr) run(c);
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c) == nullptr) run(c);
    RectTransformLayout::SyncOne(rect);
    for (Engine::Transform* child : std::vector<Engine::Transform*>(rect.Children())) {
        if (child->IsRectTransform()) {
            RectTransformLayout::SyncOne(static_cast<Engine::RectTransform&>(*child));
            Control(static_cast<Engine::RectTransform&>(*child), horizontal);
        }
    }
}

void Collect(Engine::RectTransform& rect, bool reached, std::vector<Engine::RectTransform*>& roots) {
    if (!rect.Owner().ActiveInHierarchy()) return;
    const bool has = !Detail::LayoutCache::Of(rect.Owner()).Controllers.empty();
    if (has && !reached) roots.push_back(&rect);
    // `has` alone is handed down, because Control stops at the first rectangle without
    // controllers. With controllers on A and C but none on B in a chain A > B > C, both A and C
    // become roots.
    for (Engine::Transform* child : rect.Children()) {
        if (child->IsRectTransform()) Collect(static_cast<Engine::RectTransform&>(*child), has, roots);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform& layoutRoot) {
    Detail::LayoutCache cache;
    RectTransformLayout::ForceUpdateRectTransforms(layoutRoot);
    Calculate(layoutRoot, true);
    Control(layoutRoot, true);
    Calculate(layoutRoot, false);
    Control(layoutRoot, false);
    RectTransformLayout::ForceUpdateRectTransforms(layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(Engine::RectTransform&) {}

void LayoutRebuilder::RebuildLayoutRoots(Engine::RectTransform& root) {
    Detail::LayoutCache cache;
    std::vector<Engine::RectTransform*> roots;
    Collect(root, false, roots);
    // Collect lists a parent before its descendants, so an outer root is laid out before one
    // nested deeper.
    for (Engine::RectTransform* r : roots) {
        Calculate(*r, true);
        Control(*r, true);
        Calculate(*r, false);
        Control(*r, false);
    }
}

}  // namespace Engine
