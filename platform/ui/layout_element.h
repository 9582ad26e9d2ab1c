/*
 * Plain storage behind the layout interfaces: setters write fields and the layout code reads them
 * back, with no clamping or computing. A setter doesn't ask for a new layout pass by itself, so a
 * change counts when the sizes are next read.
 */
#pragma once
// Overrides the sizes an element asks of its layout group. A negative value (the default -1)
// leaves that size to the other elements on the object.
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_interfaces.h"

namespace Engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    // While this is true and the component is enabled, LayoutGroup leaves the object out of the
    // children it collects.
    bool IgnoreLayout() const override { return ignoreLayout_; }
    void IgnoreLayout(bool value) { ignoreLayout_ = value; }

    // Nothing to calculate, since the sizes are set directly.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return minWidth_; }
    void MinWidth(float value) { minWidth_ = value; }
    float MinHeight() const override { return minHeight_; }
    void MinHeight(float value) { minHeight_ = value; }
    float PreferredWidth() const override { return preferredWidth_; }
    void PreferredWidth(float value) { preferredWidth_ = value; }
    float PreferredHeight() const override { return preferredHeight_; }
    void PreferredHeight(float value) { preferredHeight_ = value; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    void FlexibleWidth(float value) { flexibleWidth_ = value; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    void FlexibleHeight(float value) { flexibleHeight_ = value; }
    int32_t LayoutPriority() const override { return layoutPriority_; }
    void LayoutPriority(int32_t value) { layoutPriority_ = value; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // One above the 0 that Image and LayoutGroup report.
    int32_t layoutPriority_ = 1;
};

}  // namespace Engine
