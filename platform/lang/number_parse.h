#pragma once
// Number parsing as the runtime does it, under a culture (the current one when none is given).
// Entry points are named as the runtime's: Int32::Parse(text), Int32::TryParse(text, result),
// Double::Parse(text, NumberStyles::Float, culture) ... for SByte, Byte, Int16, UInt16, Int32,
// UInt32, Int64, UInt64, Single and Double.
//
// Parse: null text is an ArgumentNullException; text outside the styles a FormatException
// ("Input string was not in a correct format."); an integer beyond the type an OverflowException
// ("Value was either too large or too small for an Int32."). Float text beyond the type's range
// gives an infinity and text below it a zero. TryParse reports all of these as false.
// Styles that are no combination of the flags, or hex with other than white-space flags, are an
// ArgumentException from both.
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/lang/culture_info.h"
#include "platform/lang/string.h"

namespace Engine {

enum class NumberStyles : int32_t {
    None = 0,
    AllowLeadingWhite = 0x1,
    AllowTrailingWhite = 0x2,
    AllowLeadingSign = 0x4,
    AllowTrailingSign = 0x8,
    AllowParentheses = 0x10,
    AllowDecimalPoint = 0x20,
    AllowThousands = 0x40,
    AllowExponent = 0x80,
    AllowCurrencySymbol = 0x100,
    AllowHexSpecifier = 0x200,
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    HexNumber = AllowLeadingWhite | AllowTrailingWhite | AllowHexSpecifier,
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Float = Integer | AllowDecimalPoint | AllowExponent,
    Currency = Number | AllowParentheses | AllowCurrencySymbol,
    Any = Currency | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) noexcept {
    return static_cast<NumberStyles>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) noexcept {
    return static_cast<NumberStyles>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr NumberStyles operator~(NumberStyles a) noexcept { return static_cast<NumberStyles>(~static_cast<int32_t>(a)); }
constexpr bool HasFlag(NumberStyles styles, NumberStyles flag) noexcept { return (styles & flag) == flag; }

namespace NumberParser {

// A parsed number: value = (negative ? -1 : 1) * 0.digits * 10^scale. Leading zeros are dropped;
// trailing zeros are kept only when asked for (decimal keeps "1.50" as written), so a zero may
// carry a scale ("0.00": no digits, scale -2).
struct NumberBuffer {
    std::string digits;
    int32_t scale = 0;
    bool negative = false;
};

enum class Result { Ok, Format, Overflow };

// Throws ArgumentException for styles the runtime refuses; `floating` refuses hex as well.
// Only hex and undefined bits need a closer look.
void CheckHexOrUndefinedStyles(NumberStyles styles, bool floating);
inline void ValidateStyles(NumberStyles styles, bool floating) {
    if ((static_cast<int32_t>(styles) & ~0x1FF) != 0) CheckHexOrUndefinedStyles(styles, floating);
}

// The parsing core: signs, parentheses, currency symbol, white space, group and decimal
// separators and exponent as the styles allow. False when the text is not such a number.
bool TryParseNumber(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, NumberBuffer& out,
                    bool keepTrailingZeros = false);

// Integer of the given width from text. Hex text gives the two's-complement bits.
Result ParseSigned(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, int32_t bytes,
                   int64_t& result);
Result ParseUnsigned(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, int32_t bytes,
                     uint64_t& result);
// Floats also read the culture's NaN and infinity symbols (any case, optionally signed).
Result ParseDouble(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, double& result);
Result ParseSingle(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, float& result);

// Throws the exception of a failed parse; `typeName` ends the overflow message ("an Int32").
[[noreturn]] void Throw(Result result, const char* typeName);

template <typename T>
Result ParseAs(std::u16string_view text, NumberStyles styles, const NumberFormatInfo& info, T& result) {
    if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(text, styles, info, result);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseSingle(text, styles, info, result);
    } else if constexpr (std::is_signed_v<T>) {
        int64_t v = 0;
        const Result r = ParseSigned(text, styles, info, sizeof(T), v);
        if (r == Result::Ok) result = static_cast<T>(v);
        return r;
    } else {
        uint64_t v = 0;
        const Result r = ParseUnsigned(text, styles, info, sizeof(T), v);
        if (r == Result::Ok) result = static_cast<T>(v);
        return r;
    }
}

// Parse and TryParse of one number type, shared by the named structs below. `Name` is the
// type as the overflow message names it.
template <typename T, NumberStyles DefaultStyles, const char* Name>
struct Statics {
    static constexpr T MinValue = std::numeric_limits<T>::lowest();
    static constexpr T MaxValue = std::numeric_limits<T>::max();

    static T Parse(const String& text, NumberStyles styles, const NumberFormatInfo& info) {
        ValidateStyles(styles, std::is_floating_point_v<T>);
        if (text.IsNull()) throw ArgumentNullException("s");
        T value{};
        const Result r = ParseAs(text.View(), styles, info, value);
        if (r != Result::Ok) Throw(r, Name);
        return value;
    }
    static T Parse(const String& text) { return Parse(text, DefaultStyles, NumberFormatInfo::CurrentInfo()); }
    static T Parse(const String& text, NumberStyles styles) {
        return Parse(text, styles, NumberFormatInfo::CurrentInfo());
    }
    static T Parse(const String& text, const CultureInfo& culture) {
        return Parse(text, DefaultStyles, culture.NumberFormat());
    }
    static T Parse(const String& text, NumberStyles styles, const CultureInfo& culture) {
        return Parse(text, styles, culture.NumberFormat());
    }

    // Leaves `result` at zero on failure, as the runtime does.
    static bool TryParse(const String& text, NumberStyles styles, const NumberFormatInfo& info, T& result) {
        ValidateStyles(styles, std::is_floating_point_v<T>);
        result = T{};
        if (text.IsNull()) return false;
        T value{};
        if (ParseAs(text.View(), styles, info, value) != Result::Ok) return false;
        result = value;
        return true;
    }
    static bool TryParse(const String& text, T& result) {
        return TryParse(text, DefaultStyles, NumberFormatInfo::CurrentInfo(), result);
    }
    static bool TryParse(const String& text, NumberStyles styles, const CultureInfo& culture, T& result) {
        return TryParse(text, styles, culture.NumberFormat(), result);
    }
};

inline constexpr char SByteName[] = "a signed byte";
inline constexpr char ByteName[] = "an unsigned byte";
inline constexpr char Int16Name[] = "an Int16";
inline constexpr char UInt16Name[] = "a UInt16";
inline constexpr char Int32Name[] = "an Int32";
inline constexpr char UInt32Name[] = "a UInt32";
inline constexpr char Int64Name[] = "an Int64";
inline constexpr char UInt64Name[] = "a UInt64";
inline constexpr char SingleName[] = "a Single";
inline constexpr char DoubleName[] = "a Double";

inline constexpr NumberStyles FloatDefault = NumberStyles::Float | NumberStyles::AllowThousands;

}  // namespace NumberParser

struct SByte : NumberParser::Statics<int8_t, NumberStyles::Integer, NumberParser::SByteName> {};
struct Byte : NumberParser::Statics<uint8_t, NumberStyles::Integer, NumberParser::ByteName> {};
struct Int16 : NumberParser::Statics<int16_t, NumberStyles::Integer, NumberParser::Int16Name> {};
struct UInt16 : NumberParser::Statics<uint16_t, NumberStyles::Integer, NumberParser::UInt16Name> {};
struct Int32 : NumberParser::Statics<int32_t, NumberStyles::Integer, NumberParser::Int32Name> {};
struct UInt32 : NumberParser::Statics<uint32_t, NumberStyles::Integer, NumberParser::UInt32Name> {};
struct Int64 : NumberParser::Statics<int64_t, NumberStyles::Integer, NumberParser::Int64Name> {};
struct UInt64 : NumberParser::Statics<uint64_t, NumberStyles::Integer, NumberParser::UInt64Name> {};
struct Single : NumberParser::Statics<float, NumberParser::FloatDefault, NumberParser::SingleName> {};
struct Double : NumberParser::Statics<double, NumberParser::FloatDefault, NumberParser::DoubleName> {};

}  // namespace Engine
