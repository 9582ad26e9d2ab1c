/*
 * Switches a behaviour on or off and passes the change to the world only while its object is
 * active; otherwise just the flag is stored.
 */
#include "platform/engine/behaviour.h"

#include "platform/engine/detail/world.h"

namespace Engine {

void Behaviour::Enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (IsDying() || !Owner().ActiveInHierarchy()) return;
    auto& world = Detail::World::Get();
    if (value) {
        // Waking runs hooks that may destroy, disable or already enable this component, so all of
        // that is checked again before Enable.
        Ref<Component> self(this);
        if (!IsAwake()) world.Wake(*this);
        if (self && enabled_ && !enabledCalled_ && Owner().ActiveInHierarchy()) world.Enable(*this);
    } else if (enabledCalled_) {
        world.Disable(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const noexcept { return enabled_ && Owner().ActiveInHierarchy(); }

}  // namespace Engine
