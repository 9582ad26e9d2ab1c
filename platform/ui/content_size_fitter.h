#pragma once
// Sizes its own rectangle to what the layout elements on its object ask for (their minimum or
// preferred size), axis by axis; the anchors stay.
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_interfaces.h"

namespace Engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const noexcept { return fit_[0]; }
    void HorizontalFit(FitMode value) noexcept { fit_[0] = value; }
    FitMode VerticalFit() const noexcept { return fit_[1]; }
    void VerticalFit(FitMode value) noexcept { fit_[1] = value; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
