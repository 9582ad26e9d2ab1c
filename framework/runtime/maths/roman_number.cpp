/*
 * Converts between integers and Roman text: writing joins one RomanArray string per decimal digit,
 * reading adds or subtracts RomanMap values from right to left.
 */
#include "framework/runtime/maths/roman_number.h"

#include <string>

#include "platform/lang/exceptions.h"

namespace Veko::Maths::RomanNumber {

int32_t RomanMap(char16_t numeral) {
    switch (numeral) {
        case u'I': return 1;
        case u'V': return 5;
        case u'X': return 10;
        case u'L': return 50;
        case u'C': return 100;
        case u'D': return 500;
        case u'M': return 1000;
        default: throw Engine::KeyNotFoundException("The given key '" + Engine::String(std::u16string(1, numeral)) +
                                                    "' was not present in the dictionary.");
    }
}

Engine::String ArabicToRoman(int32_t arabicNumber) {
    auto digit = [](int32_t row, int32_t value) -> const char* {
        // The % operator keeps the sign of the dividend, so a negative number shows up as a
        // negative digit: -5 passes three zeros and throws at the units.
        if (value < 0) throw Engine::IndexOutOfRangeException();
        return RomanArray[static_cast<size_t>(row)][static_cast<size_t>(value)];
    };
    std::string text;
    text += digit(3, arabicNumber / 1000 % 10);
    text += digit(2, arabicNumber / 100 % 10);
    text += digit(1, arabicNumber / 10 % 10);
    text += digit(0, arabicNumber % 10);
    return Engine::String(text);
}

int32_t RomanToArabic(const Engine::String& romanNumber) {
    if (Engine::String::IsNullOrEmpty(romanNumber)) return 0;
    const int32_t length = romanNumber.Length();
    // The last numeral has no right neighbour and is simply added. MCMXC then runs 100, 90, 1090,
    // 990, 1990.
    int32_t result = RomanMap(romanNumber[length - 1]);
    for (int32_t i = length - 2; i >= 0; --i) {
        const int32_t value = RomanMap(romanNumber[i]);
        if (value < RomanMap(romanNumber[i + 1])) result -= value;
        else result += value;
    }
    return result;
}

}  // namespace Veko::Maths::RomanNumber
