#pragma once
// Component helpers: filling component-typed members by lookup, the scene object's lookups
// reporting success as a flag, and switching a behaviour on and off in a chain. The component
// must be live (else the null-reference error).
#include <type_traits>

#include "framework/extension/scene_object_extension.h"
#include "platform/engine/behaviour.h"

namespace Veko::Extension::ComponentExtension {

// Fills the registered members of the component's class (its own, then the non-private ones of its
// registered bases; fields first, then properties with a setter of any visibility) whose type is a
// reference to a component class deriving from the component base: with the object's own
// component of that class, else the first in the object and its descendants, inactive ones too.
// A member whose lookup finds nothing keeps its value; a setter's failure propagates.
void CacheAllComponents(Engine::Component& component);
template <typename T>
    requires std::is_base_of_v<Engine::Component, T>
void CacheAllComponents(const Engine::Ref<T>& component) {
    CacheAllComponents(static_cast<Engine::Component&>(*component));
}

template <typename T>
bool TryGetComponent(const Engine::Ref<Engine::Component>& component, Engine::Ref<T>& result) {
    return SceneObjectExtension::TryGetComponent<T>(component->SceneObject(), result);
}
template <typename T>
bool TryGetComponentInParent(const Engine::Ref<Engine::Component>& component, Engine::Ref<T>& result) {
    return SceneObjectExtension::TryGetComponentInParent<T>(component->SceneObject(), result);
}
template <typename T>
bool TryGetComponentInChildren(const Engine::Ref<Engine::Component>& component, Engine::Ref<T>& result) {
    return SceneObjectExtension::TryGetComponentInChildren<T>(component->SceneObject(), result);
}

}  // namespace Veko::Extension::ComponentExtension

namespace Veko::Extension::BehaviourExtension {

template <typename T>
    requires std::is_base_of_v<Engine::Behaviour, T>
Engine::Ref<T> Enable(const Engine::Ref<T>& behaviour) {
    behaviour->Enabled(true);
    return behaviour;
}
template <typename T>
    requires std::is_base_of_v<Engine::Behaviour, T>
Engine::Ref<T> Disable(const Engine::Ref<T>& behaviour) {
    behaviour->Enabled(false);
    return behaviour;
}

}  // namespace Veko::Extension::BehaviourExtension
