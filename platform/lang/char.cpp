/*
 * Characters are classified and case-mapped with ICU's Unicode data, and converted between UTF-16
 * and code points. Single-unit overloads see one char16_t, so half of a surrogate pair is just a
 * surrogate to them, while the string overloads first join a pair through CodePointAt.
 * Classification reduces to one category lookup, with shortcuts for ASCII. Casing goes through
 * Detail::MapCase, where the locale id matters only for the Turkic dotted and dotless i.
 */
#include "platform/lang/char.h"

#include <unicode/uchar.h>

#include <string>

#include "platform/lang/culture_hook.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

// The two enumerations are matched name by name, so their numeric values need not agree. A type
// without a case here counts as not assigned.
UnicodeCategory FromIcu(int8_t type) noexcept {
    switch (type) {
        case U_UPPERCASE_LETTER:
            return UnicodeCategory::UppercaseLetter;
        case U_LOWERCASE_LETTER:
            return UnicodeCategory::LowercaseLetter;
        case U_TITLECASE_LETTER:
            return UnicodeCategory::TitlecaseLetter;
        case U_MODIFIER_LETTER:
            return UnicodeCategory::ModifierLetter;
        case U_OTHER_LETTER:
            return UnicodeCategory::OtherLetter;
        case U_NON_SPACING_MARK:
            return UnicodeCategory::NonSpacingMark;
        case U_COMBINING_SPACING_MARK:
            return UnicodeCategory::SpacingCombiningMark;
        case U_ENCLOSING_MARK:
            return UnicodeCategory::EnclosingMark;
        case U_DECIMAL_DIGIT_NUMBER:
            return UnicodeCategory::DecimalDigitNumber;
        case U_LETTER_NUMBER:
            return UnicodeCategory::LetterNumber;
        case U_OTHER_NUMBER:
            return UnicodeCategory::OtherNumber;
        case U_SPACE_SEPARATOR:
            return UnicodeCategory::SpaceSeparator;
        case U_LINE_SEPARATOR:
            return UnicodeCategory::LineSeparator;
        case U_PARAGRAPH_SEPARATOR:
            return UnicodeCategory::ParagraphSeparator;
        case U_CONTROL_CHAR:
            return UnicodeCategory::Control;
        case U_FORMAT_CHAR:
            return UnicodeCategory::Format;
        case U_SURROGATE:
            return UnicodeCategory::Surrogate;
        case U_PRIVATE_USE_CHAR:
            return UnicodeCategory::PrivateUse;
        case U_CONNECTOR_PUNCTUATION:
            return UnicodeCategory::ConnectorPunctuation;
        case U_DASH_PUNCTUATION:
            return UnicodeCategory::DashPunctuation;
        case U_START_PUNCTUATION:
            return UnicodeCategory::OpenPunctuation;
        case U_END_PUNCTUATION:
            return UnicodeCategory::ClosePunctuation;
        case U_INITIAL_PUNCTUATION:
            return UnicodeCategory::InitialQuotePunctuation;
        case U_FINAL_PUNCTUATION:
            return UnicodeCategory::FinalQuotePunctuation;
        case U_OTHER_PUNCTUATION:
            return UnicodeCategory::OtherPunctuation;
        case U_MATH_SYMBOL:
            return UnicodeCategory::MathSymbol;
        case U_CURRENCY_SYMBOL:
            return UnicodeCategory::CurrencySymbol;
        case U_MODIFIER_SYMBOL:
            return UnicodeCategory::ModifierSymbol;
        case U_OTHER_SYMBOL:
            return UnicodeCategory::OtherSymbol;
        default:
            return UnicodeCategory::OtherNotAssigned;
    }
}

UnicodeCategory CategoryOf(char32_t cp) noexcept { return FromIcu(u_charType(static_cast<UChar32>(cp))); }

// This and the range tests below depend on the declared order of UnicodeCategory: related
// categories must stay next to each other, with the letters first.
bool IsLetterCategory(UnicodeCategory c) noexcept { return c <= UnicodeCategory::OtherLetter; }
bool IsPunctuationCategory(UnicodeCategory c) noexcept {
    return c >= UnicodeCategory::ConnectorPunctuation && c <= UnicodeCategory::OtherPunctuation;
}
bool IsSymbolCategory(UnicodeCategory c) noexcept {
    return c >= UnicodeCategory::MathSymbol && c <= UnicodeCategory::OtherSymbol;
}

// Code point at index; a lone surrogate stays itself.
char32_t CodePointAt(const String& s, int32_t index) {
    // Null and range are checked here for all string overloads, before any unit is read.
    if (s.IsNull()) throw ArgumentNullException("s");
    if (index < 0 || index >= s.Length())
        throw ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    const std::u16string_view v = s.View();
    const char16_t c = v[static_cast<std::size_t>(index)];
    // A high surrogate is joined only with a low one right after it: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600. An index on the low half does not look back and returns that
    // half.
    if (Char::IsHighSurrogate(c) && static_cast<std::size_t>(index) + 1 < v.size() &&
        Char::IsLowSurrogate(v[static_cast<std::size_t>(index) + 1]))
        return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
               (v[static_cast<std::size_t>(index) + 1] - 0xDC00);
    return c;
}

bool IsTurkic(const std::string& id) noexcept {
    // The language code must end or be followed by a separator, so "tr" and "tr-TR" match but
    // "trv" does not. A matching prefix has at least two characters, so id[2] is read only when it
    // exists. The comparison is case-sensitive.
    auto lang = [&](const char* l) { return id.rfind(l, 0) == 0 && (id.size() == 2 || id[2] == '-' || id[2] == '_'); };
    return lang("tr") || lang("az");
}

const char* const kSurrogateRange =
    "A valid UTF32 value is between 0x000000 and 0x10ffff, inclusive, and should not include surrogate "
    "codepoint values (0x00d800 ~ 0x00dfff).";

}  // namespace

namespace Detail {

char32_t MapCase(char32_t cp, bool upper, const std::string& localeId) noexcept {
    if (cp < 0x80) {
        if (upper && cp >= U'a' && cp <= U'z') return IsTurkic(localeId) && cp == U'i' ? 0x130 : cp - 32;
        if (!upper && cp >= U'A' && cp <= U'Z') return IsTurkic(localeId) && cp == U'I' ? 0x131 : cp + 32;
        return cp;
    }
    if (IsTurkic(localeId)) {
        // The way back for the two letters produced above, so a Turkic round trip restores i and
        // I.
        if (upper && cp == 0x131) return U'I';
        if (!upper && cp == 0x130) return U'i';
    } else if ((upper && cp == 0x131) || (!upper && cp == 0x130)) {
        // Outside Turkic cultures the dotless and dotted i have no partner: mapping them to
        // plain i/I would make casing lose information.
        return cp;
    }
    const auto c = static_cast<UChar32>(cp);
    // ICU's simple mapping gives one code point for one. Letters whose upper case needs several,
    // such as the German sharp s, stay as they are.
    return static_cast<char32_t>(upper ? u_toupper(c) : u_tolower(c));
}

}  // namespace Detail

UnicodeCategory Char::GetUnicodeCategory(char16_t c) noexcept { return CategoryOf(c); }
// Unlike the overload above, this classifies a whole surrogate pair as the character it encodes.
UnicodeCategory Char::GetUnicodeCategory(const String& s, int32_t index) { return CategoryOf(CodePointAt(s, index)); }

bool Char::IsLetter(char16_t c) noexcept {
    // Setting bit 0x20 folds upper case onto lower case, so one range test serves both. The
    // neighbours stay out: '@' becomes 0x60, below 'a', and '[' becomes 0x7B, above 'z'.
    if (c < 0x80) return (c | 0x20) >= u'a' && (c | 0x20) <= u'z';
    return IsLetterCategory(CategoryOf(c));
}
bool Char::IsDigit(char16_t c) noexcept {
    if (c < 0x80) return c >= u'0' && c <= u'9';
    return CategoryOf(c) == UnicodeCategory::DecimalDigitNumber;
}
bool Char::IsNumber(char16_t c) noexcept {
    const UnicodeCategory k = CategoryOf(c);
    // Wider than IsDigit: letter numbers such as Roman numerals and other numbers such as
    // fractions count too.
    return k >= UnicodeCategory::DecimalDigitNumber && k <= UnicodeCategory::OtherNumber;
}
bool Char::IsLetterOrDigit(char16_t c) noexcept { return IsLetter(c) || IsDigit(c); }
bool Char::IsUpper(char16_t c) noexcept { return CategoryOf(c) == UnicodeCategory::UppercaseLetter; }
bool Char::IsLower(char16_t c) noexcept { return CategoryOf(c) == UnicodeCategory::LowercaseLetter; }
bool Char::IsPunctuation(char16_t c) noexcept { return IsPunctuationCategory(CategoryOf(c)); }
bool Char::IsSeparator(char16_t c) noexcept {
    const UnicodeCategory k = CategoryOf(c);
    // Tab and line feed are control characters in Unicode, so they are not separators here.
    return k >= UnicodeCategory::SpaceSeparator && k <= UnicodeCategory::ParagraphSeparator;
}
bool Char::IsSymbol(char16_t c) noexcept { return IsSymbolCategory(CategoryOf(c)); }
bool Char::IsControl(char16_t c) noexcept { return CategoryOf(c) == UnicodeCategory::Control; }

bool Char::IsLetter(const String& s, int32_t index) { return IsLetterCategory(CategoryOf(CodePointAt(s, index))); }
bool Char::IsDigit(const String& s, int32_t index) {
    return CategoryOf(CodePointAt(s, index)) == UnicodeCategory::DecimalDigitNumber;
}
bool Char::IsLetterOrDigit(const String& s, int32_t index) {
    // One lookup answers both questions, where calling IsLetter and IsDigit would decode the
    // string twice.
    const UnicodeCategory k = CategoryOf(CodePointAt(s, index));
    return IsLetterCategory(k) || k == UnicodeCategory::DecimalDigitNumber;
}
bool Char::IsWhiteSpace(const String& s, int32_t index) {
    const char32_t cp = CodePointAt(s, index);
    // The range test must come before the cast. Without it U+10020 would be cut to 0x0020 and pass
    // as a space.
    return cp <= 0xFFFF && IsWhiteSpace(static_cast<char16_t>(cp));
}

namespace {
char16_t MapUnit(char16_t c, bool upper, const std::string& localeId) noexcept {
    // Half of a pair has no case of its own, so characters outside the 16-bit range pass through
    // these functions unchanged.
    if (Char::IsSurrogate(c)) return c;
    return static_cast<char16_t>(Detail::MapCase(c, upper, localeId));
}
const std::string& InvariantId() {
    // One shared string, so the invariant functions can pass a reference without building a string
    // on each call.
    static const std::string id;
    return id;
}
}  // namespace

// The result follows the current culture: 'i' becomes U+0130 under a Turkic one. Text that must
// map the same way everywhere needs the invariant functions.
char16_t Char::ToUpper(char16_t c) noexcept { return MapUnit(c, true, Detail::CurrentLocaleId()); }
char16_t Char::ToLower(char16_t c) noexcept { return MapUnit(c, false, Detail::CurrentLocaleId()); }
char16_t Char::ToUpper(char16_t c, const CultureInfo& culture) noexcept { return MapUnit(c, true, culture.LocaleId()); }
char16_t Char::ToLower(char16_t c, const CultureInfo& culture) noexcept {
    return MapUnit(c, false, culture.LocaleId());
}
char16_t Char::ToUpperInvariant(char16_t c) noexcept { return MapUnit(c, true, InvariantId()); }
char16_t Char::ToLowerInvariant(char16_t c) noexcept { return MapUnit(c, false, InvariantId()); }

String Char::ConvertFromUtf32(int32_t utf32) {
    // Surrogate values are refused as well as values beyond Unicode's end, since they are no
    // characters on their own.
    if (utf32 < 0 || utf32 > 0x10FFFF || (utf32 >= 0xD800 && utf32 <= 0xDFFF))
        throw ArgumentOutOfRangeException("utf32", kSurrogateRange, String(std::to_string(utf32)));
    if (utf32 < 0x10000) return String(1, static_cast<char16_t>(utf32));
    // The remaining 20 bits are split in two halves of ten: 0x1F600 leaves 0xF600, giving 0xD83D
    // and 0xDE00.
    const int32_t v = utf32 - 0x10000;
    const char16_t pair[] = {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
    return String(std::u16string_view(pair, 2));
}

int32_t Char::ConvertToUtf32(char16_t highSurrogate, char16_t lowSurrogate) {
    if (!IsHighSurrogate(highSurrogate))
        throw ArgumentOutOfRangeException("highSurrogate",
                                          "A valid high surrogate character is between 0xd800 and 0xdbff, inclusive.");
    if (!IsLowSurrogate(lowSurrogate))
        throw ArgumentOutOfRangeException("lowSurrogate",
                                          "A valid low surrogate character is between 0xdc00 and 0xdfff, inclusive.");
    // The inverse of the split in ConvertFromUtf32. The two checks above keep each difference
    // within ten bits, so the sum cannot pass 0x10FFFF.
    return 0x10000 + ((highSurrogate - 0xD800) << 10) + (lowSurrogate - 0xDC00);
}

int32_t Char::ConvertToUtf32(const String& s, int32_t index) {
    // Decoding comes first because it rejects a null string or a bad index before s[index] is
    // read.
    const char32_t cp = CodePointAt(s, index);
    const char16_t c = s[index];
    // An index on the second half of a valid pair also ends here, so callers stepping through a
    // string must advance by two after a pair.
    if (IsLowSurrogate(c))
        throw ArgumentException(
            "Found a low surrogate char without a preceding high surrogate at index: " + std::to_string(index) +
                ". The input may not be in this encoding, or may not contain valid Unicode (UTF-16) characters.",
            "s");
    // If the decoded value is still the unit itself, no low surrogate followed and nothing was
    // joined.
    if (IsHighSurrogate(c) && cp == c)
        throw ArgumentException(
            "Found a high surrogate char without a following low surrogate at index: " + std::to_string(index) +
                ". The input may not be in this encoding, or may not contain valid Unicode (UTF-16) characters.",
            "s");
    return static_cast<int32_t>(cp);
}

}  // namespace Engine
