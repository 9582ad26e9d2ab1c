#pragma once
// A component that can be switched on and off.
#include "platform/engine/component.h"

namespace Engine {

class Behaviour : public Component {
public:
    bool Enabled() const noexcept { return enabled_; }
    // Switching runs OnEnable / OnDisable when the object is active in the hierarchy (and wakes
    // the component first when it was added while the object was inactive). Routines keep running.
    void Enabled(bool value);
    // Enabled and on an object active in the hierarchy of a loaded scene.
    bool IsActiveAndEnabled() const noexcept;

protected:
    Behaviour() = default;
    bool SwitchedOn() const noexcept override { return enabled_; }

private:
    bool enabled_ = true;
};

}  // namespace Engine
