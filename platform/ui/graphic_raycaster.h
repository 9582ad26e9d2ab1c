#pragma once
// Finds the graphics of the canvas on its object under a pointer: raycast targets that are
// active, drawn, not culled, contain the point (less their raycast padding) and that the
// raycast filters above them accept (masks, canvas groups). Hits come topmost first: the graphic
// drawn last (highest depth) leads.
#include "platform/ui/base_raycaster.h"

namespace Engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    // Skips graphics turned away from the viewer.
    bool IgnoreReversedGraphics() const noexcept { return ignoreReversedGraphics_; }
    void IgnoreReversedGraphics(bool value) noexcept { ignoreReversedGraphics_ = value; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    const Camera* EventCamera() const override;
    int32_t SortOrderPriority() const override;
    int32_t RenderOrderPriority() const override;
    Ref<BaseRaycaster> RootRaycaster() const override;

private:
    Canvas* CanvasPtr() const;
    bool ignoreReversedGraphics_ = true;
};

}  // namespace Engine
