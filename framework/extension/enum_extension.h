#pragma once
// Flag arithmetic, parsing a member by name and the position of a value among the members of an
// enumeration type E. Names and member order come from the enumeration's RTTR registration.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <vector>

#include "framework/extension/detail/common.h"
#include "platform/lang/reflection.h"

namespace Veko::Extension::Detail {

// The numeric value as a signed 32-bit integer; one that does not fit is the overflow error.
template <typename E>
int32_t EnumToInt32(E value) {
    using U = std::underlying_type_t<E>;
    const auto raw = static_cast<U>(value);
    if constexpr (std::is_signed_v<U>) {
        if (static_cast<int64_t>(raw) < std::numeric_limits<int32_t>::min() ||
            static_cast<int64_t>(raw) > std::numeric_limits<int32_t>::max())
            throw Engine::OverflowException(Engine::String("Value was either too large or too small for an Int32."));
    } else {
        if (static_cast<uint64_t>(raw) > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            throw Engine::OverflowException(Engine::String("Value was either too large or too small for an Int32."));
    }
    return static_cast<int32_t>(raw);
}
template <typename E>
E EnumFromInt32(int32_t value) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(value));
}

template <typename E, typename R>
E ApplyFlags(E enumValue, const R& flags, bool set) {
    int32_t v = EnumToInt32(enumValue);
    for (const E& flag : flags) {
        const int32_t f = EnumToInt32(flag);
        v = set ? (v | f) : (v & ~f);
    }
    return EnumFromInt32<E>(v);
}

template <typename E, typename Number>
int32_t EnumIndexOf(Number number) {
    if (!std::is_same_v<std::underlying_type_t<E>, Number>)
        throw Engine::InvalidCastException(Engine::String("Specified cast is not valid."));
    const auto members = Engine::Reflection::EnumMembers<E>();
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].Number == static_cast<int64_t>(number)) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace Veko::Extension::Detail

namespace Veko::Extension::EnumExtension {

template <typename E>
    requires std::is_enum_v<E>
E SetFlags(E enumValue, std::initializer_list<E> flags) {
    return Detail::ApplyFlags(enumValue, flags, true);
}
template <typename E>
    requires std::is_enum_v<E>
E SetFlags(E enumValue, const std::vector<E>& flags) {
    return Detail::ApplyFlags(enumValue, flags, true);
}
// An absent flags array is the null-reference error.
template <typename E>
    requires std::is_enum_v<E>
E SetFlags(E enumValue, const std::vector<E>* flags) {
    return Detail::ApplyFlags(enumValue, Detail::Deref(flags), true);
}
template <typename E>
    requires std::is_enum_v<E>
E SetFlag(E enumValue, std::type_identity_t<E> flag) {
    return SetFlags(enumValue, {flag});
}
template <typename E>
    requires std::is_enum_v<E>
E ClearFlags(E enumValue, std::initializer_list<E> flags) {
    return Detail::ApplyFlags(enumValue, flags, false);
}
template <typename E>
    requires std::is_enum_v<E>
E ClearFlags(E enumValue, const std::vector<E>& flags) {
    return Detail::ApplyFlags(enumValue, flags, false);
}
template <typename E>
    requires std::is_enum_v<E>
E ClearFlags(E enumValue, const std::vector<E>* flags) {
    return Detail::ApplyFlags(enumValue, Detail::Deref(flags), false);
}
template <typename E>
    requires std::is_enum_v<E>
E ClearFlag(E enumValue, std::type_identity_t<E> flag) {
    return ClearFlags(enumValue, {flag});
}

// Tests bit number (flag mod 32) of the value: the flag is a bit position, not a mask.
template <typename E>
    requires std::is_enum_v<E>
bool ContainsFlag(E enumValue, std::type_identity_t<E> flag) {
    const int32_t v = Detail::EnumToInt32(enumValue);
    const int32_t bit = (Detail::EnumToInt32(flag) % 32) & 31;  // a negative remainder shifts as the runtime masks it
    return (static_cast<uint32_t>(v) >> bit & 1u) != 0;
}
// Every bit of `flag` set in the value, read at the full underlying width with no range check.
template <typename E>
    requires std::is_enum_v<E>
bool ContainsFlagUnsafe(E enumValue, std::type_identity_t<E> flag) noexcept {
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    const auto v = static_cast<U>(enumValue);
    const auto f = static_cast<U>(flag);
    return (v & f) == f;
}

// The member named exactly `strValue` (case-sensitive; numeric texts are not names), else zero.
template <typename E>
    requires std::is_enum_v<E>
bool TryParse(E /*enumValue*/, const Engine::String& strValue, E& returnValue) {
    if (strValue.IsNull()) throw Engine::ArgumentNullException(Engine::String("strValue"));
    return Engine::Reflection::TryParseEnum<E>(strValue, returnValue);
}
template <typename E>
    requires std::is_enum_v<E>
E FromString(E enumValue, const Engine::String& strValue) {
    E result{};
    TryParse(enumValue, strValue, result);
    return result;
}

// The position of the first member with this value in member order (ascending by unsigned value,
// so negative members come last); -1 when none. The enumeration's underlying type must be the
// overload's, else the invalid-cast error.
template <typename E>
    requires std::is_enum_v<E>
int32_t EnumIndex(E /*enumValue*/, int32_t intValue) {
    return Detail::EnumIndexOf<E>(intValue);
}
template <typename E>
    requires std::is_enum_v<E>
int32_t EnumIndex(E /*enumValue*/, uint8_t byteValue) {
    return Detail::EnumIndexOf<E>(byteValue);
}

}  // namespace Veko::Extension::EnumExtension
