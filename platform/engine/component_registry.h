#pragma once
// Registering component classes for reflection. Include only from *_reflection.cpp files and
// from loaders (it pulls in RTTR's registration API).
//
// Convention: each module registers its component classes in its own *_reflection.cpp:
//
//   RTTR_REGISTRATION {
//       Engine::RegisterComponent<Mover>("Mover")
//           .property("Speed", &Mover::Speed)
//           .property("Target", &Mover::Target)      // Ref<...> fields are remapped by Instantiate
//           .method("OnHit", &Mover::OnHit);         // found by SendMessage("OnHit")
//       Engine::RegisterRoutine("Patrol", &Mover::Patrol);  // StartRoutine("Patrol")
//   }
//
// RegisterComponent gives the class its name (scene files and AddComponent(type) use it), makes
// Ref<T> known for reference remapping and loading, and returns RTTR's class builder for the
// fields and methods. Registered properties are the component's saved fields: Instantiate copies
// exactly those (other members keep the values the constructor gives them), giving the clone its
// own copies of held objects (held_class.h).
//
// A class inherits the registered fields and methods of its registered base classes (the engine
// finds them through its own type test; RTTR_ENABLE is not needed). Fields of an interface
// reference type (Ref<IFoo>) need RegisterRefType<IFoo>() to be remapped.
#include <rttr/registration.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <functional>
#include <typeinfo>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/lang/boxed.h"

namespace Engine {

namespace Detail {
struct RefType {
    rttr::type Type;                                  // Ref<T>
    Ref<Object> (*ToObject)(const rttr::variant&);    // the referenced object (empty when null)
    rttr::variant (*FromObject)(const Ref<Object>&);  // a Ref<T> of it (empty when not a T)
    const std::type_info* Target = nullptr;           // T
};
void RegisterRefTypeEntry(const RefType& entry);
void RegisterRoutineMethod(const ComponentType& type, const char* name, std::function<Routine(Component&)> start);
void RegisterComponentType(ComponentType& type, const char* name, rttr::type (*rttrType)(),
                           rttr::variant (*asInstance)(Component&));
// The registered classes a component is an instance of that declare fields or methods: its own
// class first, then its registered bases. Lets a class inherit its bases' registrations without
// RTTR_ENABLE.
const std::vector<const ComponentType*>& ReflectedLevels(const Component& component);
}  // namespace Detail

// The Ref type table entry for a variant's type, or null when it is not a registered Ref<T>.
const Detail::RefType* FindRefType(const rttr::type& type);

template <typename T>
void RegisterRefType() {
    Detail::RefType entry{
        rttr::type::get<Ref<T>>(),
        [](const rttr::variant& v) -> Ref<Object> {
            const Ref<T>& r = v.get_value<Ref<T>>();
            T* p = r.Get();
            if (p == nullptr) return Ref<Object>();
            if constexpr (std::is_base_of_v<Object, T>) {
                return Ref<Object>(static_cast<Object*>(p));
            } else {
                return Ref<Object>(dynamic_cast<Object*>(p));
            }
        },
        [](const Ref<Object>& o) -> rttr::variant {
            Object* p = o.Get();
            if (p == nullptr) return rttr::variant(Ref<T>());
            T* t = dynamic_cast<T*>(p);
            return t != nullptr ? rttr::variant(Ref<T>(t)) : rttr::variant();
        },
        &typeid(T)};
    Detail::RegisterRefTypeEntry(entry);
    Boxed::detail::RegisterHandleFunction(rttr::type::get<Ref<T>>(), [](const rttr::variant& v) -> int32_t {
        const Ref<T>& r = v.get_value<Ref<T>>();
        return r.Alive() ? r.InstanceId() : 0;
    });
}

template <typename T>
rttr::registration::class_<T> RegisterComponent(const char* name) {
    static_assert(std::is_base_of_v<Component, T>, "RegisterComponent needs a component class");
    Detail::RegisterComponentType(
        const_cast<ComponentType&>(ComponentTypeOf<T>()), name, [] { return rttr::type::get<T>(); },
        [](Component& c) { return rttr::variant(static_cast<T*>(&c)); });
    RegisterRefType<T>();
    return rttr::registration::class_<T>(name);
}

// A member function returning a Routine, started by name with StartRoutine(methodName).
template <typename T>
void RegisterRoutine(const char* name, Routine (T::*method)()) {
    static_assert(std::is_base_of_v<ScriptComponent, T>, "routines run on script components");
    Detail::RegisterRoutineMethod(ComponentTypeOf<T>(), name,
                                  [method](Component& c) { return (static_cast<T&>(c).*method)(); });
}

// Member-pointer types that pick one overload of a getter/setter property pair for registration
// (RTTR needs the getter's result and the setter's parameter to be the same type).
template <typename C, typename V>
using PropertyGetter = V (C::*)() const;
template <typename C, typename V>
using PropertySetter = void (C::*)(V);

}  // namespace Engine
