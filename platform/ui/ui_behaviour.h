#pragma once
// Base of the UI components: a script component with the UI's extra notifications and quick
// access to the element's RectTransform. Subclasses that override a hook call the base version
// first, as the widgets here do.
#include "platform/engine/rect_transform.h"
#include "platform/engine/script_component.h"

namespace Engine {

class UIBehaviour : public ScriptComponent {
public:
    // Enabled and on an object active in the hierarchy.
    virtual bool IsActive() const { return IsActiveAndEnabled(); }

    // The element's RectTransform, or empty when its object has a plain Transform.
    Ref<Engine::RectTransform> RectTransform() const { return Ref<Engine::RectTransform>(RectTransformPtr()); }
    Engine::RectTransform* RectTransformPtr() const {
        return Owner().TransformRef().IsRectTransform() ? static_cast<Engine::RectTransform*>(&Owner().TransformRef())
                                                        : nullptr;
    }

    // Called by the UI update when the element's rectangle changed size or pivot.
    virtual void OnRectTransformDimensionsChange() {}
    // Called when a CanvasGroup above changed (alpha, interactable, blocksRaycasts).
    virtual void OnCanvasGroupChanged() {}

protected:
    UIBehaviour() = default;
};

}  // namespace Engine
