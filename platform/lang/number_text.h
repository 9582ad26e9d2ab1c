#pragma once
// Invariant default texts of numbers, as the runtime writes them: integers in plain decimal,
// float in the general format with 7 significant digits, double with 15, exponent form "1E+20".
// The decimal-digit form below is shared with the number formatter and the decimal type.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/lang/string.h"

namespace Engine {

// A finite number as sign, significant digits and decimal exponent:
// value = (negative ? -1 : 1) * d0.d1d2... * 10^exponent.
// `digits` never has leading or trailing zeros, except that zero itself is "0" with exponent 0.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
    bool negative = false;

    bool IsZero() const noexcept { return digits == "0"; }
    friend bool operator==(const DecimalDigits&, const DecimalDigits&) = default;
};

namespace NumberText {

inline constexpr const char* NaNSymbol = "NaN";
inline constexpr const char* PositiveInfinitySymbol = "Infinity";
inline constexpr const char* NegativeInfinitySymbol = "-Infinity";

// Default significant digits of the general format.
inline constexpr int FloatPrecision = 7;
inline constexpr int DoublePrecision = 15;
// Digits beyond these carry nothing of the binary value; larger requests are cut to them.
inline constexpr int FloatMaxDigits = 9;
inline constexpr int DoubleMaxDigits = 17;

// The significant digits of a finite value, rounded to nearest on its exact binary value at
// `precision` (1 to 17) digits, or the shortest that read back to it for precision 0, written
// to `out` (room for MaxDigitChars) without sign or trailing zeros. Returns their count and sets
// the decimal exponent of the first; zero gives "0" and exponent 0. The allocation-free core
// of every float and double text.
inline constexpr int MaxDigitChars = 20;
int RoundedDigits(double value, int precision, char* out, int& exponent);
int RoundedDigits(float value, int precision, char* out, int& exponent);

// Every digit of a finite float's exact binary value (at most 112), trailing zeros removed.
DecimalDigits ExactDigits(float value);

// Digits of a finite value rounded to nearest at `precision` significant digits, trailing zeros
// removed; precision 0 gives the shortest digits that read back to the same value.
// The sign of negative zero is kept. Throws ArgumentException for NaN and infinities.
DecimalDigits ToDigits(double value, int precision);
DecimalDigits ToDigits(float value, int precision);

// General-format text of `d`: fixed notation while -5 < exponent < scientificThreshold, else
// scientific with the given exponent symbol, a sign and at least two exponent digits.
// A '-' is written whenever d.negative is set.
std::string FormatGeneral(const DecimalDigits& d, int scientificThreshold, char exponentSymbol = 'E');

// "G<precision>" in the invariant culture; precision <= 0 means the type's default (7 or 15).
// Zero is written "0" whatever its sign.
std::string GeneralAscii(double value, int precision);
std::string GeneralAscii(float value, int precision);
String ToGeneral(double value, int precision);
String ToGeneral(float value, int precision);

// Default texts: float as G7, double as G15.
String ToString(float value);
String ToString(double value);
inline String ToString(bool value) { return value ? String("True") : String("False"); }

// Round-trip texts: the shortest digits that read back to the same value, laid out as the
// default text (fixed while the exponent is below max(digit count, 7 or 15)). Negative zero stays "-0" so it reads back as such.
String ToRoundTrip(float value);
String ToRoundTrip(double value);

template <typename T>
concept PlainInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                       !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
                       !std::same_as<T, wchar_t>;

template <PlainInteger T>
std::string IntegerAscii(T value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <PlainInteger T>
String ToString(T value) {
    return String(std::string_view(IntegerAscii(value)));
}

}  // namespace NumberText
}  // namespace Engine
