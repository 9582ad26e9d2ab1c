/*
 * Answers questions about an event by asking others: the selected object and input module come
 * from the event system given at construction, the cameras from the raycaster stored in each
 * raycast result. Without an event system or raycaster the getters return null, and setting the
 * selection does nothing.
 */
#include "platform/ui/event_data.h"

#include "platform/ui/base_input_module.h"
#include "platform/ui/base_raycaster.h"
#include "platform/ui/event_system.h"

namespace Engine {

bool RaycastResult::IsValid() const { return static_cast<bool>(Module) && static_cast<bool>(SceneObject); }

BaseEventData::BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}

Ref<BaseInputModule> BaseEventData::CurrentInputModule() const {
    return eventSystem_ != nullptr ? eventSystem_->CurrentInputModule() : Ref<BaseInputModule>();
}

Ref<SceneObject> BaseEventData::SelectedObject() const {
    return eventSystem_ != nullptr ? eventSystem_->CurrentSelectedSceneObject() : Ref<Engine::SceneObject>();
}

void BaseEventData::SelectedObject(const Ref<Engine::SceneObject>& value) {
    if (eventSystem_ != nullptr) eventSystem_->SetSelectedSceneObject(value, this);
}

void PointerEventData::PointerPress(const Ref<Engine::SceneObject>& value) {
    // Setting the same object again must not touch lastPress_, or it would equal the current
    // press. Setting A and then B leaves A there.
    if (pointerPress_ == value) return;
    lastPress_ = pointerPress_;
    pointerPress_ = value;
}

const Camera* PointerEventData::EnterEventCamera() const {
    const BaseRaycaster* m = PointerCurrentRaycast.Module.Get();
    return m != nullptr ? m->EventCamera() : nullptr;
}

const Camera* PointerEventData::PressEventCamera() const {
    const BaseRaycaster* m = PointerPressRaycast.Module.Get();
    return m != nullptr ? m->EventCamera() : nullptr;
}

}  // namespace Engine
