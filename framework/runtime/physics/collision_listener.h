#pragma once
// Turns the 3D contact reports of its object into filtered callbacks, then editor events.
#include <memory>

#include "framework/runtime/physics/collider_callback.h"
#include "framework/runtime/physics/collider_events.h"
#include "platform/engine/script_component.h"
#include "platform/physics/physics_receivers.h"

namespace Veko::Physics {

using ICollisionListener = Engine::ICollisionReceiver;

class CollisionListener : public Engine::ScriptComponent, public ICollisionListener {
public:
    // The object's own rigid body, taken when the component wakes.
    Engine::Ref<Engine::Rigidbody> Rigidbody;

    ColliderCallback<Engine::Collision> onCollisionEnter;
    ColliderCallback<Engine::Collision> onCollisionStay;
    ColliderCallback<Engine::Collision> onCollisionExit;

    std::shared_ptr<CollisionEvent> CollisionEnterEvent;
    std::shared_ptr<CollisionEvent> CollisionStayEvent;
    std::shared_ptr<CollisionEvent> CollisionExitEvent;

    void Awake() override;

    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;
    virtual void Clear();
};

}  // namespace Veko::Physics
