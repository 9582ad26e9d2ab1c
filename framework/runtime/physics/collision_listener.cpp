/*
 * Passes the engine's 3D contact messages on: each of the three handlers hands its own callback
 * and event to Detail::RaisePhase with the collision untouched, so the phases share no state.
 */
#include "framework/runtime/physics/collision_listener.h"

#include "platform/engine/scene_object.h"
#include "platform/physics/rigidbody.h"

namespace Veko::Physics {

// Looked up once, so a body added to the object later does not appear here by itself.
void CollisionListener::Awake() { Rigidbody = SceneObject()->GetComponent<Engine::Rigidbody>(); }

void CollisionListener::OnCollisionEnter(const Engine::Collision& collision) {
    Detail::RaisePhase(onCollisionEnter, CollisionEnterEvent, collision);
}
void CollisionListener::OnCollisionStay(const Engine::Collision& collision) {
    Detail::RaisePhase(onCollisionStay, CollisionStayEvent, collision);
}
void CollisionListener::OnCollisionExit(const Engine::Collision& collision) {
    Detail::RaisePhase(onCollisionExit, CollisionExitEvent, collision);
}

void CollisionListener::Clear() {
    Detail::ClearPhases(onCollisionEnter, onCollisionStay, onCollisionExit, CollisionEnterEvent, CollisionStayEvent,
                        CollisionExitEvent);
}

}  // namespace Veko::Physics
