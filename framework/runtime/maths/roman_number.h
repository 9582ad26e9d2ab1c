#pragma once
// Integers to Roman numerals and back.
#include <array>
#include <cstdint>

#include "platform/lang/string.h"

namespace Veko::Maths::RomanNumber {

// Units, tens, hundreds and thousands by digit; thousands stop at 3.
inline constexpr std::array<std::array<const char*, 10>, 4> RomanArray{{
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "M", "MM", "MMM", "", "", "", "", "", ""},
}};

// "I" 1, "V" 5, "X" 10, "L" 50, "C" 100, "D" 500, "M" 1000; KeyNotFoundException for any other.
int32_t RomanMap(char16_t numeral);

// Digits above the thousands are dropped and thousands 4 to 9 give nothing (12345 gives
// "MMCCCXLV"); a negative number is an IndexOutOfRangeException.
Engine::String ArabicToRoman(int32_t arabicNumber);
// 0 for null or empty; a smaller numeral before a larger one subtracts. The numeral is not
// checked for form ("IIII" gives 4, "IC" 99).
int32_t RomanToArabic(const Engine::String& romanNumber);

}  // namespace Veko::Maths::RomanNumber
