#pragma once
// Keeps at most one of its toggles on. With allowSwitchOff false one stays on: the first when
// none is, when the group starts or is enabled.
#include <vector>

#include "platform/ui/ui_behaviour.h"

namespace Engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
public:
    bool AllowSwitchOff() const noexcept { return allowSwitchOff_; }
    void AllowSwitchOff(bool value) noexcept { allowSwitchOff_ = value; }

    // Switches the group's other toggles off. ArgumentException for a toggle not in the group.
    void NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback = true);
    void RegisterToggle(const Ref<Toggle>& toggle);
    void UnregisterToggle(const Ref<Toggle>& toggle);
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    Ref<Toggle> GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Ref<Toggle>>& Toggles() const noexcept { return toggles_; }

    void Start() override;
    void OnEnable() override;

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
