/*
 * Gathers the children a layout group arranges and gives its subclasses the arithmetic to place
 * them. CalculateLayoutInputHorizontal must run first, as it fills the child list; the subclass
 * then stores its totals per axis, asks GetStartOffset where the content begins and positions
 * children through the SetChild methods. Axis 0 is horizontal and axis 1 vertical throughout.
 */
#include "platform/ui/layout_group.h"

#include "platform/ui/detail/component_kinds.h"
#include "platform/ui/rect_transform_layout.h"

namespace Engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the null check, so no pointers from an earlier pass remain when there is no
    // rectangle.
    rectChildren_.clear();
    Engine::RectTransform* self = RectTransformPtr();
    if (self == nullptr) return;
    for (Engine::Transform* child : self->Children()) {
        if (!child->IsRectTransform() || !child->Owner().ActiveInHierarchy()) continue;
        bool ignored = false;
        const Engine::SceneObject& o = child->Owner();
        for (int32_t i = 0; i < o.ComponentCount() && !ignored; ++i) {
            Component* c = o.GetComponentAtIndex(i).Get();
            // The kind flag filters components before the casts; ignorer is used unchecked below,
            // so the flag must be set only on components that implement ILayoutIgnorer.
            if (c == nullptr || !(Detail::KindsOf(*c) & Detail::KindLayoutIgnorer)) continue;
            auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c);
            auto* b = dynamic_cast<Behaviour*>(c);
            // A disabled ignorer has no say, and one that isn't a Behaviour counts as enabled. The
            // first that says yes ends the loop.
            ignored = (b == nullptr || b->Enabled()) && ignorer->IgnoreLayout();
        }
        if (!ignored) rectChildren_.push_back(static_cast<Engine::RectTransform*>(child));
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFractionFromTop(childAlignment_);
}

float LayoutGroup::RectSize(int axis) const {
    const Engine::RectTransform* self = RectTransformPtr();
    return self == nullptr ? 0.0f : self->Rect().Size()[axis];
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float surplus = RectSize(axis) - required;
    // With width 200, padding of 10 on each side and content of 100, the surplus is 80: the start
    // is 10 at left, 50 centred and 90 at right. Content that is too large makes the surplus
    // negative.
    return static_cast<float>(axis == 0 ? padding_.Left : padding_.Top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Engine::RectTransform& rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(Engine::RectTransform& rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(Engine::RectTransform& rect, int axis, float pos, float scaleFactor) {
    // Keeps the child's current size delta as its size. The fourth number is a scale here, but a
    // size in SetChildAlongAxis.
    SetChildAlongAxisWithScale(rect, axis, pos, rect.SizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(Engine::RectTransform& rect, int axis, float pos, float size,
                                             float scaleFactor) {
    // Children hang from the group's top-left corner.
    RectTransformLayout::SetInsetAndSizeFromParentEdge(rect, axis == 0 ? RectTransformEdge::Left : RectTransformEdge::Top, pos, size,
                                                       scaleFactor);
}

}  // namespace Engine
