/*
 * Gives input modules their shared parts: finding the event system, choosing a hit or a move
 * direction, and tracking what the pointer is over. Enabling or disabling a module makes the event
 * system on its own object update its module list. Hover tracking uses FindCommonRoot to limit
 * exit and enter events to the part of the hierarchy that changed.
 */
#include "platform/ui/base_input_module.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"

namespace Engine {

EventSystem* BaseInputModule::GetEventSystem() const {
    if (Ref<EventSystem> own = GetComponent<EventSystem>()) return own.Get();
    return EventSystem::Current();
}

void BaseInputModule::OnEnable() {
    UIBehaviour::OnEnable();
    if (Ref<EventSystem> es = GetComponent<EventSystem>()) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
    UIBehaviour::OnDisable();
    if (Ref<EventSystem> es = GetComponent<EventSystem>()) es->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    // Keeps the given order, so the candidates must already be sorted with the best hit first.
    for (const RaycastResult& r : candidates)
        if (r.SceneObject) return r;
    return RaycastResult();
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    // Compares squares to avoid a root: (0.5, 0.3) gives 0.34, under 0.36 for the default zone, so
    // None. Past it, equal magnitudes count as vertical.
    if (Vector2(x, y).SqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

Ref<SceneObject> BaseInputModule::FindCommonRoot(const Ref<Engine::SceneObject>& a, const Ref<Engine::SceneObject>& b) {
    if (!a || !b) return Ref<Engine::SceneObject>();
    for (Engine::Transform* t1 = &a->TransformRef(); t1 != nullptr; t1 = t1->ParentPtr())
        for (Engine::Transform* t2 = &b->TransformRef(); t2 != nullptr; t2 = t2->ParentPtr())
            if (t1 == t2) return Ref<Engine::SceneObject>(&t1->Owner());
    return Ref<Engine::SceneObject>();
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, const Ref<Engine::SceneObject>& newEnterTarget) {
    if (!newEnterTarget || !data.PointerEnter) {
        // Leaving everything: every hovered object hears the exit.
        const auto hovered = data.Hovered;
        // Loops over a copy, so a handler that changes the hovered list cannot upset the
        // iteration.
        for (const Ref<Engine::SceneObject>& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h, data, ExecuteEvents::PointerExitHandler);
        data.Hovered.clear();
        if (!newEnterTarget) {
            data.PointerEnter.Reset();
            return;
        }
    }
    if (data.PointerEnter == newEnterTarget && newEnterTarget) return;
    const Ref<Engine::SceneObject> common = FindCommonRoot(data.PointerEnter, newEnterTarget);
    if (data.PointerEnter) {
        for (Engine::Transform* t = &data.PointerEnter->TransformRef(); t != nullptr; t = t->ParentPtr()) {
            Ref<Engine::SceneObject> o(&t->Owner());
            // Shared ancestors stay hovered: moving from one child to its sibling sends exit to
            // the first and enter to the second, and nothing to their parent.
            if (common && common == o) break;
            ExecuteEvents::Execute<IPointerExitHandler>(o, data, ExecuteEvents::PointerExitHandler);
            std::erase(data.Hovered, o);
        }
    }
    // Set between the two walks, so exit handlers still see the old target and enter handlers the
    // new one.
    data.PointerEnter = newEnterTarget;
    if (newEnterTarget) {
        for (Engine::Transform* t = &newEnterTarget->TransformRef(); t != nullptr; t = t->ParentPtr()) {
            Ref<Engine::SceneObject> o(&t->Owner());
            if (common && common == o) break;
            ExecuteEvents::Execute<IPointerEnterHandler>(o, data, ExecuteEvents::PointerEnterHandler);
            data.Hovered.push_back(o);
        }
    }
}

}  // namespace Engine
