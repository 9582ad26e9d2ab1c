#pragma once
// Limits the maskable graphics below to the shape of the graphic on its own object, and pointer
// raycasts to its rectangle. ShowMaskGraphic false draws the shape graphic only into the mask.
#include "platform/ui/ui_behaviour.h"
#include "platform/ui/ui_interfaces.h"

namespace Engine {

class Graphic;

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool ShowMaskGraphic() const noexcept { return showMaskGraphic_; }
    void ShowMaskGraphic(bool value);
    // The graphic on the same object (empty when there is none).
    Ref<Engine::Graphic> Graphic() const;
    // Active and with a graphic to take the shape from.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();
    bool showMaskGraphic_ = true;
};

}  // namespace Engine
