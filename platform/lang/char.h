#pragma once
// Classification and case mapping of one UTF-16 code unit by Unicode general category, as the
// runtime's char does. A lone surrogate unit is only ever a surrogate.
#include <cstdint>

#include "platform/lang/string.h"

namespace Engine {

// The runtime's order of the Unicode general categories.
enum class UnicodeCategory {
    UppercaseLetter = 0,
    LowercaseLetter = 1,
    TitlecaseLetter = 2,
    ModifierLetter = 3,
    OtherLetter = 4,
    NonSpacingMark = 5,
    SpacingCombiningMark = 6,
    EnclosingMark = 7,
    DecimalDigitNumber = 8,
    LetterNumber = 9,
    OtherNumber = 10,
    SpaceSeparator = 11,
    LineSeparator = 12,
    ParagraphSeparator = 13,
    Control = 14,
    Format = 15,
    Surrogate = 16,
    PrivateUse = 17,
    ConnectorPunctuation = 18,
    DashPunctuation = 19,
    OpenPunctuation = 20,
    ClosePunctuation = 21,
    InitialQuotePunctuation = 22,
    FinalQuotePunctuation = 23,
    OtherPunctuation = 24,
    MathSymbol = 25,
    CurrencySymbol = 26,
    ModifierSymbol = 27,
    OtherSymbol = 28,
    OtherNotAssigned = 29,
};

class CultureInfo;

class Char {
public:
    Char() = delete;

    static constexpr char16_t MinValue = u'\0';
    static constexpr char16_t MaxValue = u'\uFFFF';

    static UnicodeCategory GetUnicodeCategory(char16_t c) noexcept;
    // Category of the code point at `index`, reading a surrogate pair as one code point.
    static UnicodeCategory GetUnicodeCategory(const String& s, int32_t index);

    static bool IsLetter(char16_t c) noexcept;
    static bool IsDigit(char16_t c) noexcept;   // decimal digit
    static bool IsNumber(char16_t c) noexcept;  // decimal digit, letter number or other number
    static bool IsLetterOrDigit(char16_t c) noexcept;
    static bool IsUpper(char16_t c) noexcept;
    static bool IsLower(char16_t c) noexcept;
    static bool IsPunctuation(char16_t c) noexcept;
    static bool IsSeparator(char16_t c) noexcept;
    static bool IsSymbol(char16_t c) noexcept;
    static bool IsControl(char16_t c) noexcept;
    // The space, line and paragraph separators plus U+0009..U+000D and U+0085.
    static constexpr bool IsWhiteSpace(char16_t c) noexcept {
        if (c <= 0xFF) return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0;
        return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
               c == 0x205F || c == 0x3000;
    }
    static constexpr bool IsSurrogate(char16_t c) noexcept { return c >= 0xD800 && c <= 0xDFFF; }
    static constexpr bool IsHighSurrogate(char16_t c) noexcept { return c >= 0xD800 && c <= 0xDBFF; }
    static constexpr bool IsLowSurrogate(char16_t c) noexcept { return c >= 0xDC00 && c <= 0xDFFF; }
    static constexpr bool IsSurrogatePair(char16_t high, char16_t low) noexcept {
        return IsHighSurrogate(high) && IsLowSurrogate(low);
    }

    // Code-point tests at a position of a text (a surrogate pair counts as one code point).
    // ArgumentNullException for null, ArgumentOutOfRangeException for a bad index.
    static bool IsLetter(const String& s, int32_t index);
    static bool IsDigit(const String& s, int32_t index);
    static bool IsLetterOrDigit(const String& s, int32_t index);
    static bool IsWhiteSpace(const String& s, int32_t index);

    // Simple one-to-one mapping under the current culture, a given one, or the invariant one.
    static char16_t ToUpper(char16_t c) noexcept;
    static char16_t ToLower(char16_t c) noexcept;
    static char16_t ToUpper(char16_t c, const CultureInfo& culture) noexcept;
    static char16_t ToLower(char16_t c, const CultureInfo& culture) noexcept;
    static char16_t ToUpperInvariant(char16_t c) noexcept;
    static char16_t ToLowerInvariant(char16_t c) noexcept;

    // U+0000..U+10FFFF without the surrogate range, else ArgumentOutOfRangeException.
    static String ConvertFromUtf32(int32_t utf32);
    static int32_t ConvertToUtf32(char16_t highSurrogate, char16_t lowSurrogate);
    // ArgumentException for a lone surrogate at `index`.
    static int32_t ConvertToUtf32(const String& s, int32_t index);

    static String ToString(char16_t c) { return String(1, c); }
};

namespace Detail {
// Case mapping of one code point for a locale id ("" = invariant), shared with String.
char32_t MapCase(char32_t cp, bool upper, const std::string& localeId) noexcept;
}  // namespace Detail

}  // namespace Engine
