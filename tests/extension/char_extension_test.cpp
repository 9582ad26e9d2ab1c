/*
 * Runs each character test against one character it accepts and one it rejects, then checks
 * surrogate limits and case mapping. Case mapping follows the current culture, so the last checks
 * switch to Turkish.
 */
#include "framework/extension/char_extension.h"

#include <gtest/gtest.h>

#include "culture_scope.h"

using namespace Veko::Extension;

// The classification itself is the platform's; these catch a test wired to the wrong category.
TEST(CharExtension, EachTestAnswersItsOwnCategory) {
    struct Row {
        const char* name;
        bool (*test)(char16_t) noexcept;
        char16_t passes;
        char16_t fails;
    };
    // The rejected characters are near misses: the fraction one half is a number but no decimal
    // digit, plus is a symbol and not punctuation, tab is white space but no separator, and the
    // zero-width space is not white space.
    const Row rows[] = {
        {"IsControl", CharExtension::IsControl, u'\t', u' '},
        {"IsDigit", CharExtension::IsDigit, u'\u0663', u'\u00bd'},
        {"IsPunctuation", CharExtension::IsPunctuation, u'!', u'+'},
        {"IsLetter", CharExtension::IsLetter, u'\u4e16', u'7'},
        {"IsLetterOrDigit", CharExtension::IsLetterOrDigit, u'7', u'_'},
        {"IsSymbol", CharExtension::IsSymbol, u'\u20ac', u'!'},
        {"IsSeparator", CharExtension::IsSeparator, u'\u2028', u'\t'},
        {"IsLower", CharExtension::IsLower, u'a', u'Q'},
        {"IsUpper", CharExtension::IsUpper, u'Q', u'a'},
        {"IsWhiteSpace", CharExtension::IsWhiteSpace, u'\t', u'\u200b'},
    };
    for (const Row& r : rows) {
        EXPECT_TRUE(r.test(r.passes)) << r.name;
        EXPECT_FALSE(r.test(r.fails)) << r.name;
    }
}

TEST(CharExtension, SurrogatesAndCase) {
    // These are the first and last high surrogates; the next loop does the same for the low ones.
    // The two values checked after it lie just outside the whole range.
    for (char16_t c : {u'\xD800', u'\xDBFF'}) {
        EXPECT_TRUE(CharExtension::IsHighSurrogate(c));
        EXPECT_FALSE(CharExtension::IsLowSurrogate(c));
        EXPECT_TRUE(CharExtension::IsSurrogate(c));
    }
    for (char16_t c : {u'\xDC00', u'\xDFFF'}) {
        EXPECT_FALSE(CharExtension::IsHighSurrogate(c));
        EXPECT_TRUE(CharExtension::IsLowSurrogate(c));
        EXPECT_TRUE(CharExtension::IsSurrogate(c));
    }
    EXPECT_FALSE(CharExtension::IsSurrogate(u'\xD7FF'));
    EXPECT_FALSE(CharExtension::IsSurrogate(u'\xE000'));
    EXPECT_EQ(CharExtension::ToUpper(u'\u00e9'), u'\u00c9');
    EXPECT_EQ(CharExtension::ToLower(u'Q'), u'q');
    EXPECT_EQ(CharExtension::ToUpper(u'1'), u'1');
    EXPECT_EQ(CharExtension::ToUpper(u'i'), u'I');
    const VekoTest::CultureScope turkish("tr-TR");
    EXPECT_EQ(CharExtension::ToUpper(u'i'), u'\u0130');
    EXPECT_EQ(CharExtension::ToLower(u'I'), u'\u0131');
}
