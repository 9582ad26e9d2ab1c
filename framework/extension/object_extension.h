#pragma once
// Extension operations on any value.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <exception>
#include <type_traits>

#include "platform/lang/convert.h"
#include "platform/lang/string.h"

namespace Veko::Extension::ObjectExtension {

namespace Detail {
void LogCastFailure(const std::exception& failure);
rttr::variant ChangeTypeInvariant(const rttr::variant& value, const rttr::type& target);
// The registered name of an enumeration value, or its number as text.
Engine::String EnumText(const rttr::variant& value);
[[noreturn]] void ThrowEnumCast(const char* from);
template <typename T>
constexpr bool IsConvertible = Engine::ConvertScalar<T> || std::is_same_v<T, Engine::String>;
}  // namespace Detail

// `obj` converted to T with the runtime's general conversion in the invariant culture. A failed
// conversion is logged and gives T's zero value (0, false, null); a missing object gives the
// zero value too. Never throws.
template <typename T>
T CastType(const rttr::variant& obj) {
    try {
        if (!obj.is_valid()) return T{};
        if (obj.get_type() == rttr::type::get<T>()) return obj.template get_value<T>();
        if constexpr (std::is_same_v<T, Engine::String>) {
            if (obj.get_type().is_enumeration()) return Detail::EnumText(obj);
        }
        const rttr::variant converted = Detail::ChangeTypeInvariant(obj, rttr::type::get<T>());
        if (!converted.is_valid()) return T{};
        return converted.template get_value<T>();
    } catch (const std::exception& failure) {
        Detail::LogCastFailure(failure);
        return T{};
    }
}

// Boxed form for a target known at run time: an invalid variant stands for the zero value
// (the failure, if any, is logged).
rttr::variant CastType(const rttr::variant& obj, const rttr::type& target);

// Typed form: the same rules without boxing when both sides are convertible kinds.
template <typename T, typename From>
    requires(!std::is_same_v<std::remove_cvref_t<From>, rttr::variant>)
T CastType(const From& obj) {
    if constexpr (std::is_same_v<From, T>) {
        return obj;
    } else if constexpr (Detail::IsConvertible<T> && Detail::IsConvertible<From>) {
        try {
            if constexpr (std::is_same_v<From, Engine::String>)
                return Engine::Convert::ConvertText<T>(obj, Engine::CultureInfo::InvariantCulture());
            else
                return Engine::Convert::ConvertValue<T>(obj, Engine::CultureInfo::InvariantCulture());
        } catch (const std::exception& failure) {
            Detail::LogCastFailure(failure);
            return T{};
        }
    } else if constexpr (std::is_enum_v<T> && std::is_same_v<From, Engine::String>) {
        // The general conversion has no enumeration target.
        try {
            Detail::ThrowEnumCast("String");
        } catch (const std::exception& failure) {
            Detail::LogCastFailure(failure);
        }
        return T{};
    } else {
        return CastType<T>(rttr::variant(obj));
    }
}

}  // namespace Veko::Extension::ObjectExtension
