/*
 * Measures and places children along one axis at a time, for rows and columns alike. CalcAlongAxis
 * combines the sizes from GetChildSizes into the group's minimum, preferred and flexible totals.
 * SetChildrenAlongAxis later reads those totals back to share out the real size, so the measuring
 * of an axis must come before its placement. Both handle the children's scale in the same way,
 * which keeps the totals in step with the positions.
 */
#include "platform/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "platform/math/mathf.h"
#include "platform/ui/layout_utility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(Engine::RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    // A child whose size is not controlled counts with its current size as both minimum and
    // preferred, so its share does not shrink when space is short.
    if (!control_[axis]) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives the child a weight of at least 1 but keeps a larger one. It also
    // applies to uncontrolled children: their cell grows and they are aligned inside it.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // Across the row each child needs the whole size; along it the sizes add up.
    const bool across = isVertical != (axis == 1);
    for (Engine::RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        // The flexible weight is scaled too, because placement multiplies the finished child size,
        // flexible share included, by the scale.
        if (scale_[axis]) {
            const float s = child->LocalScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, and the last one is taken off here. Three children
    // of 50 with spacing 10 and padding 20 give 20 + 180 - 10 = 190; an empty group keeps just its
    // padding.
    if (!across && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A preferred total below the minimum would turn the interpolation range in
    // SetChildrenAlongAxis negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = RectSize(axis);
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    const int count = static_cast<int>(rectChildren_.size());
    auto childAt = [&](int i) { return rectChildren_[static_cast<size_t>(reverse_ ? count - 1 - i : i)]; };
    if (across) {
        const float inner = size - static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
        for (int i = 0; i < count; ++i) {
            Engine::RectTransform& child = *childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, min, preferred, flexible);
            const float scale = scale_[axis] ? child.LocalScale()[axis] : 1.0f;
            // A flexible child may fill the inner size, any other stops at its preferred size.
            // With inner 80, minimum 20 and preferred 50, the result is 80 or 50.
            const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (control_[axis]) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                const float offsetInCell = (required - child.SizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.Left : padding_.Top);
    float flexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nobody to take the surplus, the row moves as one block by the group's alignment.
        // The padding is taken off because GetStartOffset is given sizes without padding, as in
        // the branch above.
        if (GetTotalFlexibleSize(axis) == 0) {
            const float paddingAlong = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - paddingAlong);
        } else if (GetTotalFlexibleSize(axis) > 0) {
            // Surplus per unit of weight: 60 spare over a total weight of 3 is 20, so a child with
            // weight 2 grows by 40.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0;
    // How far the children get from minimum to preferred when space is short: totals of 100 and
    // 200 in a size of 150 give 0.5, so each child lands halfway between its own two sizes. Equal
    // totals skip the division by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minToPreferred = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < count; ++i) {
        Engine::RectTransform& child = *childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        const float scale = scale_[axis] ? child.LocalScale()[axis] : 1.0f;
        const float childSize = Mathf::Lerp(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            // An uncontrolled child keeps its size, and the alignment decides where it sits in its
            // share of the row.
            const float offsetInCell = (childSize - child.SizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // The next child starts after the scaled size, while the size handed to a controlled child
        // is the unscaled one.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace Engine
