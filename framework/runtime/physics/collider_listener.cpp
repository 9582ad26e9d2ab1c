/*
 * Forwards each 3D trigger report to the callback list and editor event of its phase.
 */
#include "framework/runtime/physics/collider_listener.h"

#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"

namespace Veko::Physics {

void ColliderListener::Awake() { Collider = SceneObject()->GetComponent<Engine::Collider>(); }

// With a null other the callback list does nothing, but an editor event that is set up is still
// invoked.
void ColliderListener::OnTriggerEnter(Engine::Collider* other) { Detail::RaisePhase(onTriggerEnter, TriggerEnterEvent, other); }
void ColliderListener::OnTriggerStay(Engine::Collider* other) { Detail::RaisePhase(onTriggerStay, TriggerStayEvent, other); }
void ColliderListener::OnTriggerExit(Engine::Collider* other) { Detail::RaisePhase(onTriggerExit, TriggerExitEvent, other); }

void ColliderListener::Clear() {
    Detail::ClearPhases(onTriggerEnter, onTriggerStay, onTriggerExit, TriggerEnterEvent, TriggerStayEvent, TriggerExitEvent);
}

}  // namespace Veko::Physics
