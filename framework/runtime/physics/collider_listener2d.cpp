/*
 * Forwards each 2D trigger report to the callback list and editor event of its phase.
 */
#include "framework/runtime/physics/collider_listener2d.h"

#include "platform/engine/scene_object.h"
#include "platform/physics/collider2d.h"

namespace Veko::Physics {

void ColliderListener2D::Awake() { Collider2D = SceneObject()->GetComponent<Engine::Collider2D>(); }

// An exception from a callback leaves RaisePhase before the editor event is invoked, so the
// event's listeners miss that report.
void ColliderListener2D::OnTriggerEnter2D(Engine::Collider2D* other) {
    Detail::RaisePhase(onTriggerEnter2D, TriggerEnter2DEvent, other);
}
void ColliderListener2D::OnTriggerStay2D(Engine::Collider2D* other) {
    Detail::RaisePhase(onTriggerStay2D, TriggerStay2DEvent, other);
}
void ColliderListener2D::OnTriggerExit2D(Engine::Collider2D* other) {
    Detail::RaisePhase(onTriggerExit2D, TriggerExit2DEvent, other);
}

// Counts as an edit of all three lists, so a callback that calls this makes the running walk throw
// once it returns.
void ColliderListener2D::Clear() {
    Detail::ClearPhases(onTriggerEnter2D, onTriggerStay2D, onTriggerExit2D, TriggerEnter2DEvent, TriggerStay2DEvent,
                        TriggerExit2DEvent);
}

}  // namespace Veko::Physics
