/*
 * Answers a component's basic questions by forwarding to the scene object that owns it, so tags
 * belong to the object and are shared by all its components.
 */
#include "platform/engine/component.h"

#include "platform/engine/detail/world.h"

namespace Engine {

Component::Component() = default;
Component::~Component() = default;

Ref<Engine::SceneObject> Component::SceneObject() const { return Ref<Engine::SceneObject>(owner_); }

// Gives an empty Ref while no owner is set, unlike the tag methods, which need one.
Ref<Engine::Transform> Component::Transform() const {
    return owner_ != nullptr ? owner_->Transform() : Ref<Engine::Transform>();
}

String Component::Tag() const { return owner_->Tag(); }
void Component::Tag(const String& value) { owner_->Tag(value); }
bool Component::CompareTag(const String& tag) const { return owner_->CompareTag(tag); }

String Component::TypeName() const { return type_ != nullptr ? type_->Name : String("Component"); }

}  // namespace Engine
