/*
 * Awake builds the listener, then registration follows ListenOnlyActive, which is asked again at
 * every enable and disable; OnDestroy deregisters in both modes.
 */
#include "framework/runtime/events/scene_listener.h"

namespace Veko::Events {

void SceneListener::Awake() {
    listener_ = std::make_unique<EventListener>(this);
    if (!ListenOnlyActive()) listener_->Register();
}

void SceneListener::OnEnable() {
    if (listener_ && ListenOnlyActive()) listener_->Register();
}

void SceneListener::OnDisable() {
    if (listener_ && ListenOnlyActive()) listener_->DeRegister();
}

void SceneListener::OnDestroy() {
    if (listener_) listener_->DeRegister();
}

}  // namespace Veko::Events
