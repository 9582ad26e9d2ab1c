/*
 * Passes the engine's 2D contact messages on: each handler gives Detail::RaisePhase the callback
 * and event of its own phase, and Clear gives all six to Detail::ClearPhases in one call.
 */
#include "framework/runtime/physics/collision_listener2d.h"

#include "platform/engine/scene_object.h"
#include "platform/physics/rigidbody2d.h"

namespace Veko::Physics {

// The lookup is not repeated, so the field does not follow a 2D body added or replaced afterwards.
void CollisionListener2D::Awake() { Rigidbody2D = SceneObject()->GetComponent<Engine::Rigidbody2D>(); }

void CollisionListener2D::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Detail::RaisePhase(onCollisionEnter2D, CollisionEnter2DEvent, collision);
}
void CollisionListener2D::OnCollisionStay2D(const Engine::Collision2D& collision) {
    Detail::RaisePhase(onCollisionStay2D, CollisionStay2DEvent, collision);
}
void CollisionListener2D::OnCollisionExit2D(const Engine::Collision2D& collision) {
    Detail::RaisePhase(onCollisionExit2D, CollisionExit2DEvent, collision);
}

void CollisionListener2D::Clear() {
    Detail::ClearPhases(onCollisionEnter2D, onCollisionStay2D, onCollisionExit2D, CollisionEnter2DEvent,
                        CollisionStay2DEvent, CollisionExit2DEvent);
}

}  // namespace Veko::Physics
