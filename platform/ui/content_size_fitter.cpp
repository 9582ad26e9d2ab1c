/*
 * Resizes the rectangle along one axis to its minimum or preferred size.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform_layout.h"

namespace Engine {

void ContentSizeFitter::Fit(int axis) {
    Engine::RectTransform* rt = RectTransformPtr();
    // An unconstrained axis keeps its size.
    if (rt == nullptr || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    // The cast relies on axis 0 being horizontal and 1 vertical.
    RectTransformLayout::SetSizeWithCurrentAnchors(*rt, static_cast<RectTransformAxis>(axis), size);
}

}  // namespace Engine
