#pragma once
// Descriptor of a component class: how to make one, how to test for one, which script hooks the
// class overrides, and (once registered for reflection) its RTTR type.
//
// Every component class gets a descriptor on first use of `ComponentTypeOf<T>()` (AddComponent<T>
// and the lookups make it). Registering the class in a `*_reflection.cpp` with
// `Engine::RegisterComponent<T>("Name")` (component_registry.h) adds its name for scene files and
// `AddComponent(type)`, its fields for Instantiate and the loaders, and its methods for SendMessage.
#include <cstdint>
#include <typeinfo>

#include "platform/lang/string.h"

namespace rttr {
class type;
class variant;
}  // namespace rttr

namespace Engine {

class Component;

// Bit per script hook; a class gets a bit for each hook it overrides (set at registration, so a
// hook nobody overrides is never called).
enum ScriptHookBits : uint32_t {
    HookAwake = 1u << 0,
    HookOnEnable = 1u << 1,
    HookStart = 1u << 2,
    HookUpdate = 1u << 3,
    HookLateUpdate = 1u << 4,
    HookFixedUpdate = 1u << 5,
    HookOnDisable = 1u << 6,
    HookOnDestroy = 1u << 7,
    HookOnApplicationPause = 1u << 8,
    HookOnApplicationFocus = 1u << 9,
    HookOnApplicationQuit = 1u << 10,
};

struct ComponentType {
    // The registered name; until registration the compiler's name of the class.
    String Name;
    const std::type_info* CppType = nullptr;
    // Null for a class without a default constructor (it cannot be added by type or cloned).
    Component* (*Factory)() = nullptr;
    bool (*IsInstance)(const Component&) = nullptr;
    uint32_t Hooks = 0;
    bool IsTransform = false;
    bool IsScript = false;
    // Set by RegisterComponent; null for an unregistered class.
    rttr::type (*RttrType)() = nullptr;
    // The component as an RTTR instance of its exact class (a variant holding T*).
    rttr::variant (*AsInstance)(Component&) = nullptr;

    bool Registered() const noexcept { return RttrType != nullptr; }
};

namespace Detail {
// One descriptor per C++ type for the whole run.
ComponentType& InternComponentType(const std::type_info& type, void (*fill)(ComponentType&));
const ComponentType* FindComponentType(const rttr::type& type);
}  // namespace Detail

// All registered component types, for the loaders: by registered name (null when none).
const ComponentType* FindComponentType(const String& name);

}  // namespace Engine
