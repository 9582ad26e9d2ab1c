/*
 * Checks Regex on fixed inputs with known answers, from character classes and group numbering to
 * replacement, splitting, escaping and error types. Patterns go in through the static calls or a
 * constructed Regex, and the results come back as matches, counts and strings, with text turned
 * into UTF-8 for comparison. The tests share no state, so they can run in any order. Where a table
 * drives a test, the failure message streams the row's text or pattern to show which row broke.
 */
#include "platform/lang/regex.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

namespace Engine {
namespace {

// Converting the pieces one by one keeps their order and the empty ones, so a test can compare a
// whole split result with a plain list of literals.
std::vector<std::string> Utf8(const std::vector<String>& v) {
    std::vector<std::string> out;
    for (const String& s : v) out.push_back(s.ToUtf8());
    return out;
}

TEST(RegexTest, LookaroundAndUnicodeClasses) {
    EXPECT_EQ(Regex::Match("price: $42, tax 7", "(?<=\\$)\\d+").Value().ToUtf8(), "42");
    // The \b matters: without it the search would settle on the 2 of 42, which follows a 4 and not
    // a dollar sign.
    EXPECT_EQ(Regex::Match("price: $42, tax 7", "(?<!\\$)\\b\\d+").Value().ToUtf8(), "7");
    EXPECT_EQ(Regex::Match("foobar foobaz", "foo(?=baz)").Index(), 7);
    EXPECT_TRUE(Regex::IsMatch("\u4e2d", "^[\\u4e00-\\u9fa5]$"));
    EXPECT_FALSE(Regex::IsMatch("\u4e2d\u6587", "^[\\u4e00-\\u9fa5]$"));
    EXPECT_TRUE(Regex::IsMatch("\u00e9t\u00e9", "^\\p{L}+$"));
    EXPECT_TRUE(Regex::IsMatch("abc1", "\\d+"));
    // Comma and space are separate one-character separators, so an empty piece lies between them:
    // "a", "", "b".
    EXPECT_EQ(Regex::Split("a, b", "\\W").size(), 3u);
}

TEST(RegexTest, WordClassIsTheRuntimes) {
    // Letters, non-spacing marks, decimal digits and connector punctuation; a spacing mark
    // (U+0903) or a joiner (U+200D) is no word character, though ICU's own class counts them.
    struct Case {
        const char* text;
        bool word;
    };
    // U+203F is connector punctuation and U+0301 a non-spacing mark, so both count. U+2167 is a
    // Roman numeral, a letter number and not a decimal digit, so it does not.
    const Case cases[] = {{"a", true},       {"\u00e9", true}, {"7", true},        {"_", true},        {"\u203f", true},
                          {"\u0301", true}, {"\u0903", false}, {"\u200d", false}, {"-", false},       {" ", false},
                          {"\u2167", false}};
    for (const Case& c : cases) {
        // The class is tried bare, negated, in a set and negated in a set, since a set needs its
        // own handling. The x added to the last set occurs in no row, so it cannot change an
        // answer.
        EXPECT_EQ(Regex::IsMatch(c.text, "^\\w$"), c.word) << c.text;
        EXPECT_EQ(Regex::IsMatch(c.text, "^\\W$"), !c.word) << c.text;
        EXPECT_EQ(Regex::IsMatch(c.text, "^[\\w]$"), c.word) << "in a set: " << c.text;
        EXPECT_EQ(Regex::IsMatch(c.text, "^[x\\W]$"), !c.word) << "negated in a set: " << c.text;
    }
    // The mark is no word character, so there is a boundary on both sides of it as well as at both
    // ends: positions 0, 1, 2 and 3 cut the text into five pieces.
    EXPECT_EQ(Utf8(Regex::Split("a\u0903b", "\\b")), (std::vector<std::string>{"", "a", "\u0903", "b", ""}));
    // The mark splits the first word, giving a, b and c; were it a word character there would be
    // two matches.
    EXPECT_EQ(Regex::Matches("a\u0903b c", "\\b\\w+\\b").Count(), 3);
    EXPECT_EQ(Regex::Matches("ab", "\\B").Count(), 1) << "between two word characters";
    EXPECT_EQ(Regex::Matches("a\u0903", "\\B").Count(), 1) << "after the mark, at the end";
    EXPECT_TRUE(Regex::IsMatch("\b", "^[\\b]$")) << "a backspace inside a set";
}

TEST(RegexTest, GroupsByNumberAndName) {
    // Named groups are numbered after the unnamed ones, as the runtime numbers them.
    const Regex r("(?<year>\\d{4})-(\\d\\d)-(?'day'\\d\\d)");
    const Match m = r.Match("on 2024-03-09.");
    ASSERT_TRUE(m.Success());
    EXPECT_EQ(m.Value().ToUtf8(), "2024-03-09");
    EXPECT_EQ(m.Index(), 3);
    EXPECT_EQ(m.Length(), 10);
    // The whole match counts as group 0, so three captures give 4.
    EXPECT_EQ(m.Groups().Count(), 4);
    // The middle group is the unnamed one, so it takes number 1 and pushes year to 2 and day to 3.
    EXPECT_EQ(m.Groups()[1].Value().ToUtf8(), "03");
    EXPECT_EQ(m.Groups()[2].Value().ToUtf8(), "2024");
    EXPECT_EQ(m.Groups()[3].Value().ToUtf8(), "09");
    EXPECT_EQ(m.Groups()["year"].Value().ToUtf8(), "2024");
    EXPECT_EQ(m.Groups()["day"].Index(), 11);
    // A name made of digits is looked up as a group number.
    EXPECT_EQ(m.Groups()["2"].Value().ToUtf8(), "2024");
    // An unknown name or number gives a group that failed, not an exception.
    EXPECT_FALSE(m.Groups()["nope"].Success());
    EXPECT_FALSE(m.Groups()[9].Success());
    EXPECT_EQ(m.Groups()[2].Name().ToUtf8(), "year");
    EXPECT_EQ(Utf8(r.GetGroupNames()), (std::vector<std::string>{"0", "1", "year", "day"}));
    EXPECT_EQ(r.GroupNumberFromName("day"), 3);
    // Back-references follow the runtime's numbers too.
    EXPECT_TRUE(Regex::IsMatch("ab-b", "(?<x>a)(b)-\\1"));
    // \1 is (b) here, although (?<x>a) stands first in the pattern, so the text has to end in b.
    EXPECT_FALSE(Regex::IsMatch("ab-a", "(?<x>a)(b)-\\1"));
    EXPECT_TRUE(Regex::IsMatch("aa", "(?<x>a)\\k'x'"));
    // A group that took no part.
    const Match partial = Regex::Match("b", "(a)?b");
    EXPECT_FALSE(partial.Groups()[1].Success());
    EXPECT_EQ(partial.Groups()[1].Value().ToUtf8(), "");
    // ExplicitCapture keeps only named groups.
    EXPECT_EQ(Regex("(a)(?<n>b)", RegexOptions::ExplicitCapture).Match("ab").Groups().Count(), 2);
}

TEST(RegexTest, OptionsChangeMatching) {
    EXPECT_TRUE(Regex::IsMatch("HELLO", "hello", RegexOptions::IgnoreCase));
    EXPECT_FALSE(Regex::IsMatch("HELLO", "hello"));
    EXPECT_EQ(Regex::Matches("a\nb", "^\\w$", RegexOptions::Multiline).Count(), 2);
    // Without Multiline the anchors do not stop at the inner newline, and no single word character
    // spans the whole text.
    EXPECT_EQ(Regex::Matches("a\nb", "^\\w$").Count(), 0);
    EXPECT_TRUE(Regex::IsMatch("a\nb", "a.b", RegexOptions::Singleline));
    EXPECT_FALSE(Regex::IsMatch("a\nb", "a.b"));
    EXPECT_TRUE(Regex::IsMatch("a\rb", "a.b"));  // only \n ends a line
    EXPECT_TRUE(Regex::IsMatch("abc", "a b c # letters", RegexOptions::IgnorePatternWhitespace));
    EXPECT_TRUE(Regex::IsMatch("x", "x", RegexOptions::Compiled | RegexOptions::CultureInvariant));
    EXPECT_THROW(Regex("x", RegexOptions::RightToLeft), NotSupportedException);
    // Bit 12 belongs to no accepted option, and an unknown bit is refused rather than ignored.
    EXPECT_THROW(Regex("x", static_cast<RegexOptions>(1 << 12)), ArgumentOutOfRangeException);
}

TEST(RegexTest, MatchesAreLazyAndStepOverEmptyMatches) {
    // x* matches the empty string at 0, 1, 2 and 3, the end included. The search has to move on
    // after an empty match, or it would find position 0 for ever.
    const MatchCollection all = Regex::Matches("abc", "x*");
    EXPECT_EQ(all.Count(), 4);
    std::vector<int32_t> indexes;
    for (const Match& m : Regex::Matches("a1b22c333", "\\d+")) indexes.push_back(m.Index());
    EXPECT_EQ(indexes, (std::vector<int32_t>{1, 3, 6}));
    const Match first = Regex::Match("aXbXc", "X");
    EXPECT_EQ(first.NextMatch().Index(), 3);
    // Running past the last match yields an unsuccessful Match, whereas indexing a collection past
    // its end throws.
    EXPECT_FALSE(first.NextMatch().NextMatch().Success());
    EXPECT_THROW(Regex::Matches("abc", "b")[1], ArgumentOutOfRangeException);
    // The search starts at 2, but the index is still counted from the start of the text.
    EXPECT_EQ(Regex("\\d").Match("a1b2", 2).Index(), 3);
    EXPECT_THROW(Regex("a").Match("abc", 4), ArgumentOutOfRangeException);
}

TEST(RegexTest, ReplacementSyntax) {
    struct Case {
        const char* input;
        const char* pattern;
        const char* replacement;
        const char* expected;
    };
    // $` and $' stand for the text before and after the match, and $_ for the whole input, so
    // "abc" becomes a + abc + c. With one group in the pattern, $2, $10, ${none} and a lone $ name
    // nothing and stay as written.
    const Case cases[] = {
        {"John Smith", "(\\w+) (\\w+)", "$2, $1", "Smith, John"},
        {"2024-03-09", "(?<y>\\d+)-(?<m>\\d+)-(?<d>\\d+)", "${d}.${m}.${y}", "09.03.2024"},
        {"abc", "b", "[$0|$&]", "a[b|b]c"},
        {"abc", "b", "$$", "a$c"},
        {"abc", "b", "<$`|$'>", "a<a|c>c"},
        {"abc", "b", "$_", "aabcc"},
        {"abc", "(b)", "$2$10${none}$", "a$2$10${none}$c"},
        {"aaa", "a", "b", "bbb"},
        {"abc", "x", "y", "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Regex::Replace(c.input, c.pattern, c.replacement).ToUtf8(), c.expected) << c.pattern << " " << c.replacement;
    }
    // The third argument caps the number of replacements, so the last a survives.
    EXPECT_EQ(Regex("a").Replace("aaa", "b", 2).ToUtf8(), "bba");
    EXPECT_EQ(Regex::Replace("a1b22", "\\d+", [](const Match& m) { return String(std::to_string(m.Length())); }).ToUtf8(),
              "a1b2");
    EXPECT_EQ(Regex::Match("x=1", "(\\w)=(\\d)").Result("$2=$1").ToUtf8(), "1=x");
}

TEST(RegexTest, SplitInsertsCapturedGroups) {
    EXPECT_EQ(Utf8(Regex::Split("a1b2c", "\\d")), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Utf8(Regex::Split("a1b2c", "(\\d)")), (std::vector<std::string>{"a", "1", "b", "2", "c"}));
    // One alternative matches at a time, and the group of the other adds no piece, not even an
    // empty one.
    EXPECT_EQ(Utf8(Regex::Split("a-b_c", "(-)|(_)")), (std::vector<std::string>{"a", "-", "b", "_", "c"}));
    // An empty pattern matches before, between and after the letters, hence the empty piece at
    // either end.
    EXPECT_EQ(Utf8(Regex::Split("abc", "")), (std::vector<std::string>{"", "a", "b", "c", ""}));
    EXPECT_EQ(Utf8(Regex::Split(",a,", ",")), (std::vector<std::string>{"", "a", ""}));
    EXPECT_EQ(Utf8(Regex::Split("abc", "x")), (std::vector<std::string>{"abc"}));
    // The count limits the pieces, and the last one keeps the rest uncut.
    EXPECT_EQ(Utf8(Regex("-").Split("a-b-c", 2)), (std::vector<std::string>{"a", "b-c"}));
}

TEST(RegexTest, EscapeUnescapeAndErrors) {
    // Space, # and tab are escaped too, so the result also holds under IgnorePatternWhitespace; a
    // closing bracket is left alone.
    EXPECT_EQ(Regex::Escape("a.b*c (d) [e] $5 #x\t").ToUtf8(), "a\\.b\\*c\\ \\(d\\)\\ \\[e]\\ \\$5\\ \\#x\\t");
    EXPECT_TRUE(Regex::IsMatch("1+1=2?", "^" + Regex::Escape("1+1=2?").ToUtf8() + "$"));
    EXPECT_EQ(Regex::Unescape("a\\.b\\tc\\x41\\u0042\\n").ToUtf8(), "a.b\tcAB\n");
    EXPECT_THROW(Regex::Unescape("\\q"), ArgumentException);
    EXPECT_THROW(Regex::Unescape("abc\\"), ArgumentException);
    for (const char* bad : {"(", "a)", "[a", "a{2,1}", "\\", "(?<1a>x)", "(x)\\2", "*a"}) {
        // The variable needs its name: Regex(bad); would declare a new variable called bad instead
        // of compiling the pattern.
        EXPECT_THROW(Regex r(bad), ArgumentException) << bad;
    }
    try {
        Regex r("ab(c");
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_NE(e.Message().ToUtf8().find("Invalid pattern 'ab(c' at offset"), std::string::npos) << e.Message();
    }
    EXPECT_THROW(Regex::IsMatch(String(), "a"), ArgumentNullException);
    // Braces, because Regex(String()); would parse as a function declaration and construct
    // nothing.
    EXPECT_THROW(Regex{String()}, ArgumentNullException);
    // The set syntax is the runtime's: '[' inside a set is a plain character.
    EXPECT_TRUE(Regex::IsMatch("[", "^[[]$"));
}

}  // namespace
}  // namespace Engine
