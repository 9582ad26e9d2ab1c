/*
 * Enforces exclusivity over a list of toggles that register themselves when enabled and leave when
 * disabled. A toggle going on calls NotifyToggleOn, which switches the others off through their
 * own setters; those setters ask back through AnyTogglesOn and AllowSwitchOff whether they may go
 * off. The flags stay in the toggles, and the group holds only the list and the switch-off rule.
 * List order is registration order and decides ties: the earliest toggle is kept or chosen.
 * EnsureValidState repairs the list and the rule when the group starts or is enabled.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/lang/exceptions.h"
#include "platform/ui/toggle.h"

namespace Engine {

// The notifying toggle should already hold true. When switching off is not allowed, the others can
// go off only because AnyTogglesOn finds this one on; otherwise the last of them would switch
// itself back on.
void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback) {
    // A null toggle and one that has unregistered, for example by being disabled, both end in the
    // exception, before any member has changed.
    if (!toggle || std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        throw ArgumentException(String("Toggle ") + (toggle ? toggle->SceneObject()->Name() : String("null")) +
                                    String(" is not part of ToggleGroup ") + SceneObject()->Name(),
                                "toggle");
    // A snapshot: switching a toggle off may change the group.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& t : toggles) {
        if (!t || t == toggle) continue;
        // Each call runs through Toggle::Set, so members already off return at once and only those
        // that really change fire their callback.
        if (sendCallback) t->IsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

// Null and duplicate toggles are ignored. Nothing is switched here; the toggle notifies the group
// itself afterwards if it is on.
void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
    if (toggle && std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

// Does nothing for a toggle that is not in the list. No replacement is switched on when the one
// that leaves was on; EnsureValidState makes that choice when it next runs.
void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle) { std::erase(toggles_, toggle); }

// False for an empty group. Toggle::Set relies on the caller's own flag being up to date when it
// asks this.
bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

// Active means switched on here, not enabled. The result is a copy in registration order, so a
// caller may switch toggles while walking it.
std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->IsOn()) on.push_back(t);
    return on;
}

// The same toggle as the first entry of ActiveToggles, or an empty reference when none is on.
Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->IsOn()) return t;
    return Ref<Toggle>();
}

// Brings the group to its rule in two steps: switch one on if one is required, then reduce several
// to one. With A off and B and C on, B is kept and C goes off; with all three off and switching
// off not allowed, A goes on.
void ToggleGroup::EnsureValidState() {
    // Must come first: front() is dereferenced below without a null check.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->IsOn(true);
        // IsOn notifies the group itself only while the group and the toggle are active, and this
        // call does not depend on that. The others were all off before, so it changes something
        // only if a listener switched one on meanwhile.
        NotifyToggleOn(toggles_.front());
    }
    // Read after the step above, so a toggle just switched on is counted. The copy keeps the loop
    // valid if listeners change the list.
    const std::vector<Ref<Toggle>> on = ActiveToggles();
    if (on.size() > 1) {
        const Ref<Toggle> first = GetFirstActiveToggle();
        for (const Ref<Toggle>& t : on)
            if (t != first) t->IsOn(false);
    }
}

// Leaves every member off even in a group that requires one on; the rule is applied again by the
// next EnsureValidState or attempt to switch a last toggle off.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // Lifted for the loop because Toggle::Set would otherwise switch the last one back on. With
    // only A on, A.Set(false) finds no other on, and only this flag lets it stay off.
    allowSwitchOff_ = true;
    // Callbacks may register or unregister toggles, so the loop walks a copy.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& t : toggles) {
        if (!t) continue;
        if (sendCallback) t->IsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    // Restores the caller's setting; a group that did not allow switching off refuses it again
    // from here on.
    allowSwitchOff_ = old;
}

// Repeats the check for toggles that registered since the last one, which an earlier OnEnable
// could not see.
void ToggleGroup::Start() {
    UIBehaviour::Start();
    EnsureValidState();
}

// Runs on each enabling, because toggles changed while the group was disabled skip the group in
// Toggle::Set and several may be on by now.
void ToggleGroup::OnEnable() {
    UIBehaviour::OnEnable();
    EnsureValidState();
}

}  // namespace Engine
