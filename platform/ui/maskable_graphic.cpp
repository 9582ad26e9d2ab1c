/*
 * Works out how masks and clip rectangles above a graphic affect it. Cull and SetClipRect receive
 * a rectangle in root-canvas space; Cull compares it with RootCanvasRect, and SetClipRect stores
 * it. StencilDepth, Cull and SetClipRect report or keep no masking while `maskable_` is false.
 */
#include "platform/ui/maskable_graphic.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform_layout.h"

namespace Engine {

void MaskableGraphic::Maskable(bool value) {
    if (maskable_ == value) return;
    maskable_ = value;
    SetMaterialDirty();
}

int32_t MaskableGraphic::StencilDepth() const {
    if (!maskable_) return 0;
    int32_t depth = 0;
    // Starts at the parent, so a Mask on the graphic's own object does not count.
    for (const Engine::Transform* t = Owner().TransformRef().ParentPtr(); t != nullptr; t = t->ParentPtr()) {
        Ref<Mask> mask = t->Owner().GetComponent<Mask>();
        if (mask && mask->MaskEnabled()) ++depth;
    }
    return depth;
}

Rect MaskableGraphic::RootCanvasRect() const {
    Engine::RectTransform* rt = RectTransformPtr();
    if (rt == nullptr) return Rect();
    Ref<Engine::Canvas> canvas = Canvas();
    Engine::RectTransform* root = canvas ? canvas->RootCanvas()->RectTransformPtr() : nullptr;
    const auto corners = RectTransformLayout::GetWorldCorners(*rt);
    // The limits start inverted so that the first corner replaces them. A rotated graphic yields
    // the upright box around its corners.
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
    for (Vector3 c : corners) {
        if (root != nullptr) c = root->InverseTransformPoint(c);
        xMin = std::min(xMin, c.X), yMin = std::min(yMin, c.Y);
        xMax = std::max(xMax, c.X), yMax = std::max(yMax, c.Y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void MaskableGraphic::Cull(const Rect& clipRect, bool validRect) {
    // An invalid clip rectangle or a graphic that is not maskable gives false, which also brings a
    // culled graphic back.
    const bool cull = validRect && maskable_ && !clipRect.Overlaps(RootCanvasRect());
    if (cull == Culled()) return;
    SetCulled(cull);
    onCullStateChanged_.Invoke(cull);
    if (!cull) SetVerticesDirty();
}

void MaskableGraphic::SetClipRect(const Rect& value, bool validRect) {
    clipValid_ = validRect && maskable_;
    clipRect_ = clipValid_ ? value : Rect();
}

}  // namespace Engine
