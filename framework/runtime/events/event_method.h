#pragma once
// A method that an event handler calls on its target: its identity (for removal), its parameter
// list (declared names and key types, for the "eventType" rule) and an invoker that unboxes the
// values it is given into the parameter types, filling missing places with each type's default.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/runtime/events/event_key.h"
#include "platform/lang/boxed.h"
#include "platform/lang/delegate.h"
#include "platform/lang/string.h"

namespace Engine {
class Object;
}

namespace Veko::Events {

struct EventParameter {
    Engine::String Name;  // the declared name; empty when the registration gave none
    rttr::type Type = rttr::type::get<void>();
    bool IsArgs = false;  // the parameter takes the whole argument array
};

class EventMethod {
public:
    // Calls the method on `self` (a pointer to an object of Class()) with values[0..count-1];
    // parameters past `count` take their type's default. Throws on a value of the wrong type.
    using Invoker = std::function<void(void* self, const rttr::variant* values, int32_t count)>;

    EventMethod(Engine::String name, Engine::MethodId id, std::type_index cls, std::vector<EventParameter> parameters,
                Invoker invoker)
        : name_(std::move(name)), id_(id), class_(cls), parameters_(std::move(parameters)), invoker_(std::move(invoker)) {}

    // From a member function; `parameterNames` name the parameters in order (fewer is fine).
    template <typename C, typename R, typename... P>
    static std::shared_ptr<const EventMethod> Of(Engine::String name, R (C::*method)(P...),
                                                 std::initializer_list<const char*> parameterNames = {});
    template <typename C, typename R, typename... P>
    static std::shared_ptr<const EventMethod> Of(Engine::String name, R (C::*method)(P...) const,
                                                 std::initializer_list<const char*> parameterNames = {});

    const Engine::String& Name() const noexcept { return name_; }
    const Engine::MethodId& Id() const noexcept { return id_; }
    // The class whose objects the invoker takes.
    std::type_index Class() const noexcept { return class_; }
    const std::vector<EventParameter>& Parameters() const noexcept { return parameters_; }
    void Invoke(void* self, const rttr::variant* values, int32_t count) const { invoker_(self, values, count); }

    // The same method reached through a derived class D: `up` turns a D pointer into one of Class().
    std::shared_ptr<const EventMethod> Rebased(std::type_index derived, void* (*up)(void*)) const;

    // Two methods are the same when their identities are (an inherited method stays itself).
    friend bool operator==(const EventMethod& a, const EventMethod& b) noexcept { return a.id_ == b.id_; }

private:
    Engine::String name_;
    Engine::MethodId id_;
    std::type_index class_;
    std::vector<EventParameter> parameters_;
    Invoker invoker_;
};

// The object a handler belongs to: its identity and liveness (a destroyed target counts as
// null) plus the pointer that method handlers are invoked on.
struct EventTarget {
    Engine::DelegateTarget Identity;
    void* Self = nullptr;
    std::type_index SelfType = std::type_index(typeid(void));

    // An engine object (component, scene object): counts as null once destroyed.
    template <typename C>
    static EventTarget Of(C* object);
    // A shared object, kept alive by the handler.
    template <typename C>
    static EventTarget Of(const std::shared_ptr<C>& object) {
        EventTarget t;
        if (!object) return t;
        t.Identity = Engine::DelegateTarget::Strong(object);
        t.Self = object.get();
        t.SelfType = std::type_index(typeid(C));
        return t;
    }
    bool IsNull() const { return Identity.IsNull(); }
};

namespace Detail {
template <typename P>
P ValueAs(const rttr::variant& value) {
    using V = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<V, rttr::variant>) {
        return value;
    } else if constexpr (std::is_same_v<V, EventArgs>) {
        if (value.is_type<EventArgs>()) return value.get_value<EventArgs>();
        Engine::Boxed::detail::ThrowInvalidCast(value, rttr::type::get<EventArgs>());
    } else {
        return Engine::Boxed::Unbox<V>(value);
    }
}

template <typename P>
std::remove_cvref_t<P> ArgAt(const rttr::variant* values, int32_t count, int32_t index) {
    if (index >= count) return std::remove_cvref_t<P>{};
    return ValueAs<P>(values[index]);
}

template <typename C, typename M, typename... P, std::size_t... I>
void CallWith(C* self, M method, const rttr::variant* values, int32_t count, std::index_sequence<I...>) {
    // Arguments are unboxed into locals first so that a cast failure leaves the method uncalled.
    (void)values;
    (void)count;
    std::tuple<std::remove_cvref_t<P>...> args{ArgAt<P>(values, count, static_cast<int32_t>(I))...};
    (self->*method)(std::get<I>(args)...);
}

template <typename... P>
std::vector<EventParameter> ParametersOf(std::initializer_list<const char*> names) {
    std::vector<EventParameter> out{EventParameter{Engine::String(""), KeyTypeOf<std::remove_cvref_t<P>>(),
                                                   std::is_same_v<std::remove_cvref_t<P>, EventArgs>}...};
    std::size_t i = 0;
    for (const char* name : names) {
        if (i < out.size() && name) out[i].Name = Engine::String(name);
        ++i;
    }
    return out;
}
// Liveness of an engine object through its handle.
Engine::DelegateTarget EngineObjectTarget(const Engine::Object* object);
}  // namespace Detail

template <typename C>
EventTarget EventTarget::Of(C* object) {
    EventTarget t;
    if (!object) return t;
    if constexpr (std::is_base_of_v<Engine::Object, C>) {
        t.Identity = Detail::EngineObjectTarget(object);
    } else {
        t.Identity = Engine::DelegateTarget::Of(object);
    }
    t.Self = const_cast<void*>(static_cast<const void*>(object));
    t.SelfType = std::type_index(typeid(C));
    return t;
}

template <typename C, typename R, typename... P>
std::shared_ptr<const EventMethod> EventMethod::Of(Engine::String name, R (C::*method)(P...),
                                                   std::initializer_list<const char*> parameterNames) {
    return std::make_shared<const EventMethod>(
        std::move(name), Engine::MethodId::Of(method), std::type_index(typeid(C)), Detail::ParametersOf<P...>(parameterNames),
        [method](void* self, const rttr::variant* values, int32_t count) {
            Detail::CallWith<C, decltype(method), P...>(static_cast<C*>(self), method, values, count,
                                                        std::index_sequence_for<P...>{});
        });
}

template <typename C, typename R, typename... P>
std::shared_ptr<const EventMethod> EventMethod::Of(Engine::String name, R (C::*method)(P...) const,
                                                   std::initializer_list<const char*> parameterNames) {
    return std::make_shared<const EventMethod>(
        std::move(name), Engine::MethodId::Of(method), std::type_index(typeid(C)), Detail::ParametersOf<P...>(parameterNames),
        [method](void* self, const rttr::variant* values, int32_t count) {
            Detail::CallWith<const C, decltype(method), P...>(static_cast<const C*>(self), method, values, count,
                                                              std::index_sequence_for<P...>{});
        });
}

}  // namespace Veko::Events
