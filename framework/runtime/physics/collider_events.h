#pragma once
// Editor events of the physics listeners, one per kind of report (distinct classes so that the
// editor and the asset loader can name them).
#include "platform/physics/physics2d_types.h"
#include "platform/physics/physics_types.h"
#include "platform/ui/editor_event.h"

namespace Veko::Physics {

class ColliderEvent : public Engine::EditorEvent<Engine::Collider*> {};
class Collider2DEvent : public Engine::EditorEvent<Engine::Collider2D*> {};
class CollisionEvent : public Engine::EditorEvent<const Engine::Collision&> {};
class Collision2DEvent : public Engine::EditorEvent<const Engine::Collision2D&> {};

namespace Detail {
inline const Engine::Collider* AsReport(Engine::Collider* c) { return c; }
inline const Engine::Collider2D* AsReport(Engine::Collider2D* c) { return c; }
inline const Engine::Collision* AsReport(const Engine::Collision& c) { return &c; }
inline const Engine::Collision2D* AsReport(const Engine::Collision2D& c) { return &c; }

// Code callbacks first, then the editor-set listeners (when the event was set up).
template <typename List, typename Event, typename Report>
void RaisePhase(List& list, const std::shared_ptr<Event>& event, Report&& report) {
    list.Trigger(AsReport(report));
    if (event) event->Invoke(report);
}

// Clears the callback lists and the listeners code added to the events; editor-set ones stay.
template <typename List, typename Event>
void ClearPhases(List& enter, List& stay, List& exit, const std::shared_ptr<Event>& enterEvent,
                 const std::shared_ptr<Event>& stayEvent, const std::shared_ptr<Event>& exitEvent) {
    enter.Clear();
    stay.Clear();
    exit.Clear();
    for (const auto* e : {&enterEvent, &stayEvent, &exitEvent}) {
        if (*e) (*e)->RemoveAllListeners();
    }
}
}  // namespace Detail

}  // namespace Veko::Physics
