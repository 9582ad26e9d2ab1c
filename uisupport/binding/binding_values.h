#pragma once
// How typed values cross as dynamic values (rttr::variant; empty = null, a null String too), and
// the value rules the binders share: null tests, zero values, equality.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cmath>
#include <memory>
#include <type_traits>

#include "platform/lang/boxed.h"
#include "platform/lang/string.h"

namespace Veko::DataBinding {

template <typename T>
struct IsRefHandle : std::false_type {};
template <typename U>
struct IsRefHandle<Engine::Ref<U>> : std::true_type {};

// Reference kinds may be null; value kinds never are.
template <typename T>
bool IsNullValue(const T& v) {
    if constexpr (std::is_same_v<T, rttr::variant>) {
        if (!v.is_valid()) return true;
        static const rttr::type text = rttr::type::get<Engine::String>();
        const rttr::type t = v.get_type();
        if (t == text) return v.template get_value<Engine::String>().IsNull();
        if (t.is_arithmetic()) return false;
        return Engine::Boxed::IsNull(v);
    }
    else if constexpr (std::is_same_v<T, Engine::String>) return v.IsNull();
    else if constexpr (Engine::Boxed::detail::IsSharedPtr<T>::value) return v == nullptr;
    else if constexpr (IsRefHandle<T>::value) return !v.Alive();
    else return false;
}

template <typename T>
rttr::variant ToBoxed(const T& v) {
    if constexpr (std::is_same_v<T, rttr::variant>) return IsNullValue(v) ? rttr::variant() : v;
    else if (IsNullValue(v)) return rttr::variant();
    else return Engine::Boxed::Box(v);
}

// The zero value of a run-time type: primitives, enumerations and registered value structures
// get theirs, typed empty handles for Ref and shared_ptr types; null otherwise.
rttr::variant ZeroOf(const rttr::type& type);

// A dynamic value as T: null gives T's zero value; a value of another type is an
// InvalidCastException.
template <typename T>
T FromBoxed(const rttr::variant& v) {
    if constexpr (std::is_same_v<T, rttr::variant>) {
        return v;
    } else {
        if (IsNullValue(v)) return T{};
        return Engine::Boxed::Unbox<T>(v);
    }
}

// The kind's own equality: floats as the runtime compares them (NaN equals NaN, +0 equals -0),
// references by identity with null equal to null only.
template <typename T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, rttr::variant>) {
        return Engine::Boxed::Equals(IsNullValue(a) ? rttr::variant() : a, IsNullValue(b) ? rttr::variant() : b);
    } else if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::is_same_v<T, Engine::String>) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
        return a == b;
    } else if constexpr (requires { a == b; }) {
        return a == b;
    } else {
        return Engine::Boxed::Equals(rttr::variant(a), rttr::variant(b));
    }
}

}  // namespace Veko::DataBinding
