#pragma once
// An on/off widget. A click or a submit flips IsOn (OnValueChanged hears the new value); its
// graphic (the check mark) fades in while on. In a ToggleGroup, switching one on switches the
// others off, and the last one on stays on unless the group allows switching off.
#include "platform/ui/editor_event.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_interfaces.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICanvasElement {
public:
    enum class ToggleTransition : int32_t { None = 0, Fade = 1 };
    using ToggleEvent = EditorEvent<bool>;

    ToggleTransition ToggleTransitionMode() const noexcept { return toggleTransition_; }
    void ToggleTransitionMode(ToggleTransition value) noexcept { toggleTransition_ = value; }
    // The graphic shown while on.
    Ref<Engine::Graphic> Graphic() const { return graphic_; }
    void Graphic(Ref<Engine::Graphic> value);
    Ref<ToggleGroup> Group() const { return group_; }
    void Group(Ref<ToggleGroup> value);
    bool IsOn() const noexcept { return isOn_; }
    void IsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleEvent& OnValueChanged() noexcept { return onValueChanged_; }
    ToggleEvent OnValueChangedEvent() const { return onValueChanged_; }
    void SetOnValueChangedEvent(ToggleEvent value) { onValueChanged_ = value; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void Rebuild(CanvasUpdate) override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(const Ref<ToggleGroup>& newGroup, bool setMemberValue);
    void PlayEffect(bool instant);
    void InternalToggle();

    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Ref<Engine::Graphic> graphic_;
    Ref<ToggleGroup> group_;
    bool isOn_ = false;
    ToggleEvent onValueChanged_;
};

}  // namespace Engine
