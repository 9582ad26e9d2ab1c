/*
 * Does the component search and the throw that ColliderCallback's template code calls out to.
 */
#include "framework/runtime/physics/collider_callback.h"

namespace Veko::Physics::Detail {

// Climbs from the object towards the root and tests one object's components in index order before
// moving on, so a match on the object itself wins over one on a parent. A type without IsInstance
// matches nothing.
Engine::Ref<Engine::Component> FindInSelfOrParents(const Engine::SceneObject& object, const Engine::ComponentType& type) {
    if (type.IsInstance == nullptr) return Engine::Ref<Engine::Component>();
    const Engine::SceneObject* current = &object;
    while (current != nullptr) {
        const int32_t count = current->ComponentCount();
        for (int32_t i = 0; i < count; ++i) {
            Engine::Ref<Engine::Component> c = current->GetComponentAtIndex(i);
            if (c && type.IsInstance(*c)) return c;
        }
        Engine::Ref<Engine::Transform> parent = current->TransformRef().Parent();
        current = parent ? &parent->Owner() : nullptr;
    }
    return Engine::Ref<Engine::Component>();
}

void ThrowListModified() {
    throw Engine::InvalidOperationException(
        Engine::String("Collection was modified; enumeration operation may not execute."));
}

}  // namespace Veko::Physics::Detail
