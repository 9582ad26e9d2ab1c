/*
 * Sends left clicks and submits through Press, which raises the event only while the button is
 * active and interactable.
 */
#include "platform/ui/button.h"

#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/ui/event_data.h"

namespace Engine {

void Button::Awake() {
    Selectable::Awake();
    onClick_.Holder(Ref<Engine::SceneObject>(&Owner()));
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Checked again because a listener may just have disabled the button.
    if (!IsActive() || !IsInteractable()) return;
    // Shows the pressed state for one fade, then returns to the current one.
    DoStateTransition(SelectionState::Pressed, false);
    StartRoutine(FinishSubmit());
}

Routine Button::FinishSubmit() {
    const float duration = Colors().FadeDuration;
    co_yield Wait::SecondsRealtime(duration);
    // The state is read after the wait, so changes made during it count.
    DoStateTransition(CurrentSelectionState(), false);
}

}  // namespace Engine
