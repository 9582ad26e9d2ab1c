#pragma once
// Lays its children out in one row or one column: each child gets its preferred size (between
// its minimum and preferred when space is short), and space beyond the preferred total goes to
// the flexible children. Across the row the children fill or align in the group.
#include "platform/ui/layout_group.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const noexcept { return spacing_; }
    void Spacing(float value) noexcept { spacing_ = value; }
    bool ChildForceExpandWidth() const noexcept { return forceExpand_[0]; }
    void ChildForceExpandWidth(bool value) noexcept { forceExpand_[0] = value; }
    bool ChildForceExpandHeight() const noexcept { return forceExpand_[1]; }
    void ChildForceExpandHeight(bool value) noexcept { forceExpand_[1] = value; }
    bool ChildControlWidth() const noexcept { return control_[0]; }
    void ChildControlWidth(bool value) noexcept { control_[0] = value; }
    bool ChildControlHeight() const noexcept { return control_[1]; }
    void ChildControlHeight(bool value) noexcept { control_[1] = value; }
    bool ChildScaleWidth() const noexcept { return scale_[0]; }
    void ChildScaleWidth(bool value) noexcept { scale_[0] = value; }
    bool ChildScaleHeight() const noexcept { return scale_[1]; }
    void ChildScaleHeight(bool value) noexcept { scale_[1] = value; }
    bool ReverseArrangement() const noexcept { return reverse_; }
    void ReverseArrangement(bool value) noexcept { reverse_ = value; }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(Engine::RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool scale_[2] = {false, false};
    bool reverse_ = false;
};

}  // namespace Engine
