// The event components by name, for scene files.
#include "framework/runtime/events/event_manager.h"
#include "framework/runtime/events/scene_listener.h"
#include "platform/engine/component_registry.h"

RTTR_REGISTRATION {
    Engine::RegisterComponent<Veko::Events::EventManager>("Veko.Events.EventManager");
    Engine::RegisterComponent<Veko::Events::SceneListener>("Veko.Events.SceneListener");
}
