#pragma once
// Turns the 2D trigger reports of its object into filtered callbacks, then editor events.
#include <memory>

#include "framework/runtime/physics/collider_callback.h"
#include "framework/runtime/physics/collider_events.h"
#include "platform/engine/script_component.h"
#include "platform/physics/physics2d_receivers.h"

namespace Veko::Physics {

using IColliderListener2D = Engine::ITriggerReceiver2D;

class ColliderListener2D : public Engine::ScriptComponent, public IColliderListener2D {
public:
    // The object's own 2D collider, taken when the component wakes.
    Engine::Ref<Engine::Collider2D> Collider2D;

    ColliderCallback<Engine::Collider2D> onTriggerEnter2D;
    ColliderCallback<Engine::Collider2D> onTriggerStay2D;
    ColliderCallback<Engine::Collider2D> onTriggerExit2D;

    std::shared_ptr<Collider2DEvent> TriggerEnter2DEvent;
    std::shared_ptr<Collider2DEvent> TriggerStay2DEvent;
    std::shared_ptr<Collider2DEvent> TriggerExit2DEvent;

    void Awake() override;

    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
    virtual void Clear();
};

}  // namespace Veko::Physics
