#pragma once
// What every value scrambled in memory shares: the marker type, and for the scalar members the
// runtime's conversion interface, ordering and untyped equality over the plain value.
// The parts that box values live in anti_cheat_value.cpp, instantiated there for each member,
// so this header stays free of reflection templates.
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/lang/convert.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/decimal.h"
#include "platform/lang/string.h"

namespace rttr {
class variant;
class type;
}  // namespace rttr

namespace Veko::Data::Persistent {
class sInt;
class sFloat;
}  // namespace Veko::Data::Persistent

namespace Veko::Data::Security {

class SerializationInfo;

// Marker of the scrambled types. At run time the same mark is the reflection metadata
// IAntiCheatValueKey on their registrations (see AntiCheatExtension::IsAntiCheatValue).
struct IAntiCheatValue {};
inline constexpr const char* IAntiCheatValueKey = "IAntiCheatValue";

// The runtime's type codes, with its numbering.
enum class TypeCode : int32_t {
    Empty = 0,
    Object = 1,
    DBNull = 2,
    Boolean = 3,
    Char = 4,
    SByte = 5,
    Byte = 6,
    Int16 = 7,
    UInt16 = 8,
    Int32 = 9,
    UInt32 = 10,
    Int64 = 11,
    UInt64 = 12,
    Single = 13,
    Double = 14,
    Decimal = 15,
    DateTime = 16,
    String = 18,
};

namespace AntiCheatDetail {

// The boxed hash of a plain value (Engine::Boxed::GetHashCode), so a member hashes as its value.
template <typename T>
int32_t PlainHash(const T& value);

// The runtime's ordering of T: a NaN sorts before every number and equals a NaN; text ordinal.
template <typename T>
int32_t PlainCompare(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (a < b) return -1;
        if (a > b) return 1;
        if (a == b) return 0;
        if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
        return 1;
    } else if constexpr (std::is_same_v<T, Engine::String>) {
        const int32_t c = Engine::String::CompareOrdinal(a, b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    } else if constexpr (std::is_same_v<T, Engine::Decimal>) {
        return Engine::Decimal::Compare(a, b);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

template <typename T>
inline constexpr bool IsCharType = std::is_same_v<T, char> || std::is_same_v<T, char8_t> ||
                                   std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t> ||
                                   std::is_same_v<T, wchar_t>;

// A plain operand of a comparison with a scrambled value (not bool: a flag is no number).
template <typename V>
concept PlainNumber = std::is_arithmetic_v<V> && !std::is_same_v<V, bool>;

// Mixed-sign comparison without the usual conversions' surprises.
template <typename A, typename B>
constexpr bool NumberEqual(A a, B b) noexcept {
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B> && !IsCharType<A> && !IsCharType<B>)
        return std::cmp_equal(a, b);
    else
        return a == b;
}

}  // namespace AntiCheatDetail

// Base of the scalar members (Self reads its plain value through Value()). Every provider is
// ignored except by the text member, which parses with it.
template <typename Self, typename T>
class AntiCheatScalar : public IAntiCheatValue {
public:
    // Every scalar member answers the 32-bit integer code, whatever it holds.
    TypeCode GetTypeCode() const noexcept { return TypeCode::Int32; }

#define VEKO_ANTI_CHEAT_CONVERT(Name, To)                                                                 \
    To Name(const Engine::CultureInfo& provider = Engine::CultureInfo::InvariantCulture()) const {        \
        return Engine::Convert::Name(Plain(), Provider(provider));                                        \
    }
    VEKO_ANTI_CHEAT_CONVERT(ToBoolean, bool)
    VEKO_ANTI_CHEAT_CONVERT(ToChar, char16_t)
    VEKO_ANTI_CHEAT_CONVERT(ToSByte, int8_t)
    VEKO_ANTI_CHEAT_CONVERT(ToByte, uint8_t)
    VEKO_ANTI_CHEAT_CONVERT(ToInt16, int16_t)
    VEKO_ANTI_CHEAT_CONVERT(ToUInt16, uint16_t)
    VEKO_ANTI_CHEAT_CONVERT(ToInt32, int32_t)
    VEKO_ANTI_CHEAT_CONVERT(ToUInt32, uint32_t)
    VEKO_ANTI_CHEAT_CONVERT(ToInt64, int64_t)
    VEKO_ANTI_CHEAT_CONVERT(ToUInt64, uint64_t)
    VEKO_ANTI_CHEAT_CONVERT(ToSingle, float)
    VEKO_ANTI_CHEAT_CONVERT(ToDouble, double)
    VEKO_ANTI_CHEAT_CONVERT(ToDecimal, Engine::Decimal)
    // An InvalidCastException for every member but the text, which parses a date.
    VEKO_ANTI_CHEAT_CONVERT(ToDateTime, Engine::DateTime)
#undef VEKO_ANTI_CHEAT_CONVERT

    // The plain value as the requested type, by the runtime's general conversion.
    rttr::variant ToType(const rttr::type& type,
                         const Engine::CultureInfo& provider = Engine::CultureInfo::InvariantCulture()) const;

    int32_t CompareTo(const T& other) const { return AntiCheatDetail::PlainCompare(Plain(), other); }
    // Against a boxed plain value; null sorts first; another type is an ArgumentException.
    int32_t CompareTo(const rttr::variant& obj) const;
    // True only for a boxed value of the same scrambled type that compares equal.
    bool Equals(const rttr::variant& obj) const;

protected:
    T Plain() const { return static_cast<const Self&>(*this).Value(); }
    static const Engine::CultureInfo& Provider(const Engine::CultureInfo& provider) {
        if constexpr (std::is_same_v<T, Engine::String>)
            return provider;
        else
            return Engine::CultureInfo::InvariantCulture();
    }
};

}  // namespace Veko::Data::Security
