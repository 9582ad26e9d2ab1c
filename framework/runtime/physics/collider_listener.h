#pragma once
// Turns the 3D trigger reports of its object into filtered callbacks, then editor events.
#include <memory>

#include "framework/runtime/physics/collider_callback.h"
#include "framework/runtime/physics/collider_events.h"
#include "platform/engine/script_component.h"
#include "platform/physics/physics_receivers.h"

namespace Veko::Physics {

// The engine's trigger receiver is the listener interface.
using IColliderListener = Engine::ITriggerReceiver;

class ColliderListener : public Engine::ScriptComponent, public IColliderListener {
public:
    // The object's own collider, taken when the component wakes.
    Engine::Ref<Engine::Collider> Collider;

    ColliderCallback<Engine::Collider> onTriggerEnter;
    ColliderCallback<Engine::Collider> onTriggerStay;
    ColliderCallback<Engine::Collider> onTriggerExit;

    // Null unless set up in the editor (or by code).
    std::shared_ptr<ColliderEvent> TriggerEnterEvent;
    std::shared_ptr<ColliderEvent> TriggerStayEvent;
    std::shared_ptr<ColliderEvent> TriggerExitEvent;

    void Awake() override;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    virtual void Clear();
};

}  // namespace Veko::Physics
