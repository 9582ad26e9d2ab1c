/*
 * Switches a single isOn_ flag and keeps the graphic, the listeners and the group in step with it.
 * Clicks and submits pass through InternalToggle, which checks that the widget may react, and then
 * reach Set through IsOn; code that assigns IsOn enters at Set directly. Set stores the value
 * first, lets the group confirm or reverse it, then fades the graphic and calls the listeners.
 * Membership in the group's list follows the enabled state: OnEnable registers and OnDisable
 * unregisters, while group_ itself is kept. A toggle must be in that list before it notifies the
 * group, which throws otherwise.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/event_data.h"
#include "platform/ui/graphic.h"
#include "platform/ui/toggle_group.h"

namespace Engine {

void Toggle::Awake() {
    Selectable::Awake();
    onValueChanged_.Holder(Ref<Engine::SceneObject>(&Owner()));
}

// The new graphic takes the alpha for the current value at once, so a toggle that is off hides it
// without a visible fade.
void Toggle::Graphic(Ref<Engine::Graphic> value) {
    graphic_ = value;
    PlayEffect(true);
}

// On an inactive toggle this only stores the group and leaves the old one; OnEnable does the
// registering later.
void Toggle::Group(Ref<ToggleGroup> value) {
    SetToggleGroup(value, true);
    PlayEffect(true);
}

// Leaves the group in group_ and joins newGroup. With setMemberValue false group_ is untouched:
// OnDisable passes an empty group to leave the list but remember where it belongs, and OnEnable
// passes group_ itself to join again.
void Toggle::SetToggleGroup(const Ref<ToggleGroup>& newGroup, bool setMemberValue) {
    // Unregistering comes before group_ is overwritten, since group_ is the only link to the old
    // group. Rejoining the same group therefore moves the toggle to the end of its list.
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(Ref<Toggle>(this));
    if (setMemberValue) group_ = newGroup;
    ToggleGroup* g = newGroup.Get();
    if (g != nullptr && IsActive()) {
        // Registration must come before the notification, because NotifyToggleOn throws for a
        // toggle that is not in the list.
        g->RegisterToggle(Ref<Toggle>(this));
        // A toggle that arrives switched on wins over the members already on. They are switched
        // off with their callbacks, as sendCallback keeps its default of true.
        if (isOn_) g->NotifyToggleOn(Ref<Toggle>(this));
    }
}

// Setting the current value does nothing, which also ends the recursion when the group switches
// its members off through this same method. Example: A is on and B is set on. B stores true and
// notifies the group, which calls Set(false) on A; A sees B on, so it stays off and reports false.
// Only then does B report true.
void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Stored before the group is asked, because AnyTogglesOn reads this flag: a toggle going off
    // must no longer count itself, and one going on must already count when the others go off.
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    // An inactive toggle has left the group's list, so notifying for it would throw. Without an
    // active group the value simply stands, and OnEnable settles conflicts when the toggle
    // registers again.
    if (g != nullptr && g->IsActiveAndEnabled() && IsActive()) {
        // The last toggle on in a group that does not allow switching off stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->AllowSwitchOff())) {
            // Undoes the switch-off when this was the last one on: isOn_ went true to false above
            // and returns to true here. The code below still runs, so listeners hear true although
            // the value ended where it began.
            isOn_ = true;
            g->NotifyToggleOn(Ref<Toggle>(this), sendCallback);
        }
    }
    // Placed after the group's decision so that the graphic fades towards the final value, not the
    // requested one.
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (sendCallback) onValueChanged_.Invoke(isOn_);
}

// Fades to alpha 1 when on and 0 when off, over 0.1 or at once when instant. Without a graphic it
// does nothing.
void Toggle::PlayEffect(bool instant) {
    if (Engine::Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

// The gate for user input: an inactive or non-interactable toggle ignores it. Code that sets IsOn
// bypasses this check.
void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    IsOn(!isOn_);
}

// Other buttons are ignored, so a right or middle click leaves the value alone.
void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

// Joins the remembered group again. If this toggle is on, the members that are on go off, so the
// toggle enabled last wins.
void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group_, false);
    PlayEffect(true);
}

// Once unregistered, this toggle no longer counts in AnyTogglesOn, even if its own isOn_ remains
// true. The empty group only triggers the leaving; group_ is kept for the next OnEnable.
void Toggle::OnDisable() {
    SetToggleGroup(Ref<ToggleGroup>(), false);
    Selectable::OnDisable();
}

// Snaps the graphic to the value held now, so the first display does not begin with a fade.
void Toggle::Start() {
    Selectable::Start();
    PlayEffect(true);
}

}  // namespace Engine
