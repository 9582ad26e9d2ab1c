#pragma once
// A clickable widget: a left click or a submit while interactable raises OnClick.
#include "platform/ui/editor_event.h"
#include "platform/ui/selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    using ButtonClickedEvent = EditorEvent<>;

    ButtonClickedEvent& OnClick() noexcept { return onClick_; }
    // The event as a value, for reflection (copies carry the persistent calls only).
    ButtonClickedEvent OnClickEvent() const { return onClick_; }
    void SetOnClickEvent(ButtonClickedEvent value) { onClick_ = value; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void Awake() override;

private:
    void Press();
    Routine FinishSubmit();

    ButtonClickedEvent onClick_;
};

}  // namespace Engine
