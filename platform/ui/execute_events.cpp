/*
 * Walks parent links upward to list an object and its ancestors, and decides which components may
 * receive events.
 */
#include "platform/ui/execute_events.h"

namespace Engine {

void ExecuteEvents::GetEventChain(const Ref<SceneObject>& root, std::vector<Ref<SceneObject>>& chain) {
    chain.clear();
    SceneObject* o = root.Get();
    if (o == nullptr) return;
    for (Transform* t = &o->TransformRef(); t != nullptr; t = t->ParentPtr()) chain.emplace_back(&t->Owner());
}

bool ExecuteEvents::IsEnabledComponent(const Component& c) {
    // Components that are not behaviours count as enabled.
    if (auto* b = dynamic_cast<const Behaviour*>(&c)) return b->IsActiveAndEnabled();
    return true;
}

}  // namespace Engine
