#pragma once
// Registration helpers of the concrete tweeners: pooled through their parameterless constructors,
// loaded from authored data through their fields.
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"
#include "tween/engine/tweener.h"

namespace Veko::Mirel::Registration {

// Target, values and axis mask, the fields every typed tweener saves.
template <class T>
inline void Typed(const char* name) {
    rttr::registration::class_<T>(name)
        .property("Target", &T::Target)(Engine::Reflection::AsField())
        .property("From", &T::From)(Engine::Reflection::AsField())
        .property("To", &T::To)(Engine::Reflection::AsField())
        .property("EnableAxis", &T::EnableAxis)(Engine::Reflection::AsField())
        .property("Axis", &T::Axis)(Engine::Reflection::AsField());
    Engine::Boxed::RegisterSharedOwner<T>();
}

// Made only from code: no authoring description.
template <class T>
inline void CodeOnly(const char* name) {
    Engine::RegisterHeldClass<T>(name);
    Typed<T>(name);
}

template <class T>
inline void Authored(const char* name, const char* displayName, const char* group) {
    Engine::RegisterHeldClass<T>(name)(
        Engine::Reflection::Attributes(Veko::Mirel::TweenerAttribute(Engine::String(displayName), Engine::String(group))));
    Typed<T>(name);
}


}  // namespace Veko::Mirel::Registration
