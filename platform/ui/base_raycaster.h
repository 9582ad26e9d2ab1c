#pragma once
// Something that finds what a pointer is over (the GraphicRaycaster for canvases). Enabled
// raycasters are known to the event system, which asks each and sorts the hits.
#include <climits>
#include <vector>

#include "platform/ui/event_data.h"
#include "platform/ui/ui_behaviour.h"

namespace Engine {

class BaseRaycaster : public UIBehaviour {
public:
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual const Camera* EventCamera() const = 0;
    // Higher first when hits of two raycasters are sorted.
    virtual int32_t SortOrderPriority() const { return INT_MIN; }
    virtual int32_t RenderOrderPriority() const { return INT_MIN; }
    // The raycaster of the root canvas this one sits under (itself when none above).
    virtual Ref<BaseRaycaster> RootRaycaster() const { return Ref<BaseRaycaster>(const_cast<BaseRaycaster*>(this)); }

    // Enabled raycasters in order of enabling.
    static std::vector<Ref<BaseRaycaster>> AllRaycasters();

    void OnEnable() override;
    void OnDisable() override;

protected:
    BaseRaycaster() = default;
};

}  // namespace Engine
