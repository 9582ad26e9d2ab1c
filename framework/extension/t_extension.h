#pragma once
// Generic extension operations on any value: null and emptiness tests, equality against a list,
// an optional form, flag tests and deep copies.
#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/extension/detail/common.h"
#include "platform/lang/binary_serializer.h"
#include "platform/lang/io/memory_stream.h"

namespace Veko::Extension::TExtension {

template <typename T>
bool IsNull(const T& value) {
    return Detail::IsNullValue(value);
}
template <typename T>
bool IsNotNull(const T& value) {
    return !Detail::IsNullValue(value);
}

// Null, an empty text or collection, or (for any other value) the type's default value.
template <typename T>
bool IsEmpty(const T& value) {
    if (Detail::IsNullValue(value)) return true;
    if constexpr (std::is_same_v<T, Engine::String>) {
        return value.Length() == 0;
    } else if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else if constexpr (std::is_default_constructible_v<T> && std::equality_comparable<T>) {
        return value == T{};
    } else {
        return false;
    }
}
template <typename T>
bool IsNotEmpty(const T& value) {
    return !IsEmpty(value);
}

// The value as an optional, empty for a null one.
template <typename T>
std::optional<T> ToNullable(const T& value) {
    if (Detail::IsNullValue(value)) return std::nullopt;
    return value;
}

// Whether every bit of flags is set in the enumeration value (true for no flags).
template <typename E>
    requires std::is_enum_v<E>
bool HasFlags(E value, E flags) {
    using U = std::underlying_type_t<E>;
    return (static_cast<U>(value) & static_cast<U>(flags)) == static_cast<U>(flags);
}

// Whether `value` equals (by its own equality) an element; false for a null array.
template <typename T>
bool EqualsAny(const T& value, const std::vector<T>* values) {
    if (values == nullptr) return false;
    return std::find(values->begin(), values->end(), value) != values->end();
}
template <typename T>
bool EqualsAny(const T& value, const std::vector<T>& values) {
    return EqualsAny(value, &values);
}
template <typename T>
bool EqualsAny(const T& value, std::initializer_list<T> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}
template <typename T>
bool EqualsNone(const T& value, const std::vector<T>* values) {
    return !EqualsAny(value, values);
}
template <typename T>
bool EqualsNone(const T& value, const std::vector<T>& values) {
    return !EqualsAny(value, &values);
}
template <typename T>
bool EqualsNone(const T& value, std::initializer_list<T> values) {
    return !EqualsAny(value, values);
}

// A copy by a binary serialisation round trip through a memory stream, which is closed in every
// case: an independent tree (a shared reference held twice comes back as two copies). A type not
// marked serialisable (SerializationException) or a result that is no T (InvalidCastException)
// passes to the caller.
template <typename T>
T DeepCopy(const T& target) {
    Engine::MemoryStream stream;
    struct Close {
        Engine::MemoryStream& stream;
        ~Close() { stream.Dispose(); }
    } close{stream};
    Engine::BinarySerializer::Serialize(stream, target);
    stream.Position(0);
    return Engine::BinarySerializer::DeserializeAs<T>(stream);
}

}  // namespace Veko::Extension::TExtension
