#pragma once
// The runtime's general conversion among bool, char16_t, the integers of 8 to 64 bits, float,
// double, Decimal, DateTime and String:
//  - bool <-> numbers (true is 1, non-zero is true); char16_t <-> integers only;
//  - narrowing is checked (OverflowException "Value was either too large or too small for an Int32.");
//  - float, double and Decimal become integers rounded half to even (2.5 -> 2, 3.5 -> 4);
//  - text is parsed under the culture (integers: NumberStyles::Integer, floats: Float with
//    thousands, Decimal: Number); null text gives 0, false or DateTime::MinValue; text becomes
//    bool from "True"/"False" in any case after trimming;
//  - DateTime converts only to and from text; every other pair is an InvalidCastException
//    ("Invalid cast from 'Boolean' to 'Char'.").
// Without a culture the current one is used, as the runtime does.
#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/lang/culture_info.h"
#include "platform/lang/date_time.h"
#include "platform/lang/decimal.h"
#include "platform/lang/string.h"

namespace rttr {
class variant;
class type;
}  // namespace rttr

namespace Engine {

template <typename T>
concept ConvertScalar =
    std::same_as<T, bool> || std::same_as<T, char16_t> || std::same_as<T, int8_t> || std::same_as<T, uint8_t> ||
    std::same_as<T, int16_t> || std::same_as<T, uint16_t> || std::same_as<T, int32_t> || std::same_as<T, uint32_t> ||
    std::same_as<T, int64_t> || std::same_as<T, uint64_t> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, Decimal> || std::same_as<T, DateTime>;

class Convert {
public:
    // `value` converted to `To` (one of the ConvertScalar types or String) under the culture.
    template <typename To, ConvertScalar From>
    static To ConvertValue(const From& value, const CultureInfo& culture);
    template <typename To>
    static To ConvertText(const String& value, const CultureInfo& culture);

#define ENGINE_CONVERT_TARGET(Name, Type)                                                             \
    template <ConvertScalar From>                                                                     \
    static Type Name(const From& value) {                                                             \
        return ConvertValue<Type>(value, CultureInfo::CurrentCulture());                                       \
    }                                                                                                 \
    template <ConvertScalar From>                                                                     \
    static Type Name(const From& value, const CultureInfo& culture) {                                 \
        return ConvertValue<Type>(value, culture);                                                             \
    }                                                                                                 \
    static Type Name(const String& value);                                                           \
    static Type Name(const String& value, const CultureInfo& culture);

    ENGINE_CONVERT_TARGET(ToBoolean, bool)
    ENGINE_CONVERT_TARGET(ToChar, char16_t)
    ENGINE_CONVERT_TARGET(ToSByte, int8_t)
    ENGINE_CONVERT_TARGET(ToByte, uint8_t)
    ENGINE_CONVERT_TARGET(ToInt16, int16_t)
    ENGINE_CONVERT_TARGET(ToUInt16, uint16_t)
    ENGINE_CONVERT_TARGET(ToInt32, int32_t)
    ENGINE_CONVERT_TARGET(ToUInt32, uint32_t)
    ENGINE_CONVERT_TARGET(ToInt64, int64_t)
    ENGINE_CONVERT_TARGET(ToUInt64, uint64_t)
    ENGINE_CONVERT_TARGET(ToSingle, float)
    ENGINE_CONVERT_TARGET(ToDouble, double)
    ENGINE_CONVERT_TARGET(ToDecimal, Decimal)
    ENGINE_CONVERT_TARGET(ToDateTime, DateTime)
    ENGINE_CONVERT_TARGET(ToString, String)
#undef ENGINE_CONVERT_TARGET

    // The boxed value as `target`. A value of the target type comes back as it is; so does a value
    // of a convertible kind for the boxed object type (rttr::variant), which refuses any other. Null (an invalid variant, a null reference or a
    // null String) gives null for String and reference types and is an InvalidCastException
    // ("Null object cannot be converted to a value type.") for value types. A value outside the
    // convertible kinds converts to nothing else; enumerations are no target.
    static rttr::variant ChangeType(const rttr::variant& value, const rttr::type& target, const CultureInfo& culture);
    static rttr::variant ChangeType(const rttr::variant& value, const rttr::type& target);

    // Standard Base64 with padding and no line breaks.
    static String ToBase64String(std::span<const uint8_t> bytes);
    // FormatException for text that is no Base64; ArgumentNullException for null.
    static std::vector<uint8_t> FromBase64String(const String& text);
};

}  // namespace Engine
