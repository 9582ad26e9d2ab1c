#pragma once
// Helpers for the UI's *_reflection.cpp files (they pull in RTTR's registration API).
#include <rttr/registration.h>

#include <string>

#include "platform/lang/reflection_registration.h"
#include "platform/ui/editor_event.h"

namespace Engine::UiReflection {

// Picks the getter and the setter of a property pair by their types.
template <typename V, typename T>
auto Get(V (T::*getter)() const) {
    return getter;
}
template <typename V, typename T>
auto Set(void (T::*setter)(V)) {
    return setter;
}

// An editor event type, so that fields of it load from assets and copy on Instantiate.
template <typename... Args>
void RegisterEditorEvent(const char* name) {
    using E = EditorEvent<Args...>;
    rttr::registration::class_<E>(name)
        .template constructor<>()(rttr::policy::ctor::as_object)
        .property("PersistentCalls", &E::GetCalls, &E::SetCalls);
}

}  // namespace Engine::UiReflection
