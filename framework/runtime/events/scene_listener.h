#pragma once
// A script component whose listening methods are registered while it is enabled (with the
// default ListenOnlyActive) or from its creation on. Subclasses that override Awake, OnEnable,
// OnDisable or OnDestroy call the base step first.
#include <memory>

#include "framework/runtime/events/event_listener.h"
#include "platform/engine/script_component.h"

namespace Veko::Events {

class SceneListener : public Engine::ScriptComponent {
public:
    // Null until the creation step ran.
    EventListener* Listener() const noexcept { return listener_.get(); }
    // Kept for subclasses; the registration does not read it.
    rttr::variant ListenGroup;

    // True: handlers exist exactly while the component is enabled.
    virtual bool ListenOnlyActive() const { return true; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<EventListener> listener_;
};

}  // namespace Veko::Events
