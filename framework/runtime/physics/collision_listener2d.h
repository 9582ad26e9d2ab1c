#pragma once
// Turns the 2D contact reports of its object into filtered callbacks, then editor events.
#include <memory>

#include "framework/runtime/physics/collider_callback.h"
#include "framework/runtime/physics/collider_events.h"
#include "platform/engine/script_component.h"
#include "platform/physics/physics2d_receivers.h"

namespace Veko::Physics {

using ICollisionListener2D = Engine::ICollisionReceiver2D;

class CollisionListener2D : public Engine::ScriptComponent, public ICollisionListener2D {
public:
    // The object's own 2D rigid body, taken when the component wakes.
    Engine::Ref<Engine::Rigidbody2D> Rigidbody2D;

    ColliderCallback<Engine::Collision2D> onCollisionEnter2D;
    ColliderCallback<Engine::Collision2D> onCollisionStay2D;
    ColliderCallback<Engine::Collision2D> onCollisionExit2D;

    std::shared_ptr<Collision2DEvent> CollisionEnter2DEvent;
    std::shared_ptr<Collision2DEvent> CollisionStay2DEvent;
    std::shared_ptr<Collision2DEvent> CollisionExit2DEvent;

    void Awake() override;

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
    virtual void Clear();
};

}  // namespace Veko::Physics
