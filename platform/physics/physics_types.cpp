/*
 * Finds the object or transform behind a 3D ray hit or collision report and gives checked access
 * to contacts. The attached body takes precedence over the collider, so the two may name different
 * objects; with neither, the result is an empty reference.
 */
#include "platform/physics/physics_types.h"

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace Engine {

Ref<Transform> RaycastHit::Transform() const {
    if (Rigidbody) return Rigidbody->Transform();
    if (Collider) return Collider->Transform();
    return Ref<Engine::Transform>();
}

const ContactPoint& Collision::GetContact(int32_t index) const {
    // Negative values must be caught before the cast to size_t, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= ContactCount()) {
        throw ArgumentOutOfRangeException("index", "Index was out of range.", String(std::to_string(index)));
    }
    return Contacts[static_cast<size_t>(index)];
}

Ref<SceneObject> Collision::SceneObject() const {
    if (Rigidbody) return Rigidbody->SceneObject();
    if (Collider) return Collider->SceneObject();
    return Ref<Engine::SceneObject>();
}

Ref<Transform> Collision::Transform() const {
    if (Rigidbody) return Rigidbody->Transform();
    if (Collider) return Collider->Transform();
    return Ref<Engine::Transform>();
}

}  // namespace Engine
