/*
 * Converts values between booleans, characters, integers, floating point, decimals, dates and
 * text. ConvertValue takes the sources that are not text and ConvertText takes text; both pick
 * their rule at compile time from the target type. ChangeType starts from a boxed value and a
 * runtime type, settles null and same-type cases first, then looks both types up in Kinds to reach
 * one of those two templates. Failures surface as exceptions for a bad cast, overflow, format or
 * null argument. A new kind has to be added to KindName, the instantiation macros and Kinds
 * together.
 */
#include "platform/lang/convert.h"

#include <rttr/type.h>
#include <rttr/variant.h>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/lang/base64.h"
#include "platform/lang/boxed.h"
#include "platform/lang/date_time.h"
#include "platform/lang/decimal.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/number_format.h"
#include "platform/lang/number_parse.h"

namespace Engine {

namespace {

// Type name for the cast messages. A type without a branch falls through to "String", so a new
// kind needs its own line here.
template <typename T>
constexpr const char* KindName() {
    if constexpr (std::is_same_v<T, bool>) return "Boolean";
    else if constexpr (std::is_same_v<T, char16_t>) return "Char";
    else if constexpr (std::is_same_v<T, int8_t>) return "SByte";
    else if constexpr (std::is_same_v<T, uint8_t>) return "Byte";
    else if constexpr (std::is_same_v<T, int16_t>) return "Int16";
    else if constexpr (std::is_same_v<T, uint16_t>) return "UInt16";
    else if constexpr (std::is_same_v<T, int32_t>) return "Int32";
    else if constexpr (std::is_same_v<T, uint32_t>) return "UInt32";
    else if constexpr (std::is_same_v<T, int64_t>) return "Int64";
    else if constexpr (std::is_same_v<T, uint64_t>) return "UInt64";
    else if constexpr (std::is_same_v<T, float>) return "Single";
    else if constexpr (std::is_same_v<T, double>) return "Double";
    else if constexpr (std::is_same_v<T, Decimal>) return "Decimal";
    else if constexpr (std::is_same_v<T, DateTime>) return "DateTime";
    else return "String";
}

// How the overflow message names a type ("an Int32", "a character").
template <typename T>
constexpr const char* OverflowName() {
    // The last branch takes whatever is left as UInt64, so use this only with char16_t and the
    // integer types.
    if constexpr (std::is_same_v<T, char16_t>) return "a character";
    else if constexpr (std::is_same_v<T, int8_t>) return NumberParser::SByteName;
    else if constexpr (std::is_same_v<T, uint8_t>) return NumberParser::ByteName;
    else if constexpr (std::is_same_v<T, int16_t>) return NumberParser::Int16Name;
    else if constexpr (std::is_same_v<T, uint16_t>) return NumberParser::UInt16Name;
    else if constexpr (std::is_same_v<T, int32_t>) return NumberParser::Int32Name;
    else if constexpr (std::is_same_v<T, uint32_t>) return NumberParser::UInt32Name;
    else if constexpr (std::is_same_v<T, int64_t>) return NumberParser::Int64Name;
    else return NumberParser::UInt64Name;
}

// Being noreturn, it lets a value-returning template use it as a whole branch without a return
// statement.
template <typename From, typename To>
[[noreturn]] void InvalidCast() {
    throw InvalidCastException(String("Invalid cast from '") + KindName<From>() + "' to '" + KindName<To>() + "'.");
}

template <typename To>
[[noreturn]] void Overflow() {
    throw OverflowException(String("Value was either too large or too small for ") + OverflowName<To>() + ".");
}

// bool and char16_t are integral in C++ but follow their own conversion rules here, and
// std::in_range does not accept them.
template <typename T>
constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>;

// std::in_range compares the mathematical values whatever the signedness, so -1 to uint32_t
// overflows instead of wrapping, and 300 to uint8_t overflows instead of becoming 44.
template <typename To, typename From>
To CheckedInteger(From value) {
    if (!std::in_range<To>(value)) Overflow<To>();
    return static_cast<To>(value);
}

// Nearest integer, halves to even, then checked: 2.5 -> 2, 3.5 -> 4, NaN overflows.
template <typename To>
To RoundToInteger(double value) {
    // Infinities must leave before the next step, since the remainder of an infinity is NaN.
    if (!std::isfinite(value)) Overflow<To>();
    // std::remainder takes the nearest whole quotient, the even one on a tie. For 3.5 that is 4,
    // the remainder is -0.5 and r is 4. The range test comes after rounding: as a uint8_t, 255.4
    // gives 255, but 255.5 gives 256 and overflows, while -0.5 gives 0 and passes.
    const double r = value - std::remainder(value, 1.0);
    // max + 1 is exact in double for every width (2^63 and 2^64 are where max rounds to).
    if (!(r >= static_cast<double>(std::numeric_limits<To>::min()) &&
          r < static_cast<double>(std::numeric_limits<To>::max()) + 1.0))
        Overflow<To>();
    // The cast is defined only for values that fit To, which the test above has established.
    return static_cast<To>(r);
}

template <typename To>
To DecimalToInteger(const Decimal& value) {
    // Rounds before checking, as RoundToInteger does, so a fraction just past a limit still fits
    // when it rounds back to it.
    const Decimal r = Decimal::Round(value, 0, MidpointRounding::ToEven);
    // Both limits are compared as decimals, so nothing is narrowed until the value is known to
    // fit.
    if (Decimal::Compare(r, Decimal(std::numeric_limits<To>::min())) < 0 ||
        Decimal::Compare(r, Decimal(std::numeric_limits<To>::max())) > 0)
        Overflow<To>();
    // Goes through the 64-bit type of the same signedness, because a uint64_t above 2^63 - 1 does
    // not fit int64_t. The narrowing that follows loses nothing after the range check.
    if constexpr (std::is_signed_v<To>) return static_cast<To>(Decimal::ToInt64(r));
    else return static_cast<To>(Decimal::ToUInt64(r));
}

template <typename T>
String TextOf(T value, const CultureInfo& culture) {
    return NumberFormatter::Format(value, std::u16string_view(), culture.NumberFormat());
}

bool ParseBoolean(const String& value) {
    // Trims white space and NULs, as the runtime's Boolean.Parse does.
    std::u16string_view t = value.View();
    // The same set as Char::IsWhiteSpace, plus NUL.
    auto trim = [](char16_t c) { return c == 0 || c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x00A0 || c == 0x2028 ||
                                        c == 0x2029 || c == 0x3000 || (c >= 0x2000 && c <= 0x200A) || c == 0x0085 ||
                                        c == 0x1680 || c == 0x202F || c == 0x205F; };
    while (!t.empty() && trim(t.front())) t.remove_prefix(1);
    while (!t.empty() && trim(t.back())) t.remove_suffix(1);
    // Folds only the ASCII capitals of a, so b must already be lower case. No culture is involved.
    auto equalsIgnoreCase = [](std::u16string_view a, std::u16string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char16_t x = a[i];
            if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 32);
            if (x != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase(t, u"true")) return true;
    if (equalsIgnoreCase(t, u"false")) return false;
    // Text that is empty after trimming ends here too, as do "1" and "yes".
    throw FormatException("String was not recognized as a valid Boolean.");
}

}  // namespace

// The order of the branches is the rule. The same-type and String branches come first so that
// dates can pass through or become text before the next branch refuses them. The bool and char16_t
// targets are settled before those two as sources, so the later branches deal with numbers only.
// Refused pairs still compile and throw when called, which lets every pair be instantiated.
template <typename To, ConvertScalar From>
To Convert::ConvertValue(const From& value, const CultureInfo& culture) {
    if constexpr (std::is_same_v<To, From>) {
        return value;
    } else if constexpr (std::is_same_v<To, String>) {
        if constexpr (std::is_same_v<From, bool>) return value ? String("True") : String("False");
        else if constexpr (std::is_same_v<From, char16_t>) return String(1, value);
        else if constexpr (std::is_same_v<From, Decimal> || std::is_same_v<From, DateTime>) return value.ToString(culture);
        else return TextOf(value, culture);
    } else if constexpr (std::is_same_v<From, DateTime> || std::is_same_v<To, DateTime>) {
        InvalidCast<From, To>();  // dates convert only to and from text
    } else if constexpr (std::is_same_v<To, bool>) {
        // A character has no truth value. Any nonzero number is true, including 0.1 and NaN, since
        // NaN != 0 holds.
        if constexpr (std::is_same_v<From, char16_t>) InvalidCast<From, To>();
        else if constexpr (std::is_same_v<From, Decimal>) return !value.IsZero();
        else return value != 0;
    } else if constexpr (std::is_same_v<To, char16_t>) {
        // Checked as uint16_t, the range of one UTF-16 unit: 65 gives u'A', while -1 and 65536
        // overflow. Floating point, decimal and bool sources are refused.
        if constexpr (IsInteger<From>) return static_cast<char16_t>(CheckedInteger<uint16_t>(value));
        else InvalidCast<From, To>();
    } else if constexpr (std::is_same_v<From, bool>) {
        if constexpr (std::is_same_v<To, Decimal>) return value ? Decimal(1) : Decimal(0);
        else return value ? To(1) : To(0);
    } else if constexpr (std::is_same_v<From, char16_t>) {
        // The unit's numeric value is checked against the target: u'A' (65) fits int8_t, but
        // U+00E9 (233) overflows it. Floating point and decimal targets are refused.
        if constexpr (IsInteger<To>) return CheckedInteger<To>(static_cast<uint16_t>(value));
        else InvalidCast<From, To>();
    } else if constexpr (IsInteger<To>) {
        if constexpr (IsInteger<From>) {
            (void)culture;
            if (!std::in_range<To>(value)) Overflow<To>();
            return static_cast<To>(value);
        } else if constexpr (std::is_same_v<From, Decimal>) {
            return DecimalToInteger<To>(value);
        } else {
            // Widening float to double is exact, so one rounding routine serves both.
            return RoundToInteger<To>(static_cast<double>(value));
        }
    } else if constexpr (std::is_same_v<To, Decimal>) {
        if constexpr (IsInteger<From>) return Decimal(value);
        else return Decimal(value);  // float and double: OverflowException beyond the decimal's range
    } else {
        // float or double
        if constexpr (std::is_same_v<From, Decimal>) {
            if constexpr (std::is_same_v<To, float>) return Decimal::ToSingle(value);
            else return Decimal::ToDouble(value);
        } else {
            // Not range checked, and large integers can lose low digits: 16777217 becomes 16777216
            // as a float under the usual rounding to nearest.
            return static_cast<To>(value);
        }
    }
}

// Null text is not an error for most targets: it gives false, zero or DateTime::MinValue, and
// stays null for String. Only char16_t refuses it.
template <typename To>
To Convert::ConvertText(const String& value, const CultureInfo& culture) {
    if constexpr (std::is_same_v<To, String>) {
        return value;
    } else if constexpr (std::is_same_v<To, bool>) {
        return value.IsNull() ? false : ParseBoolean(value);
    } else if constexpr (std::is_same_v<To, char16_t>) {
        if (value.IsNull()) throw ArgumentNullException("value");
        // Counts UTF-16 units, so a character stored as a surrogate pair has length 2 and is
        // refused, as is empty text.
        if (value.Length() != 1) throw FormatException("String must be exactly one character long.");
        return value[0];
    } else if constexpr (std::is_same_v<To, DateTime>) {
        return value.IsNull() ? DateTime::MinValue : DateTime::Parse(value, culture);
    } else if constexpr (std::is_same_v<To, Decimal>) {
        return value.IsNull() ? Decimal() : Decimal::Parse(value, static_cast<int32_t>(NumberStyles::Number), culture);
    } else {
        // Only null becomes zero here; empty text goes to the parser like any other.
        if (value.IsNull()) return To{};
        To result{};
        const NumberStyles styles =
            std::is_floating_point_v<To> ? NumberParser::FloatDefault : NumberStyles::Integer;
        // The parser reports a status rather than throwing, and result is returned only when that
        // status is Ok.
        const NumberParser::Result r = NumberParser::ParseAs(value.View(), styles, culture.NumberFormat(), result);
        if (r != NumberParser::Result::Ok) {
            // OverflowName has no branch for float or double, so they must not reach it.
            if constexpr (std::is_floating_point_v<To>) NumberParser::Throw(r, "");
            else NumberParser::Throw(r, OverflowName<To>());
        }
        return result;
    }
}

// The template bodies are visible only in this file, so other files can link only to the pairs
// instantiated here.
#define ENGINE_CONVERT_FROM(To, From) template To Convert::ConvertValue<To, From>(const From&, const CultureInfo&);
// Instantiates one target from each source kind. String is not among the sources because text goes
// through ConvertText, instantiated on the last line.
#define ENGINE_CONVERT_ALL_FROM(To)                                                                          \
    ENGINE_CONVERT_FROM(To, bool) ENGINE_CONVERT_FROM(To, char16_t) ENGINE_CONVERT_FROM(To, int8_t)          \
    ENGINE_CONVERT_FROM(To, uint8_t) ENGINE_CONVERT_FROM(To, int16_t) ENGINE_CONVERT_FROM(To, uint16_t)      \
    ENGINE_CONVERT_FROM(To, int32_t) ENGINE_CONVERT_FROM(To, uint32_t) ENGINE_CONVERT_FROM(To, int64_t)      \
    ENGINE_CONVERT_FROM(To, uint64_t) ENGINE_CONVERT_FROM(To, float) ENGINE_CONVERT_FROM(To, double)         \
    ENGINE_CONVERT_FROM(To, Decimal) ENGINE_CONVERT_FROM(To, DateTime)                                       \
    template To Convert::ConvertText<To>(const String&, const CultureInfo&);

// Defines the two text overloads of each named conversion. The one without a culture reads the
// current culture at each call, so its result can change with that setting.
#define ENGINE_CONVERT_TEXT(Name, Type)                                                                 \
    Type Convert::Name(const String& value) { return ConvertText<Type>(value, CultureInfo::CurrentCulture()); } \
    Type Convert::Name(const String& value, const CultureInfo& culture) { return ConvertText<Type>(value, culture); }
ENGINE_CONVERT_TEXT(ToBoolean, bool)
ENGINE_CONVERT_TEXT(ToChar, char16_t)
ENGINE_CONVERT_TEXT(ToSByte, int8_t)
ENGINE_CONVERT_TEXT(ToByte, uint8_t)
ENGINE_CONVERT_TEXT(ToInt16, int16_t)
ENGINE_CONVERT_TEXT(ToUInt16, uint16_t)
ENGINE_CONVERT_TEXT(ToInt32, int32_t)
ENGINE_CONVERT_TEXT(ToUInt32, uint32_t)
ENGINE_CONVERT_TEXT(ToInt64, int64_t)
ENGINE_CONVERT_TEXT(ToUInt64, uint64_t)
ENGINE_CONVERT_TEXT(ToSingle, float)
ENGINE_CONVERT_TEXT(ToDouble, double)
ENGINE_CONVERT_TEXT(ToDecimal, Decimal)
ENGINE_CONVERT_TEXT(ToDateTime, DateTime)
ENGINE_CONVERT_TEXT(ToString, String)
#undef ENGINE_CONVERT_TEXT

ENGINE_CONVERT_ALL_FROM(bool)
ENGINE_CONVERT_ALL_FROM(char16_t)
ENGINE_CONVERT_ALL_FROM(int8_t)
ENGINE_CONVERT_ALL_FROM(uint8_t)
ENGINE_CONVERT_ALL_FROM(int16_t)
ENGINE_CONVERT_ALL_FROM(uint16_t)
ENGINE_CONVERT_ALL_FROM(int32_t)
ENGINE_CONVERT_ALL_FROM(uint32_t)
ENGINE_CONVERT_ALL_FROM(int64_t)
ENGINE_CONVERT_ALL_FROM(uint64_t)
ENGINE_CONVERT_ALL_FROM(float)
ENGINE_CONVERT_ALL_FROM(double)
ENGINE_CONVERT_ALL_FROM(Decimal)
ENGINE_CONVERT_ALL_FROM(DateTime)
ENGINE_CONVERT_ALL_FROM(String)
#undef ENGINE_CONVERT_ALL_FROM
#undef ENGINE_CONVERT_FROM

// ---- ChangeType ---------------------------------------------------------------------------

namespace {

// An empty type that only carries a list of types for ForKind to deduce. Each type in Kinds needs
// its ConvertValue or ConvertText instantiations.
template <typename... Ts>
struct KindList {};

using Kinds = KindList<bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float,
                       double, Decimal, DateTime, String>;

// Calls f(T{}-typed tag) for the kind whose rttr type is `t`; false when `t` is none of them.
template <typename F, typename... Ts>
bool ForKind(const rttr::type& t, F&& f, KindList<Ts...>) {
    // The fold stops at the first match, so f runs at most once. The comma makes a match count as
    // true whatever f returns, and std::type_identity hands over the type without constructing a
    // value of it.
    return ((t == rttr::type::get<Ts>() ? (f(std::type_identity<Ts>{}), true) : false) || ...);
}

// Targets that can hold null. std::optional is a template with no single rttr type to compare, so
// it is recognized by the start of its type name.
bool IsReferenceTarget(const rttr::type& t) {
    return t == rttr::type::get<String>() || t == rttr::type::get<rttr::variant>() || t.is_pointer() ||
           t.is_wrapper() || t.get_name().to_string().starts_with("std::optional");
}

}  // namespace

rttr::variant Convert::ChangeType(const rttr::variant& value, const rttr::type& target, const CultureInfo& culture) {
    // A variant holding a null String counts as null as well. It therefore never reaches
    // ConvertText: with an int32_t target this method throws, whereas ToInt32 of the same null
    // text returns 0.
    const bool isNull = Boxed::IsNull(value) || (value.is_type<String>() && value.get_value<String>().IsNull());
    if (isNull) {
        if (!IsReferenceTarget(target))
            throw InvalidCastException("Null object cannot be converted to a value type.");
        // A String target gets a variant that still holds a String, a null one; the other
        // reference targets get an empty variant.
        if (target == rttr::type::get<String>()) return rttr::variant(String());
        return rttr::variant();
    }
    const rttr::type source = value.get_type();
    // Comes before any lookup in Kinds, so a value of a type outside that list still passes when
    // the target is its own type.
    if (source == target) return value;
    // The object target takes the convertible kinds as they are and refuses every other value.
    if (target == rttr::type::get<rttr::variant>()) {
        // The callback does nothing; only whether the source is in Kinds matters.
        if (ForKind(source, [](auto) {}, Kinds{})) return value;
        throw InvalidCastException("Object must implement IConvertible.");
    }
    rttr::variant result;
    // Two nested lookups turn the runtime types into compile-time ones: the outer fixes From, the
    // inner fixes To. For an int32_t source and a String target, the inner callback runs
    // ConvertValue<String, int32_t>. Exceptions from the conversion pass straight through both
    // lookups.
    const bool sourceKnown = ForKind(
        source,
        [&](auto fromTag) {
            using From = typename decltype(fromTag)::type;
            const From& v = value.get_value<From>();
            const bool targetKnown = ForKind(
                target,
                [&](auto toTag) {
                    using To = typename decltype(toTag)::type;
                    // Must be a compile-time choice, since ConvertValue is not instantiated for a
                    // String source.
                    if constexpr (std::is_same_v<From, String>) result = ConvertText<To>(v, culture);
                    else result = ConvertValue<To>(v, culture);
                },
                Kinds{});
            // The target has no compile-time kind at this point, so its name comes from the
            // runtime type instead of KindName.
            if (!targetKnown)
                throw InvalidCastException(String("Invalid cast from '") + KindName<From>() + "' to '" +
                                           Boxed::TypeName(target) + "'.");
        },
        Kinds{});
    // Checked after the lookup, so an unknown source gives this error whether or not the target is
    // a known kind.
    if (!sourceKnown) throw InvalidCastException("Object must implement IConvertible.");
    return result;
}

rttr::variant Convert::ChangeType(const rttr::variant& value, const rttr::type& target) {
    return ChangeType(value, target, CultureInfo::CurrentCulture());
}

String Convert::ToBase64String(std::span<const uint8_t> bytes) { return Base64::Encode(bytes); }

std::vector<uint8_t> Convert::FromBase64String(const String& text) { return Base64::Decode(text); }

}  // namespace Engine
