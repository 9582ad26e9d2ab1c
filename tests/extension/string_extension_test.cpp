/*
 * Pins down how the string helpers treat blank, null, malformed and out-of-range input, from
 * number parsing through cutting, padding, lines and words to regular expressions, wildcards,
 * GUIDs and enums. Many expectations come in pairs: a strict call that throws and a lenient one
 * that answers false or a fallback for the same text. The exception type is part of the contract,
 * and some tests also check the parameter name or the exact message. Parsing and joining depend on
 * the current culture, so those tests install a culture for a block and expect different results
 * inside it.
 */
#include "framework/extension/string_extension.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "culture_scope.h"
#include "enum_fixture.h"

using namespace Veko::Extension;
using Engine::String;
using Engine::StringComparison;
using Strings = std::vector<String>;

namespace {

// A default-constructed String is null, which is not the same as empty. Some helpers pass it
// through or answer false, others throw, so the tests use it next to "" to keep the two cases
// apart.
const String Null;

// Runs a complete range loop over the generator, so calling it twice on one object shows whether a
// second enumeration starts again from the first value.
Strings Collect(const Engine::Generator<String>& values) {
    Strings out;
    for (const String& v : values) out.push_back(v);
    return out;
}

}  // namespace

TEST(StringExtension, EmptinessTests) {
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(Null));
    EXPECT_TRUE(StringExtension::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty(" "));
    EXPECT_TRUE(StringExtension::IsNotNullOrEmpty(" "));
    // Null, empty and whitespace-only text all count as blank here, whereas IsNullOrEmpty above
    // already treats a single space as content.
    for (const String& blank : {Null, String(""), String(" \t\n")}) {
        EXPECT_TRUE(StringExtension::IsEmptyOrWhiteSpace(blank));
        EXPECT_FALSE(StringExtension::IsNotEmptyOrWhiteSpace(blank));
    }
    EXPECT_FALSE(StringExtension::IsEmptyOrWhiteSpace(" a "));
    EXPECT_EQ(StringExtension::IfEmptyOrWhiteSpace("  ", "x"), String("x"));
    // Text that is not blank comes back untouched, with its leading space still in place.
    EXPECT_EQ(StringExtension::IfEmptyOrWhiteSpace(" y", "x"), String(" y"));
}

TEST(StringExtension, IntegerParsesAcceptDigitsWithSignAndWhiteSpaceOnly) {
    EXPECT_EQ(StringExtension::AsInt(" 42 "), 42);
    EXPECT_EQ(StringExtension::AsInt("-7"), -7);
    EXPECT_EQ(StringExtension::AsLong("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(StringExtension::AsShort("-32768"), -32768);
    // A decimal point, a group separator and an exponent are each refused even where the value
    // would be whole. The throwing parse and the yes/no check must agree on every entry.
    for (const char* bad : {"4.0", "1,000", "1e3", "", "x"}) {
        EXPECT_THROW(StringExtension::AsInt(bad), Engine::FormatException) << bad;
        EXPECT_FALSE(StringExtension::IsInt(bad)) << bad;
    }
    // 2147483648 is one above the largest 32-bit value. The text is well formed, so AsInt reports
    // overflow and not a format error, IsInt just says no, and IsLong accepts it. The same holds
    // for 32768 against the 16-bit limit of 32767.
    EXPECT_FALSE(StringExtension::IsInt("2147483648"));
    EXPECT_THROW(StringExtension::AsInt("2147483648"), Engine::OverflowException);
    EXPECT_THROW(StringExtension::AsShort("32768"), Engine::OverflowException);
    EXPECT_FALSE(StringExtension::IsShort("32768"));
    EXPECT_TRUE(StringExtension::IsLong("2147483648"));
    // Null separates the two families: the As calls throw ArgumentNullException, while the Is
    // calls answer false.
    EXPECT_THROW(StringExtension::AsInt(Null), Engine::ArgumentNullException);
    EXPECT_THROW(StringExtension::AsDecimal(Null), Engine::ArgumentNullException);
    EXPECT_THROW(StringExtension::AsFloat(Null), Engine::ArgumentNullException);
    EXPECT_FALSE(StringExtension::IsInt(Null));
    EXPECT_FALSE(StringExtension::IsDouble(Null));
    EXPECT_FALSE(StringExtension::IsDecimal(Null));
}

TEST(StringExtension, FloatAndDecimalParsesFollowTheCurrentCulture) {
    EXPECT_FLOAT_EQ(StringExtension::AsFloat("1.5"), 1.5f);
    EXPECT_DOUBLE_EQ(StringExtension::AsDouble(" -2.5e3 "), -2500.0);
    // Group separators are allowed for floating-point text, although AsInt refuses "1,000".
    EXPECT_DOUBLE_EQ(StringExtension::AsDouble("1,000.5"), 1000.5);
    EXPECT_TRUE(std::isinf(StringExtension::AsDouble("Infinity")));
    EXPECT_TRUE(std::isnan(StringExtension::AsFloat("NaN")));
    // The sign may follow the digits. The comparison is by value, so the trailing zero of 12.50
    // makes no difference.
    EXPECT_EQ(StringExtension::AsDecimal("12.50-"), Engine::Decimal::Parse("-12.5"));
    // The same text splits the two types: an exponent is valid for a double but not for a decimal.
    EXPECT_FALSE(StringExtension::IsDecimal("1e3"));
    EXPECT_TRUE(StringExtension::IsDouble("1e3"));
    // This number is 2^96, one more than the largest decimal, so it must overflow instead of being
    // rounded.
    EXPECT_THROW(StringExtension::AsDecimal("79228162514264337593543950336"), Engine::OverflowException);
    {
        // German swaps the roles of the two marks: the point groups digits and the comma starts
        // the fraction. "1.5" therefore parses without error as 15, and "1,5" is one and a half.
        VekoTest::CultureScope german("de-DE");
        EXPECT_FLOAT_EQ(StringExtension::AsFloat("1.5"), 15.0f);
        EXPECT_FLOAT_EQ(StringExtension::AsFloat("1,5"), 1.5f);
        // The expected value is parsed with the invariant culture on purpose. Under the German
        // culture active here, the point in "1.25" would be taken as a group separator.
        EXPECT_EQ(StringExtension::AsDecimal("1,25"), Engine::Decimal::Parse("1.25", Engine::NumberStyles::Number,
                                                                             Engine::CultureInfo::InvariantCulture()));
    }
    VekoTest::CultureScope english("en-US");
    EXPECT_FLOAT_EQ(StringExtension::AsFloat("1.5"), 1.5f);
}

TEST(StringExtension, LengthContainmentAndEquality) {
    // The suffix is added on top of the limit and does not count towards it: a limit of 3 gives
    // six characters, "abc" plus "...". Text that already fits gets no suffix, as the next check
    // shows.
    EXPECT_EQ(StringExtension::TrimToMaxLength("abcdef", 3, "..."), String("abc..."));
    EXPECT_EQ(StringExtension::TrimToMaxLength("abc", 3, "..."), String("abc"));
    EXPECT_EQ(StringExtension::TrimToMaxLength("abcdef", 2), String("ab"));
    EXPECT_TRUE(StringExtension::TrimToMaxLength(Null, 2).IsNull());
    EXPECT_THROW(StringExtension::TrimToMaxLength("abc", -1), Engine::ArgumentOutOfRangeException);

    EXPECT_TRUE(StringExtension::Contains("Hello", "ELL", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(StringExtension::Contains("Hello", "ELL", StringComparison::Ordinal));
    // An empty search text is found in any text that is not null.
    EXPECT_TRUE(StringExtension::Contains("Hello", "", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtension::ContainsAny("hello", Strings{"x", "ll"}));
    EXPECT_FALSE(StringExtension::ContainsAny("hello", Strings{"x", "y"}));
    EXPECT_TRUE(StringExtension::ContainsAny("hello", StringComparison::OrdinalIgnoreCase, Strings{"LO"}));
    EXPECT_TRUE(StringExtension::ContainsAll("hello", Strings{"he", "lo"}));
    EXPECT_FALSE(StringExtension::ContainsAll("hello", Strings{"he", "x"}));
    EXPECT_TRUE(StringExtension::EqualsAny("abc", StringComparison::OrdinalIgnoreCase, Strings{"x", "ABC"}));
    EXPECT_FALSE(StringExtension::EqualsAny("abc", StringComparison::Ordinal, Strings{"ABC"}));
    EXPECT_TRUE(StringExtension::In("b", Strings{"a", "b"}));
    // Null is an ordinary value for In and matches a null entry in the list. EqualsAny below
    // throws for a null text even when the list holds a null.
    EXPECT_TRUE(StringExtension::In(Null, Strings{"a", Null}));
    EXPECT_FALSE(StringExtension::In("B", Strings{"a", "b"}));

    EXPECT_THROW(StringExtension::Contains(Null, "a", StringComparison::Ordinal), Engine::NullReferenceException);
    // The list is empty, so there is nothing to compare, yet a null text must still throw. A loop
    // that only touches the text once per entry would miss this.
    EXPECT_THROW(StringExtension::ContainsAny(Null, Strings{}), Engine::NullReferenceException);
    EXPECT_THROW(StringExtension::EqualsAny(Null, StringComparison::Ordinal, Strings{Null}),
                 Engine::NullReferenceException);
}

// Before cuts at the first separator and keeps surrounding blanks. After cuts at the last one and
// trims, so "a=b= c " gives "c". Between runs from the first opening mark to the last closing
// mark, which keeps the inner pair in "<a<b>c>", and trims as well. A mark that is not found gives
// an empty result, not an error.
TEST(StringExtension, BeforeAfterBetween) {
    EXPECT_EQ(StringExtension::Before("a=b=c", "="), String("a"));
    EXPECT_EQ(StringExtension::Before(" a =b", "="), String(" a "));
    EXPECT_EQ(StringExtension::Before("abc", "="), String(""));
    EXPECT_EQ(StringExtension::After("a=b= c ", "="), String("c"));
    EXPECT_EQ(StringExtension::After("a=", "="), String(""));
    EXPECT_EQ(StringExtension::After("abc", "="), String(""));
    EXPECT_EQ(StringExtension::Between("[ x ]", "[", "]"), String("x"));
    // Both marks are present, but the closing one comes first, so there is no span between them
    // and the result is empty.
    EXPECT_EQ(StringExtension::Between("]x[", "[", "]"), String(""));
    EXPECT_EQ(StringExtension::Between("x]", "[", "]"), String(""));
    EXPECT_EQ(StringExtension::Between("<a<b>c>", "<", ">"), String("a<b>c"));
    // This list compiles only while Before and After each have a single overload and share one
    // signature.
    for (auto op : {&StringExtension::Before, &StringExtension::After})
        EXPECT_THROW(op(Null, "="), Engine::NullReferenceException);
    EXPECT_THROW(StringExtension::Between(Null, "[", "]"), Engine::NullReferenceException);
}

TEST(StringExtension, LeftRightAndRemovals) {
    EXPECT_EQ(StringExtension::Left("abc", 2), String("ab"));
    EXPECT_EQ(StringExtension::Right("abc", 2), String("bc"));
    EXPECT_EQ(StringExtension::Left("abc", 0), String(""));
    // Left and Right need a count strictly below the length, so asking "abc" for 3 characters
    // throws instead of returning the whole text. Callers that may want all of it must check the
    // length first.
    for (auto op : {&StringExtension::Left, &StringExtension::Right}) {
        try {
            op("abc", 3);
            // ADD_FAILURE records the problem and carries on, so the remaining checks and the
            // other function in the list still run.
            ADD_FAILURE() << "a count equal to the length must fail";
        } catch (const Engine::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), String("characterCount"));
            // The exception carries the rejected count as text, hence the comparison with "3" and
            // not with a number.
            EXPECT_EQ(e.ActualValue(), String("3"));
            EXPECT_THAT(e.Message().ToUtf8(), testing::HasSubstr("characterCount must be less than length of string"));
        }
        EXPECT_THROW(op("abc", -1), Engine::ArgumentOutOfRangeException);
        try {
            op(Null, 1);
            ADD_FAILURE() << "an absent text must fail";
        } catch (const Engine::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), String("value"));
        }
    }

    // A negative start behaves like 0. A start equal to the length gives an empty text, and only
    // one beyond it, such as 4 for "abc", throws.
    EXPECT_EQ(StringExtension::Substring("abc", -1), String("abc"));
    EXPECT_EQ(StringExtension::Substring("abc", 1), String("bc"));
    EXPECT_EQ(StringExtension::Substring("abc", 3), String(""));
    EXPECT_THROW(StringExtension::Substring("abc", 4), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(StringExtension::RemoveLeft("abcd", 1), String("bcd"));
    // Unlike Left and Right, the Remove calls accept a count at or beyond the length and return an
    // empty text. Only negative counts are refused.
    EXPECT_EQ(StringExtension::RemoveLeft("abcd", 9), String(""));
    EXPECT_EQ(StringExtension::RemoveRight("abcd", 1), String("abc"));
    EXPECT_EQ(StringExtension::RemoveRight("abcd", 4), String(""));
    EXPECT_THROW(StringExtension::RemoveLeft("abc", -1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(StringExtension::RemoveRight("abc", -1), Engine::ArgumentOutOfRangeException);

    EXPECT_EQ(StringExtension::Remove("banana", std::vector<char16_t>{u'a', u'n'}), String("b"));
    // The cast names the character-set overload. A null set means that there is nothing to remove.
    EXPECT_EQ(StringExtension::Remove("banana", static_cast<const std::vector<char16_t>*>(nullptr)), String("banana"));
    // Taken in list order, removing "an" twice turns "banana" into "ba", and removing "b" then
    // leaves "a".
    EXPECT_EQ(StringExtension::Remove("banana", Strings{"an", "b"}), String("a"));
    EXPECT_THROW(StringExtension::Remove("banana", Strings{""}), Engine::ArgumentException);
    EXPECT_THROW(StringExtension::Remove("banana", Strings{Null}), Engine::ArgumentNullException);
}

TEST(StringExtension, PaddingEnsuringAndAssembling) {
    // Three pad characters are needed to reach width 5, and the odd one goes to the left: two
    // before, one after.
    EXPECT_EQ(StringExtension::PadBoth("ab", 5, u'*', false), String("**ab*"));
    EXPECT_EQ(StringExtension::PadBoth("ab", 6, u'*', false), String("**ab**"));
    EXPECT_EQ(StringExtension::PadBoth("abc", 3, u'-', true), String("abc"));
    // The last argument decides what happens when the text is already wider than the target: true
    // cuts it to the width, false leaves it whole.
    EXPECT_EQ(StringExtension::PadBoth("abc", 2, u'-', true), String("ab"));
    EXPECT_EQ(StringExtension::PadBoth("abc", 2, u'-', false), String("abc"));

    EXPECT_EQ(StringExtension::EnsureStartsWith("dir/file", "dir/"), String("dir/file"));
    EXPECT_EQ(StringExtension::EnsureStartsWith("file", "/"), String("/file"));
    EXPECT_EQ(StringExtension::EnsureEndsWith("path/", "/"), String("path/"));
    EXPECT_EQ(StringExtension::EnsureEndsWith("path", "/"), String("path/"));
    // ConcatWith skips a null entry, whereas Join below throws on one.
    EXPECT_EQ(StringExtension::ConcatWith("a", Strings{"b", Null, "c"}), String("abc"));

    EXPECT_EQ(StringExtension::Join(", ", std::vector<int>{1, 2}), String("1, 2"));
    // A null separator acts as an empty one, and a null sequence in the next check joins to an
    // empty text.
    EXPECT_EQ(StringExtension::Join(Null, std::vector<int>{1, 2}), String("12"));
    EXPECT_EQ(StringExtension::Join("-", static_cast<const std::vector<int>*>(nullptr)), String(""));
    EXPECT_EQ(StringExtension::Join("-", std::vector<String>{}), String(""));
    EXPECT_THROW(StringExtension::Join("-", Strings{"a", Null}), Engine::NullReferenceException);
    {
        VekoTest::CultureScope german("de-DE");
        // Elements are formatted with the current culture, so 1.5 becomes "1,5". The semicolon
        // keeps the separator distinct from that decimal comma.
        EXPECT_EQ(StringExtension::Join(";", std::vector<double>{1.5, 2}), String("1,5;2"));
    }
}

TEST(StringExtension, LinesAndWords) {
    EXPECT_EQ(StringExtension::GetLines(Null), 0);
    EXPECT_EQ(StringExtension::GetLines(""), 0);
    EXPECT_EQ(StringExtension::GetLines("a\r\nb\r\nc"), 3);
    // Only "\r\n" ends a line for GetLines; a lone "\n" leaves the text as one line. Null and
    // empty text count as zero lines, not one.
    EXPECT_EQ(StringExtension::GetLines("a\nb"), 1);

    // Lines are numbered from 0. The text is split at the given separator and the chosen lines are
    // joined with it again; without a count, everything from the start line on is returned.
    EXPECT_EQ(StringExtension::SubStringWithLine("a\nbb\nccc", 1, "\n"), String("bb\nccc"));
    EXPECT_EQ(StringExtension::SubStringWithLine("a\nbb\nccc", 1, 1, "\n"), String("bb"));
    EXPECT_EQ(StringExtension::SubStringWithLine("a\nbb\nccc", 1, 2, "\n"), String("bb\nccc"));
    EXPECT_EQ(StringExtension::SubStringWithLine("a\r\nb\r\nc", 0, 2, "\r\n"), String("a\r\nb"));
    // Start 1 plus 2 lines needs three lines, but the text has two. The message is compared in
    // full, including its tabs and uneven spacing.
    try {
        StringExtension::SubStringWithLine("a\nb", 1, 2, "\n");
        ADD_FAILURE() << "a range past the last line must fail";
    } catch (const Engine::IndexOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), String("startLine = 1,\tlines = 2,\t Line Count : 2."));
    }
    // The overload without a count works one out as line count minus start, here 2 - (-1) = 3, and
    // that derived number shows up in the message.
    try {
        StringExtension::SubStringWithLine("a\nb", -1, "\n");
        ADD_FAILURE() << "a negative start line must fail";
    } catch (const Engine::IndexOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), String("startLine = -1,\tlines = 3,\t Line Count : 2."));
    }
    // A start equal to the line count is already out of range; it does not give an empty result.
    EXPECT_THROW(StringExtension::SubStringWithLine("a\nb", 2, "\n"), Engine::IndexOutOfRangeException);
    EXPECT_THROW(StringExtension::SubStringWithLine("a\nb", 0, 0, "\n"), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(StringExtension::SubStringWithLine("", 0, "\n"), Engine::NullReferenceException);
    EXPECT_THROW(StringExtension::SubStringWithLine(Null, 0, 1, "\n"), Engine::NullReferenceException);

    // Every single non-word character splits, so the comma and the space that follows it leave an
    // empty entry between them. Indexes passed to GetWordByIndex have to allow for such entries.
    EXPECT_THAT(StringExtension::GetWords("a, b"), testing::ElementsAre(String("a"), String(""), String("b")));
    EXPECT_THAT(StringExtension::GetWords("snake_case über"), testing::ElementsAre(String("snake_case"), String("über")));
    // A spacing mark is no word character in the runtime's class: it splits.
    EXPECT_THAT(StringExtension::GetWords("a\u0903b"), testing::ElementsAre(String("a"), String("b")));
    EXPECT_EQ(StringExtension::GetWordByIndex("one two", 1), String("two"));
    // Two words make 0 and 1 the valid indexes, so -1 and 2 are the nearest misses on either side.
    for (int32_t index : {-1, 2}) {
        try {
            StringExtension::GetWordByIndex("one two", index);
            ADD_FAILURE() << index;
        } catch (const Engine::IndexOutOfRangeException& e) {
            EXPECT_EQ(e.Message(), String("The word number is out of range."));
        }
    }
}

TEST(StringExtension, RegularExpressions) {
    EXPECT_FALSE(StringExtension::IsMatch(Null, "a"));
    EXPECT_TRUE(StringExtension::IsMatch("xay", "a"));
    EXPECT_TRUE(StringExtension::IsMatch("xay", Engine::Regex("(?<=x)a")));
    EXPECT_EQ(StringExtension::Match(Null, "a"), String(""));
    EXPECT_EQ(StringExtension::Match("ab12cd34", "\\d+"), String("12"));
    EXPECT_EQ(StringExtension::Match("abc", Engine::Regex("\\d")), String(""));
    EXPECT_EQ(StringExtension::Matches("a1b22", "\\d+").Count(), 2);
    EXPECT_EQ(StringExtension::Matches("A1a2", "a", Engine::RegexOptions::IgnoreCase).Count(), 2);
    EXPECT_EQ(StringExtension::ReplaceWith("john smith", "(\\w+) (\\w+)", "$2 $1"), String("smith john"));
    EXPECT_EQ(StringExtension::ReplaceWith("aAa", "a", "-", Engine::RegexOptions::IgnoreCase), String("---"));
    // The parentheses matter: text caught by a capture group is kept in the result between the
    // pieces. In the next check the pattern has no group, so the commas vanish, but the empty
    // pieces at both ends stay.
    EXPECT_THAT(StringExtension::SplitWith("a1b2c", "(\\d)"),
                testing::ElementsAre(String("a"), String("1"), String("b"), String("2"), String("c")));
    EXPECT_THAT(StringExtension::SplitWith(",a,", ","), testing::ElementsAre(String(""), String("a"), String("")));
    EXPECT_THROW(StringExtension::IsMatch("a", "("), Engine::ArgumentException);
    EXPECT_THROW(StringExtension::ReplaceWith("a", "[", "b"), Engine::ArgumentException);

    // Letters do not rule a text out: "abc1" passes because it contains a digit, and "abc" has
    // none. Use IsInt or its siblings to ask whether a text can be parsed.
    EXPECT_TRUE(StringExtension::IsNumber("abc1"));
    EXPECT_FALSE(StringExtension::IsNumber("abc"));
    EXPECT_FALSE(StringExtension::IsNumber(Null));
    EXPECT_TRUE(StringExtension::IsChinese(String(u"\u4e2d")));
    // The check covers the whole text and accepts exactly one character, so two Chinese characters
    // in a row fail.
    EXPECT_FALSE(StringExtension::IsChinese(String(u"\u4e2d\u6587")));
    EXPECT_FALSE(StringExtension::IsChinese("a"));
    EXPECT_FALSE(StringExtension::IsChinese(""));
}

TEST(StringExtension, MatchValuesIsLazyAndRestartable) {
    auto values = StringExtension::MatchValues("a1b22c333", "\\d+");
    EXPECT_THAT(Collect(values), testing::ElementsAre(String("1"), String("22"), String("333")));
    EXPECT_THAT(Collect(values), testing::SizeIs(3));

    // A bad pattern is only found when an enumeration takes its first step.
    auto broken = StringExtension::MatchValues("abc", "(");
    auto e = broken.GetEnumerator();
    EXPECT_THROW(e.MoveNext(), Engine::ArgumentException);
    // Starting over means asking the generator for a new enumerator. Reset is refused even on one
    // that has not moved yet.
    auto fresh = values.GetEnumerator();
    EXPECT_THROW(fresh.Reset(), Engine::NotSupportedException);
}

TEST(StringExtension, WildcardMatch) {
    struct Case {
        const char* value;
        const char* pattern;
        bool like;
    };
    // Only the star is a wildcard; "?" stands for itself, so "h?llo" does not match "hello". A
    // star may match nothing, as in "*b" against "b". The row with "a**" must reject "a", although
    // "a*c*" accepts "abc" with nothing left for its last star. A matcher with the usual star
    // rules would change that row.
    const Case cases[] = {
        {"hello", "h*o", true},  {"hello", "*", true},   {"", "*", true},     {"a*b", "a*b", true},
        {"hello", "h?llo", false}, {"abc", "ab", false}, {"ab", "abc", false}, {"a", "a**", false},
        {"ab", "**", true},      {"b", "*b", true},      {"abcbd", "*b*d", true}, {"abc", "*x", false},
        {"", "", true},          {"abc", "a*c*", true},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtension::IsLike(c.value, c.pattern), c.like) << c.value << " ~ " << c.pattern;
    EXPECT_TRUE(StringExtension::IsLikeAny("file.txt", Strings{"*.png", "*.txt"}));
    EXPECT_FALSE(StringExtension::IsLikeAny("file.txt", Strings{"*.png"}));

    // Many stars against a long text that never matches finish quickly.
    const String text(500, u'a');
    // The text holds no "b", so the pattern cannot match. A matcher that retried every placement
    // of the earlier letters would in effect never return; the check has no time limit and would
    // show that as a hang.
    EXPECT_FALSE(StringExtension::IsLike(text, "*a*a*a*a*a*a*a*a*a*a*b"));
}

TEST(StringExtension, GuidsAndEnums) {
    const Engine::Guid g = Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // The five spellings are bare digits, hyphens, braces, parentheses and the grouped hexadecimal
    // form, and all must yield the same value.
    for (const char* form : {"0f8fad5bd9cb469fa16570867728950e", "0f8fad5b-d9cb-469f-a165-70867728950e",
                             "{0f8fad5b-d9cb-469f-a165-70867728950e}", "(0f8fad5b-d9cb-469f-a165-70867728950e)",
                             "{0x0f8fad5b,0xd9cb,0x469f,{0xa1,0x65,0x70,0x86,0x77,0x28,0x95,0x0e}}"})
        EXPECT_EQ(StringExtension::ToGuid(form), g) << form;
    EXPECT_THROW(StringExtension::ToGuid("not a guid"), Engine::FormatException);
    EXPECT_THROW(StringExtension::ToGuid(Null), Engine::ArgumentNullException);
    // ToGuidSafe never throws for these inputs: unreadable, empty or null text gives the fallback,
    // which is Guid::Empty when the caller passes none.
    EXPECT_EQ(StringExtension::ToGuidSafe("not a guid"), Engine::Guid::Empty);
    EXPECT_EQ(StringExtension::ToGuidSafe("", g), g);
    EXPECT_EQ(StringExtension::ToGuidSafe(Null, g), g);
    EXPECT_EQ(StringExtension::ToGuidSafe("0f8fad5bd9cb469fa16570867728950e"), g);

    using ExtensionFixture::Steps;
    EXPECT_EQ(StringExtension::ToEnum<Steps>("Twenty"), Steps::Twenty);
    // Names are matched with case, so "twenty" is not Twenty. ToEnum throws for an unknown name or
    // null, and IsInEnum answers false.
    EXPECT_THROW(StringExtension::ToEnum<Steps>("twenty"), Engine::ArgumentException);
    EXPECT_THROW(StringExtension::ToEnum<Steps>(Null), Engine::ArgumentNullException);
    EXPECT_TRUE(StringExtension::IsInEnum<Steps>("Below"));
    EXPECT_FALSE(StringExtension::IsInEnum<Steps>("Forty"));
    EXPECT_FALSE(StringExtension::IsInEnum<Steps>(Null));
}
