#pragma once
// Numeric format strings, as the runtime reads them: standard ("C", "D", "E", "F", "G", "N", "P",
// "R", "X" with an optional precision) and custom patterns ("#,##0.00;(#,##0.00);zero").
// Doubles are first taken to 15 significant digits and floats to 7 (17 and 9 where a precision
// asks for more), then rounded half away from zero to what the format shows, as the runtime does.
// An unknown standard specifier, or one that does not suit the type ("D" of a double), is a
// FormatException ("Format specifier was invalid.").
//
// Entry points: NumberFormatter::Format(value, format[, culture or number format]).
// An empty or null format gives the type's default text (integers "G", floats G7, doubles G15).
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/lang/culture_info.h"
#include "platform/lang/number_text.h"
#include "platform/lang/string.h"

namespace Engine::NumberFormatter {

enum class NumberKind : uint8_t { Integer, Single, Double, Decimal };

// The formatting core: writes a finite number given as digits under a format. `kind` picks the
// default precisions and which specifiers apply ("D" and "X" need the integer entry points; "R"
// the float ones). For Decimal, `decimalScale` is the value's scale: "G" without a precision
// keeps that many places ("1.50").
String FormatDigits(const DecimalDigits& value, NumberKind kind, std::u16string_view format,
                    const NumberFormatInfo& info, int32_t decimalScale = 0);

// `bytes` is the width of the integer type, for the two's-complement digits of "X".
String FormatInteger(int64_t value, int32_t bytes, std::u16string_view format, const NumberFormatInfo& info);
String FormatUnsigned(uint64_t value, int32_t bytes, std::u16string_view format, const NumberFormatInfo& info);

String Format(double value, std::u16string_view format, const NumberFormatInfo& info);
String Format(float value, std::u16string_view format, const NumberFormatInfo& info);

template <NumberText::PlainInteger T>
String Format(T value, std::u16string_view format, const NumberFormatInfo& info) {
    if constexpr (std::is_signed_v<T>)
        return FormatInteger(static_cast<int64_t>(value), sizeof(T), format, info);
    else
        return FormatUnsigned(static_cast<uint64_t>(value), sizeof(T), format, info);
}

template <typename T>
    requires NumberText::PlainInteger<T> || std::same_as<T, double> || std::same_as<T, float>
String Format(T value, const String& format, const CultureInfo& culture) {
    return Format(value, format.View(), culture.NumberFormat());
}

// Under the current culture.
template <typename T>
    requires NumberText::PlainInteger<T> || std::same_as<T, double> || std::same_as<T, float>
String Format(T value, const String& format) {
    return Format(value, format.View(), NumberFormatInfo::CurrentInfo());
}

}  // namespace Engine::NumberFormatter
