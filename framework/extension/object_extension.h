#pragma once
// Extension operations on any value: tolerant conversions, type tests, members by name and
// attribute, and member-wise copies. Objects are boxed (rttr::variant); reference types are boxed
// std::shared_ptr, whose run-time type is the most derived registered class.
#include <rttr/method.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/lang/boxed.h"
#include "platform/lang/convert.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/decimal.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/reflection.h"
#include "platform/lang/string.h"

namespace Veko::Extension {
// Two attributes of one kind where only one was expected.
class AmbiguousMatchException : public Engine::SystemException {
public:
    AmbiguousMatchException() : Engine::SystemException(Engine::String(), "Ambiguous match found.") {}
    const char* TypeName() const noexcept override { return "AmbiguousMatchException"; }
};
}  // namespace Veko::Extension

namespace Veko::Extension::ObjectExtension {

using Engine::BindingFlags;

namespace Detail {
void LogCastFailure(const std::exception& failure);
rttr::variant ChangeTypeInvariant(const rttr::variant& value, const rttr::type& target);
// The registered name of an enumeration value, or its number as text.
Engine::String EnumText(const rttr::variant& value);
[[noreturn]] void ThrowEnumCast(const char* from);
template <typename T>
constexpr bool IsConvertible = Engine::ConvertScalar<T> || std::is_same_v<T, Engine::String>;
// Types whose variables hold references, so null is one of their values.
template <typename T>
constexpr bool HoldsReference = std::is_same_v<T, Engine::String> || std::is_pointer_v<T> ||
                                Engine::Boxed::detail::IsSharedPtr<T>::value ||
                                Engine::Boxed::detail::IsOptional<T>::value || std::is_same_v<T, rttr::variant>;
bool IsScalar(const rttr::type& t);
// Standard converters: every value converts to text, text converts to the scalar kinds and enums.
bool CanConvert(const rttr::type& from, const rttr::type& to);
rttr::variant ConvertWithConverter(const rttr::variant& value, const rttr::type& to);
rttr::type TypeOf(const rttr::variant& obj);
// Every member must carry at most one attribute of the kind; two are an AmbiguousMatchException.
void ThrowIfTwice(std::size_t count);
template <typename A>
std::size_t CountAttributes(const std::vector<rttr::variant>& attributes) {
    std::size_t n = 0;
    const rttr::type wanted = rttr::type::get<A>();
    for (const auto& a : attributes)
        if (a.is_type<A>() || a.get_type().is_derived_from(wanted)) ++n;
    return n;
}
// A type's attributes, then (when asked) those of its bases from the nearest to the root.
std::vector<rttr::variant> TypeAttributes(const rttr::type& type, bool includeInherited);
void CopyMembers(const rttr::variant& target, const rttr::variant& source, const std::vector<Engine::String>& ignore,
                 bool fields);
}  // namespace Detail

inline bool IsNull(const rttr::variant& obj) { return Engine::Boxed::IsNull(obj); }
inline bool IsNotNull(const rttr::variant& obj) { return !Engine::Boxed::IsNull(obj); }

// `obj` converted to T with the runtime's general conversion in the invariant culture. A failed
// conversion (null for a value type included) is logged as information and gives T's zero value
// (0, false, null). Never throws.
template <typename T>
T CastType(const rttr::variant& obj) {
    try {
        if (Engine::Boxed::IsNull(obj)) {
            if constexpr (Detail::HoldsReference<T>) return T{};
            else Detail::ChangeTypeInvariant(obj, rttr::type::get<T>());  // throws the null-to-value-type error
            return T{};
        }
        if (obj.get_type() == rttr::type::get<T>()) return obj.template get_value<T>();
        if constexpr (std::is_same_v<T, Engine::String>) {
            if (obj.get_type().is_enumeration()) return Detail::EnumText(obj);
        }
        if constexpr (std::is_enum_v<T>) Detail::ThrowEnumCast(Engine::Boxed::TypeName(obj).ToUtf8().c_str());
        const rttr::variant converted = Detail::ChangeTypeInvariant(obj, rttr::type::get<T>());
        if (!converted.is_valid()) return T{};
        if (!converted.is_type<T>()) return T{};  // the cast to T fails quietly
        return converted.template get_value<T>();
    } catch (const std::exception& failure) {
        Detail::LogCastFailure(failure);
        return T{};
    }
}

// Boxed form for a target known at run time; a failure gives DefaultValue(target) (a zero value
// for a value type, an invalid variant for null).
rttr::variant CastType(const rttr::variant& obj, const rttr::type& target);

// Typed form: the same rules without boxing when both sides are convertible kinds.
template <typename T, typename From>
    requires(!std::is_same_v<std::remove_cvref_t<From>, rttr::variant>)
T CastType(const From& obj) {
    if constexpr (std::is_same_v<From, T>) {
        return obj;
    } else if constexpr (Detail::IsConvertible<T> && Detail::IsConvertible<From>) {
        if constexpr (std::is_same_v<From, Engine::String>) {
            // A null text is a null object, not the runtime's "null text reads as zero".
            if (obj.IsNull()) return CastType<T>(rttr::variant());
        }
        try {
            if constexpr (std::is_same_v<From, Engine::String>)
                return Engine::Convert::ConvertText<T>(obj, Engine::CultureInfo::InvariantCulture());
            else
                return Engine::Convert::ConvertValue<T>(obj, Engine::CultureInfo::InvariantCulture());
        } catch (const std::exception& failure) {
            Detail::LogCastFailure(failure);
            return T{};
        }
    } else {
        return CastType<T>(rttr::variant(obj));
    }
}

inline int32_t AsInt(const rttr::variant& obj) { return CastType<int32_t>(obj); }
inline int64_t AsLong(const rttr::variant& obj) { return CastType<int64_t>(obj); }
inline int16_t AsShort(const rttr::variant& obj) { return CastType<int16_t>(obj); }
inline float AsFloat(const rttr::variant& obj) { return CastType<float>(obj); }
inline double AsDouble(const rttr::variant& obj) { return CastType<double>(obj); }
inline Engine::Decimal AsDecimal(const rttr::variant& obj) { return CastType<Engine::Decimal>(obj); }

// Null for null, else the default text in the current culture.
Engine::String AsString(const rttr::variant& obj);
// The default text with that culture; empty for null.
Engine::String AsString(const rttr::variant& obj, const Engine::CultureInfo& provider);
Engine::String AsInvariantString(const rttr::variant& obj);

// Converter-based conversion: defaultValue for null or when no standard converter serves; the
// converters' own errors pass through.
template <typename T>
T ConvertTo(const rttr::variant& obj, T defaultValue = T{}) {
    if (Engine::Boxed::IsNull(obj)) return defaultValue;
    if (obj.get_type() == rttr::type::get<T>()) return obj.template get_value<T>();
    const rttr::type to = rttr::type::get<T>();
    if (!Detail::CanConvert(obj.get_type(), to)) return defaultValue;
    const rttr::variant converted = Detail::ConvertWithConverter(obj, to);
    if constexpr (Detail::HoldsReference<T>) {
        if (Engine::Boxed::IsNull(converted)) return T{};
    }
    return Engine::Boxed::Unbox<T>(converted);
}
template <typename T>
bool CanConvertTo(const rttr::variant& obj) {
    if (Engine::Boxed::IsNull(obj)) return false;
    return Detail::CanConvert(obj.get_type(), rttr::type::get<T>());
}

// Whether the run-time type is `type` or a class derived from it.
bool IsInherits(const rttr::variant& obj, const rttr::type& type);
// Whether the object's run-time type lists the interface T among its interfaces; the
// null-reference error for null.
bool ImplementsInterface(const rttr::variant& obj, const rttr::type& interfaceType);
template <typename T>
bool ImplementsInterface(const rttr::variant& obj) {
    return ImplementsInterface(obj, rttr::type::get<T>());
}
// Whether a variable of `type` accepts the object (null is accepted by reference types only).
bool IsAssignableTo(const rttr::variant& obj, const rttr::type& type);
template <typename T>
bool IsAssignableTo(const rttr::variant& obj) {
    return IsAssignableTo(obj, rttr::type::get<T>());
}

// Member values by name on the run-time type; null (an invalid variant) when there is no such
// member; setting a missing member does nothing. Errors of the access itself pass through.
rttr::variant GetField(const rttr::variant& obj, const Engine::String& name, BindingFlags flags = BindingFlags::All);
rttr::variant GetProperty(const rttr::variant& obj, const Engine::String& name, BindingFlags flags = BindingFlags::All);
void SetField(const rttr::variant& obj, const Engine::String& name, const rttr::variant& value,
              BindingFlags flags = BindingFlags::All);
void SetProperty(const rttr::variant& obj, const Engine::String& name, const rttr::variant& value,
                 BindingFlags flags = BindingFlags::All);
// The method of that name; nullopt when none; AmbiguousMatchException for an overloaded name.
std::optional<rttr::method> GetMethod(const rttr::variant& obj, const Engine::String& name,
                                      BindingFlags flags = BindingFlags::All);
// The method's result (invalid for none or void); a wrong argument list is an ArgumentException.
rttr::variant InvokeMethod(const rttr::variant& obj, const Engine::String& name, BindingFlags flags,
                           const std::vector<rttr::variant>& arguments);
rttr::variant InvokeMethod(const rttr::variant& obj, const Engine::String& name,
                           const std::vector<rttr::variant>& arguments = {});

template <typename A>
std::vector<Engine::Reflection::Member> GetFieldsWithAttribute(const rttr::variant& obj,
                                                               BindingFlags flags = BindingFlags::All) {
    std::vector<Engine::Reflection::Member> found;
    for (const auto& m : Engine::Reflection::Fields(Detail::TypeOf(obj), flags)) {
        const std::size_t n = Detail::CountAttributes<A>(m.Attributes());
        Detail::ThrowIfTwice(n);
        if (n == 1) found.push_back(m);
    }
    return found;
}
template <typename A>
std::vector<Engine::Reflection::Member> GetPropertiesWithAttribute(const rttr::variant& obj,
                                                                   BindingFlags flags = BindingFlags::All) {
    std::vector<Engine::Reflection::Member> found;
    for (const auto& m : Engine::Reflection::Properties(Detail::TypeOf(obj), flags)) {
        const std::size_t n = Detail::CountAttributes<A>(m.Attributes());
        Detail::ThrowIfTwice(n);
        if (n == 1) found.push_back(m);
    }
    return found;
}
template <typename A>
std::vector<rttr::method> GetMethodsWithAttribute(const rttr::variant& obj, BindingFlags flags = BindingFlags::All) {
    std::vector<rttr::method> found;
    for (const auto& m : Engine::Reflection::Methods(Detail::TypeOf(obj), flags)) {
        const std::size_t n = Detail::CountAttributes<A>(Engine::Reflection::AttributesOf(m));
        Detail::ThrowIfTwice(n);
        if (n == 1) found.push_back(m);
    }
    return found;
}

// Attributes of the object when it holds an rttr::type, else of its run-time type.
template <typename A>
std::vector<A> GetAttributes(const rttr::variant& obj, bool includeInherited = true) {
    const rttr::type type = obj.is_type<rttr::type>() ? obj.get_value<rttr::type>() : Detail::TypeOf(obj);
    std::vector<A> found;
    const rttr::type wanted = rttr::type::get<A>();
    for (const auto& a : Detail::TypeAttributes(type, includeInherited)) {
        if (a.is_type<A>()) found.push_back(a.get_value<A>());
        else if (a.get_type().is_derived_from(wanted))
            if (const A* p = rttr::instance(a).try_convert<A>()) found.push_back(*p);
    }
    return found;
}
template <typename A>
std::optional<A> GetAttribute(const rttr::variant& obj, bool includeInherited = true) {
    auto all = GetAttributes<A>(obj, includeInherited);
    if (all.empty()) return std::nullopt;
    return all.front();
}

// Copies the public readable and writable properties of `source` onto `target` (same run-time
// type, else ArgumentException "The source type must be the same as the target"), skipping the
// names given.
void CopyPropertiesFrom(const rttr::variant& target, const rttr::variant& source,
                        const std::vector<Engine::String>& ignoreProperties);
void CopyPropertiesFrom(const rttr::variant& target, const rttr::variant& source,
                        const Engine::String& ignoreProperty = Engine::String(""));
// The same for public fields.
void CopyFieldsFrom(const rttr::variant& target, const rttr::variant& source,
                    const std::vector<Engine::String>& ignoreFields);
void CopyFieldsFrom(const rttr::variant& target, const rttr::variant& source,
                    const Engine::String& ignoreField = Engine::String(""));
void CopyPropertiesAndFieldsFrom(const rttr::variant& target, const rttr::variant& source);

}  // namespace Veko::Extension::ObjectExtension
