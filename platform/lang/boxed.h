#pragma once
// `rttr::variant` as the managed `object`: boxed equality, hashing, default text and checked
// unboxing. An invalid variant is null; so is a variant holding a null pointer or shared_ptr.
#include <rttr/type.h>
#include <rttr/variant.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"

namespace Engine {


namespace Boxed {

bool IsNull(const rttr::variant& v);

// The run-time type of a boxed value: for a pointer or shared_ptr, the most derived registered
// class of the object it points to (classes need RTTR_ENABLE for that). Null has no type:
// NullReferenceException, as GetType() on null.
rttr::type RuntimeType(const rttr::variant& v);
// Short name ("Int32", "String", "SaveSlotData") and full name ("Engine.Int32",
// "Veko.Data.Persistent.SaveSlotData") of a type or of a boxed value's run-time type.
String TypeName(const rttr::type& t);
String FullTypeName(const rttr::type& t);
String TypeName(const rttr::variant& v);
String FullTypeName(const rttr::variant& v);

// Same run-time type and equal value: an int 1 is not a long 1; a NaN equals a NaN; strings
// compare ordinally; references compare by identity; null equals null. Other value types
// compare with their operator== (a type without one never equals anything but itself).
bool Equals(const rttr::variant& a, const rttr::variant& b);
// Consistent with Equals for numbers, bools, chars, strings, enums and registered references;
// other value types hash by type only unless a hasher is registered. Integers of up to 32 bits
// hash to their value, wider ones fold their halves; floats and doubles hash their bits with both
// zeros at 0; shared objects hash by address, engine handles by instance id (0 when null).
int32_t GetHashCode(const rttr::variant& v);

namespace detail {
void RegisterHashFunction(const rttr::type& t, int32_t (*hash)(const rttr::variant&));
// Boxed handles to engine objects (Ref<T>): `liveId` gives the instance id of the live object, 0
// for none. They hash to that id and compare equal when the ids are (any two null handles too).
void RegisterHandleFunction(const rttr::type& t, int32_t (*liveId)(const rttr::variant&));
inline int32_t FoldHash(uint64_t bits) {
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}
inline int32_t FloatHash(float f) {
    if (f != f) return 0x7FC00000;
    if (f == 0.0f) return 0;
    return static_cast<int32_t>(std::bit_cast<uint32_t>(f));
}
inline int32_t DoubleHash(double d) {
    if (d != d) return FoldHash(0x7FF8000000000000ULL);
    if (d == 0.0) return 0;
    return FoldHash(std::bit_cast<uint64_t>(d));
}
}  // namespace detail

// Invariant default text: "True"/"False", integers, float as G7 and double as G15, a string as is,
// an enum member's name (its number when it names none), a registered "ToString" method's
// result, otherwise the full type name. Null gives "".
String ToString(const rttr::variant& v);

namespace detail {
[[noreturn]] void ThrowInvalidCast(const rttr::variant& from, const rttr::type& to);
[[noreturn]] void ThrowNullUnbox(const rttr::type& to);
// The object a boxed shared_ptr owns, shared; null when its type was not registered with
// RegisterSharedOwner.
std::shared_ptr<const void> SharedOwner(const rttr::variant& v);
struct ReferenceFunctions {
    std::shared_ptr<const void> (*owner)(const rttr::variant&);
    const void* (*identity)(const rttr::variant&);
    // Any boxed value as this shared_ptr type: null for null, re-pointed for a related class,
    // invalid when it cannot be.
    rttr::variant (*rebox)(const rttr::variant&);
};
void RegisterReferenceFunctions(const rttr::type& t, const ReferenceFunctions& functions);

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};
}  // namespace detail

template <typename T>
void RegisterSharedOwner();

// The hash code of a value without boxing it, equal to GetHashCode of the boxed value.
template <typename T>
int32_t HashCode(const T& value) {
    if constexpr (std::is_same_v<T, rttr::variant>) {
        return GetHashCode(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::FloatHash(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return detail::DoubleHash(value);
    } else if constexpr (std::is_enum_v<T>) {
        return HashCode(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) return static_cast<int32_t>(value);
        else if constexpr (sizeof(T) == 4) return static_cast<int32_t>(static_cast<uint32_t>(value));
        else return detail::FoldHash(static_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<T, String>) {
        return value.IsNull() ? 0 : static_cast<int32_t>(value.Hash());
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using U = typename T::element_type;
        static const bool registered = (RegisterSharedOwner<std::remove_const_t<U>>(), true);
        (void)registered;
        const void* id = value.get();
        if constexpr (std::is_polymorphic_v<U>) id = dynamic_cast<const void*>(value.get());
        return id == nullptr ? 0 : detail::FoldHash(reinterpret_cast<uintptr_t>(id));
    } else if constexpr (requires { value.InstanceId(); value.Alive(); }) {
        return value.Alive() ? value.InstanceId() : 0;
    } else {
        return GetHashCode(rttr::variant(value));
    }
}

// Gives a value type with std::hash a hash code consistent with its operator==.
template <typename T>
void RegisterHash() {
    detail::RegisterHashFunction(rttr::type::get<T>(), [](const rttr::variant& v) {
        return static_cast<int32_t>(std::hash<T>{}(v.get_value<T>()));
    });
}


// Lets a boxed std::shared_ptr<T> unbox as a shared_ptr to any of T's registered bases or
// derived classes, and compare by object identity across those types. Call once per reference
// type, next to its registration.
template <typename T>
void RegisterSharedOwner();

// The value as the given type, where a variable of that type can hold it: the value itself for
// the same type, null for a String or registered shared_ptr type, a registered shared_ptr
// re-pointed to a related class. An invalid variant when it cannot be.
rttr::variant AsType(const rttr::variant& v, const rttr::type& target);

// Boxes a value; a shared_ptr's class is registered with RegisterSharedOwner on first use.
template <typename T>
rttr::variant Box(T value) {
    if constexpr (detail::IsSharedPtr<T>::value) {
        static const bool registered = (RegisterSharedOwner<typename T::element_type>(), true);
        (void)registered;
    }
    return rttr::variant(std::move(value));
}

template <typename T>
bool Is(const rttr::variant& v) {
    return !IsNull(v) && v.is_type<T>();
}

// Checked unboxing. A wrong type is an InvalidCastException; null unboxes as null for a string,
// shared_ptr or optional and is a NullReferenceException for any other value type.
// A shared_ptr target also accepts a boxed shared_ptr to a related class (see RegisterSharedOwner).
template <typename T>
T Unbox(const rttr::variant& v) {
    if constexpr (detail::IsSharedPtr<T>::value) {
        using U = typename T::element_type;
        if (IsNull(v)) return T();
        if (v.is_type<T>()) return v.get_value<T>();
        if (v.get_type().is_wrapper()) {
            auto* raw = rttr::instance(v).get_wrapped_instance().template try_convert<std::remove_const_t<U>>();
            if (raw) {
                if (auto owner = detail::SharedOwner(v)) return T(owner, raw);
            }
        }
        detail::ThrowInvalidCast(v, rttr::type::get<T>());
    } else if constexpr (detail::IsOptional<T>::value) {
        using U = typename T::value_type;
        if (IsNull(v)) return T();
        if (v.is_type<T>()) return v.get_value<T>();
        if (v.is_type<U>()) return T(v.get_value<U>());
        detail::ThrowInvalidCast(v, rttr::type::get<U>());
    } else if constexpr (std::is_same_v<T, String>) {
        if (IsNull(v)) return String();
        if (v.is_type<String>()) return v.get_value<String>();
        detail::ThrowInvalidCast(v, rttr::type::get<T>());
    } else {
        if (IsNull(v)) detail::ThrowNullUnbox(rttr::type::get<T>());
        if (v.is_type<T>()) return v.get_value<T>();
        detail::ThrowInvalidCast(v, rttr::type::get<T>());
    }
}

template <typename T>
void RegisterSharedOwner() {
    detail::ReferenceFunctions f;
    f.owner = [](const rttr::variant& v) -> std::shared_ptr<const void> { return v.get_value<std::shared_ptr<T>>(); };
    f.identity = [](const rttr::variant& v) -> const void* {
        const T* p = v.get_value<std::shared_ptr<T>>().get();
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(p);
        else return p;
    };
    f.rebox = [](const rttr::variant& v) -> rttr::variant {
        try {
            return rttr::variant(Unbox<std::shared_ptr<T>>(v));
        } catch (const InvalidCastException&) {
            return rttr::variant();
        }
    };
    detail::RegisterReferenceFunctions(rttr::type::get<std::shared_ptr<T>>(), f);
}

}  // namespace Boxed
}  // namespace Engine
