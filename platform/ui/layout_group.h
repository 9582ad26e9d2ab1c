#pragma once
// Base of the layout groups: places the active, non-ignored RectTransform children inside the
// group's rectangle less its padding, aligned by childAlignment. The group's own sizes (what it
// asks of its parent) are the totals its subclass computes.
#include <vector>

#include "platform/math/rect_offset.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_interfaces.h"

namespace Engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset Padding() const noexcept { return padding_; }
    void Padding(RectOffset value) noexcept { padding_ = value; }
    TextAnchor ChildAlignment() const noexcept { return childAlignment_; }
    void ChildAlignment(TextAnchor value) noexcept { childAlignment_ = value; }

    // Collects the children it lays out (subclasses call this first).
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }
    int32_t LayoutPriority() const override { return 0; }

    const std::vector<Engine::RectTransform*>& RectChildren() const noexcept { return rectChildren_; }

protected:
    LayoutGroup() = default;

    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // 0, 0.5 or 1 along the axis (from the left, or from the top).
    float GetAlignmentOnAxis(int axis) const;
    // Where content of that size starts along the axis so that it sits as childAlignment says.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places the child `pos` from the left (axis 0) or top (axis 1) edge, optionally sizing it.
    static void SetChildAlongAxis(Engine::RectTransform& rect, int axis, float pos);
    static void SetChildAlongAxis(Engine::RectTransform& rect, int axis, float pos, float size);
    static void SetChildAlongAxisWithScale(Engine::RectTransform& rect, int axis, float pos, float scaleFactor);
    static void SetChildAlongAxisWithScale(Engine::RectTransform& rect, int axis, float pos, float size, float scaleFactor);
    float RectSize(int axis) const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<Engine::RectTransform*> rectChildren_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace Engine
