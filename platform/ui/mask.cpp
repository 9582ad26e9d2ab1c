/*
 * Switches masking on and off for the graphics below an object. Enabling and disabling both end in
 * Changed, which updates the object's own graphic and then tells the maskable components
 * underneath to recalculate; the raycast filter works separately, from the rectangle.
 */
#include "platform/ui/mask.h"

#include "platform/ui/maskable_graphic.h"
#include "platform/ui/rect_transform_utility.h"

namespace Engine {

void Mask::ShowMaskGraphic(bool value) {
    if (showMaskGraphic_ == value) return;
    showMaskGraphic_ = value;
    if (Ref<Engine::Graphic> g = Graphic()) g->SetMaterialDirty();
}

Ref<Graphic> Mask::Graphic() const { return GetComponent<Engine::Graphic>(); }

bool Mask::MaskEnabled() const { return IsActive() && static_cast<bool>(Graphic()); }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
    // A disabled mask filters nothing, and neither does one without a rectangle.
    if (!IsActiveAndEnabled()) return true;
    Engine::RectTransform* rt = RectTransformPtr();
    return rt == nullptr || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

void Mask::OnEnable() {
    UIBehaviour::OnEnable();
    Changed();
}

void Mask::OnDisable() {
    UIBehaviour::OnDisable();
    Changed();
}

void Mask::Changed() {
    if (Ref<Engine::Graphic> g = Graphic()) {
        if (auto* m = dynamic_cast<MaskableGraphic*>(g.Get())) m->IsMaskingGraphic(IsActive());
        g->SetMaterialDirty();
    }
    Owner().WalkHierarchy([this](Engine::SceneObject& o) {
        // The mask's own object is left out: its graphic gives the shape and was handled above.
        if (&o == &Owner()) return true;
        for (int32_t i = 0; i < o.ComponentCount(); ++i)
            if (auto* m = dynamic_cast<IMaskable*>(o.GetComponentAtIndex(i).Get())) m->RecalculateMasking();
        return true;
    });
}

}  // namespace Engine
