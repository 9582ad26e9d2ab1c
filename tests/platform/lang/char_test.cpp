/*
 * Checks Char's classification, surrogate handling and case mapping on single UTF-16 units and on
 * positions in a String. One table holds a category and the expected predicate answers for each
 * sample character, so a predicate that disagrees with the category shows up by character code.
 * The surrogate tests go between code points and unit pairs, including the malformed cases.
 */
#include "platform/lang/char.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

using Engine::Char;
using Engine::String;
using Engine::UnicodeCategory;

TEST(Char, ClassifiesByGeneralCategory) {
    // The flags follow the order of the predicates checked in the loop, without IsLetterOrDigit,
    // which is derived from two of them. A new flag must be added at the same place in the rows.
    struct Case {
        char16_t c;
        UnicodeCategory category;
        bool letter, digit, number, white, upper, lower, punctuation, separator, symbol, control;
    };
    // clang-format off
    for (const Case& k : {
        // Several rows mark where similar predicates part. One half (U+00BD) and the Roman numeral
        // U+2163 are numbers but not digits, and U+0663 shows that digits go beyond ASCII. Tab is
        // white space and control but no separator, while U+200B, the zero width space, is a
        // format character and not white space.
        Case{u'A',    UnicodeCategory::UppercaseLetter,      1, 0, 0, 0, 1, 0, 0, 0, 0, 0},
        Case{u'\u00E9', UnicodeCategory::LowercaseLetter,    1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        Case{u'\u4E2D', UnicodeCategory::OtherLetter,        1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Case{u'7',    UnicodeCategory::DecimalDigitNumber,   0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        Case{u'\u0663', UnicodeCategory::DecimalDigitNumber, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        Case{u'\u00BD', UnicodeCategory::OtherNumber,        0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        Case{u'\u2163', UnicodeCategory::LetterNumber,       0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        Case{u' ',    UnicodeCategory::SpaceSeparator,       0, 0, 0, 1, 0, 0, 0, 1, 0, 0},
        Case{u'\u00A0', UnicodeCategory::SpaceSeparator,     0, 0, 0, 1, 0, 0, 0, 1, 0, 0},
        Case{u'\u2028', UnicodeCategory::LineSeparator,      0, 0, 0, 1, 0, 0, 0, 1, 0, 0},
        Case{u'\t',   UnicodeCategory::Control,              0, 0, 0, 1, 0, 0, 0, 0, 0, 1},
        Case{u'\u0085', UnicodeCategory::Control,            0, 0, 0, 1, 0, 0, 0, 0, 0, 1},
        Case{u'\0',   UnicodeCategory::Control,              0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        Case{u'\u200B', UnicodeCategory::Format,             0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Case{u'_',    UnicodeCategory::ConnectorPunctuation, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        Case{u'(',    UnicodeCategory::OpenPunctuation,      0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        Case{u'\u00AB', UnicodeCategory::InitialQuotePunctuation, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        Case{u'+',    UnicodeCategory::MathSymbol,           0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        Case{u'$',    UnicodeCategory::CurrencySymbol,       0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        Case{u'^',    UnicodeCategory::ModifierSymbol,       0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        Case{u'\u0301', UnicodeCategory::NonSpacingMark,     0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Case{char16_t{0xD83D}, UnicodeCategory::Surrogate,          0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Case{u'\uE000', UnicodeCategory::PrivateUse,         0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Case{u'\u0378', UnicodeCategory::OtherNotAssigned,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    }) {
        // clang-format on
        SCOPED_TRACE(static_cast<int>(k.c));
        EXPECT_EQ(Char::GetUnicodeCategory(k.c), k.category);
        EXPECT_EQ(Char::IsLetter(k.c), k.letter);
        EXPECT_EQ(Char::IsDigit(k.c), k.digit);
        EXPECT_EQ(Char::IsNumber(k.c), k.number);
        // No column of its own: a number such as U+00BD, neither letter nor digit, must give false
        // here.
        EXPECT_EQ(Char::IsLetterOrDigit(k.c), k.letter || k.digit);
        EXPECT_EQ(Char::IsWhiteSpace(k.c), k.white);
        EXPECT_EQ(Char::IsUpper(k.c), k.upper);
        EXPECT_EQ(Char::IsLower(k.c), k.lower);
        EXPECT_EQ(Char::IsPunctuation(k.c), k.punctuation);
        EXPECT_EQ(Char::IsSeparator(k.c), k.separator);
        EXPECT_EQ(Char::IsSymbol(k.c), k.symbol);
        EXPECT_EQ(Char::IsControl(k.c), k.control);
    }
}

TEST(Char, SurrogatesAndCodePoints) {
    EXPECT_TRUE(Char::IsHighSurrogate(char16_t{0xD83D}));
    EXPECT_FALSE(Char::IsLowSurrogate(char16_t{0xD83D}));
    EXPECT_TRUE(Char::IsSurrogatePair(char16_t{0xD83D}, char16_t{0xDE00}));
    // Order matters: the same two halves reversed are no pair.
    EXPECT_FALSE(Char::IsSurrogatePair(char16_t{0xDE00}, char16_t{0xD83D}));
    EXPECT_EQ(Char::ConvertFromUtf32(0x1F600), String("\xF0\x9F\x98\x80"));
    EXPECT_EQ(Char::ConvertFromUtf32(0x41), String("A"));
    // 0xD83D gives 0x3D * 0x400 = 0xF400 and 0xDE00 gives 0x200. With 0x10000 added, the sum is
    // 0x1F600.
    EXPECT_EQ(Char::ConvertToUtf32(char16_t{0xD83D}, char16_t{0xDE00}), 0x1F600);
    // Positions count UTF-16 units, not characters: 'a' is at 0, the high half at 1 and the low
    // half at 2, so the length is 3 and index 3 is out of range.
    const String s("a\xF0\x9F\x98\x80");
    EXPECT_EQ(Char::ConvertToUtf32(s, 1), 0x1F600);
    EXPECT_THROW(Char::ConvertToUtf32(s, 2), Engine::ArgumentException);  // low half alone
    // A high half at the end of the text has no partner to read, which is an argument error and
    // not a range error, since index 0 is valid.
    EXPECT_THROW(Char::ConvertToUtf32(String(std::u16string(1, char16_t{0xD83D})), 0), Engine::ArgumentException);
    EXPECT_THROW(Char::ConvertToUtf32(s, 3), Engine::ArgumentOutOfRangeException);
    // These are a negative value, both ends of the surrogate range, which are not characters by
    // themselves, and the first number past U+10FFFF.
    for (int32_t bad : {-1, 0xD800, 0xDFFF, 0x110000})
        EXPECT_THROW(Char::ConvertFromUtf32(bad), Engine::ArgumentOutOfRangeException) << bad;
    EXPECT_THROW(Char::ConvertToUtf32(u'a', char16_t{0xDE00}), Engine::ArgumentOutOfRangeException);
    // A text position reads the whole pair: U+10400 is an upper-case letter.
    EXPECT_TRUE(Char::IsLetter(String("\xF0\x90\x90\x80"), 0));
    EXPECT_EQ(Char::GetUnicodeCategory(String("\xF0\x90\x90\x80"), 0), UnicodeCategory::UppercaseLetter);
    // A default String is null rather than empty, so the null check must come before the index
    // check.
    EXPECT_THROW(Char::IsLetter(String(), 0), Engine::ArgumentNullException);
}

// Mapping takes one unit and returns one unit, so a character without a suitable single-unit
// partner comes back unchanged. The same holds for digits and for half of a surrogate pair.
TEST(Char, CaseMappingIsOneToOne) {
    EXPECT_EQ(Char::ToUpper(u'a'), u'A');
    EXPECT_EQ(Char::ToLower(u'\u00C9'), u'\u00E9');
    EXPECT_EQ(Char::ToUpperInvariant(u'\u00DF'), u'\u00DF');  // sharp s has no one-unit upper case
    EXPECT_EQ(Char::ToUpperInvariant(u'1'), u'1');
    EXPECT_EQ(Char::ToLowerInvariant(u'\u0130'), u'\u0130');
    EXPECT_EQ(Char::ToUpper(char16_t{0xD83D}), char16_t{0xD83D});
}
