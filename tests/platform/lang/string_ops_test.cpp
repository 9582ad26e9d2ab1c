/*
 * Pins down how String searches, slices, splits, trims, compares and joins, mostly through tables
 * of calls with their expected results. Positions and lengths are UTF-16 code units, while many
 * literals are UTF-8 bytes, so the numbers do not follow the byte counts. Searches and comparisons
 * differ by StringComparison kind: ordinal ones look at code units, culture ones at collation. The
 * current culture is shared state, and the one test that changes it does so through a scope object
 * that puts the old value back.
 */
#include <gtest/gtest.h>

#include "platform/lang/culture_hook.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"

using Engine::String;
using Engine::StringComparison;
using Engine::StringSplitOptions;
using Strings = std::vector<String>;

namespace {

// Sets the current culture's locale for one test and puts the invariant one back.
class CultureScope {
public:
    // The old id is saved in the initialiser list, before the body replaces it; the destructor
    // depends on that order.
    explicit CultureScope(std::string id) : saved_(Engine::Detail::CurrentLocaleId()) {
        Engine::Detail::SetCurrentLocaleId(std::move(id));
    }
    // Restoring in the destructor also covers a test that returns early or throws, so the locale
    // cannot leak into the next one.
    ~CultureScope() { Engine::Detail::SetCurrentLocaleId(saved_); }

private:
    std::string saved_;
};

const String kAstral("h\xC3\xA9llo\xF0\x9F\x98\x80!");  // "héllo😀!": 8 code units, the emoji at 5..6

}  // namespace

TEST(StringOps, IndexesCountCodeUnitsInNonAsciiAndAstralText) {
    EXPECT_EQ(kAstral.Length(), 8);
    EXPECT_EQ(kAstral.IndexOf(u'!'), 7);
    EXPECT_EQ(kAstral.IndexOf(String("\xF0\x9F\x98\x80"), StringComparison::Ordinal), 5);
    EXPECT_EQ(kAstral.IndexOf(String("\xF0\x9F\x98\x80")), 5);  // culture search over non-ASCII text
    EXPECT_EQ(kAstral.IndexOf(String("llo")), 2);
    EXPECT_EQ(kAstral.Substring(5, 2).ToUtf8(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(kAstral.Substring(1, 1).ToUtf8(), "\xC3\xA9");
    EXPECT_EQ(kAstral.LastIndexOf(u'l'), 3);
    EXPECT_EQ(kAstral.Insert(5, "-").Length(), 9);
    // Both units of the emoji are removed together; a count of 1 would leave half a surrogate pair
    // behind.
    EXPECT_EQ(kAstral.Remove(5, 2), String("h\xC3\xA9llo!"));
    EXPECT_EQ(kAstral.ToUpper(), String("H\xC3\x89LLO\xF0\x9F\x98\x80!"));
}

TEST(StringOps, SearchesWithRangesAndKinds) {
    const String s("abcABCabc");
    struct Case {
        int32_t got;
        int32_t want;
    };
    // A forward range runs from start for count units: 3 and 5 cover 3..7 and miss the c at 8. A
    // backward one runs down from start: 5 and 3 cover 5, 4, 3 and find the A. With a start of 5,
    // the last "abc" must lie wholly within 0..5, so the answer is 0. The calls run while the list
    // is being built, so one that throws ends the test before the first comparison.
    for (auto [got, want] : {
             Case{s.IndexOf(u'c', 3), 8},
             Case{s.IndexOf(u'c', 3, 5), -1},
             Case{s.IndexOf(String("ABC"), StringComparison::Ordinal), 3},
             Case{s.IndexOf(String("abc"), 1, StringComparison::Ordinal), 6},
             Case{s.IndexOf(String("ABC"), 4, StringComparison::OrdinalIgnoreCase), 6},
             Case{s.IndexOf(String("bca"), StringComparison::CurrentCultureIgnoreCase), 1},
             Case{s.IndexOf(String("")), 0},
             Case{s.IndexOf(String(""), 4), 4},
             Case{s.LastIndexOf(String("abc"), StringComparison::Ordinal), 6},
             Case{s.LastIndexOf(String("abc"), 5, StringComparison::Ordinal), 0},
             Case{s.LastIndexOf(String("ABC"), StringComparison::InvariantCultureIgnoreCase), 6},
             Case{s.LastIndexOf(u'A', 5, 3), 3},
             Case{s.LastIndexOf(u'a', 2, 2), -1},
             Case{s.LastIndexOf(String("")), 9},
             Case{s.IndexOfAny(u"CB"), 4},
             Case{s.IndexOfAny(u"c", 3, 3), -1},
             Case{s.LastIndexOfAny(u"ab"), 7},
             Case{String("").LastIndexOf(u'a'), -1},
             Case{String("").LastIndexOf(String("")), 0},
             Case{String("").IndexOf(String("a")), -1},
         }) {
        EXPECT_EQ(got, want);
    }
    EXPECT_THROW(s.IndexOf(u'a', 10), Engine::ArgumentOutOfRangeException);
    // The text has 9 units, and 8 + 2 runs past them.
    EXPECT_THROW(s.IndexOf(u'a', 8, 2), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(s.IndexOf(String("a"), -1), Engine::ArgumentOutOfRangeException);
    // A backward search starts on a unit, and the last one is at 8.
    EXPECT_THROW(s.LastIndexOf(u'a', 9), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(s.IndexOf(String()), Engine::ArgumentNullException);
    // A null receiver and a null argument raise different exceptions.
    EXPECT_THROW(String().IndexOf(u'a'), Engine::NullReferenceException);
}

TEST(StringOps, CultureSearchSeesThroughIgnorableCharacters) {
    const String soft(u"co\u00ADop");  // a soft hyphen collates as nothing
    // The default search is by culture and skips the hyphen, whereas the ordinal one below
    // compares units and fails on it.
    EXPECT_EQ(soft.IndexOf(String("coop")), 0);
    EXPECT_EQ(soft.IndexOf(String("coop"), StringComparison::Ordinal), -1);
    EXPECT_TRUE(soft.StartsWith(String("coo")));
    EXPECT_TRUE(soft.EndsWith(String("oop")));
    EXPECT_EQ(String(u"\u00C9t\u00E9").IndexOf(String(u"\u00E9"), StringComparison::InvariantCultureIgnoreCase), 0);
    // Ignoring case does not ignore accents, so a plain e is not found.
    EXPECT_EQ(String(u"\u00C9t\u00E9").IndexOf(String("e"), StringComparison::InvariantCultureIgnoreCase), -1);
}

TEST(StringOps, StartsEndsAndContains) {
    const String s("Hello");
    EXPECT_TRUE(s.StartsWith(u'H'));
    EXPECT_FALSE(String("").StartsWith(u'H'));
    EXPECT_TRUE(s.StartsWith(String("")));
    EXPECT_FALSE(s.StartsWith(String("he")));
    EXPECT_TRUE(s.StartsWith(String("he"), StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(s.StartsWith(String("HE"), StringComparison::CurrentCultureIgnoreCase));
    EXPECT_TRUE(s.EndsWith(String("LLO"), StringComparison::OrdinalIgnoreCase));
    // A value longer than the text gives false and not an exception.
    EXPECT_FALSE(s.EndsWith(String("Hello!")));
    EXPECT_TRUE(s.EndsWith(u'o'));
    EXPECT_TRUE(s.Contains(String("ell")));
    EXPECT_FALSE(s.Contains(String("ELL")));
    EXPECT_TRUE(s.Contains(String("ELL"), StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(s.Contains(u'l'));
    EXPECT_THROW(s.Contains(String()), Engine::ArgumentNullException);
    EXPECT_THROW(s.StartsWith(String()), Engine::ArgumentNullException);
    // 9 is cast past the enumerators, and an unknown kind is refused.
    EXPECT_THROW(s.IndexOf(String("a"), static_cast<StringComparison>(9)), Engine::ArgumentException);
}

TEST(StringOps, Replace) {
    struct Case {
        const char* text;
        const char* oldValue;
        // A String and not a literal, so that a row can pass a null one.
        String newValue;
        const char* want;
    };
    // The scan goes from left to right without overlap: "aaa" loses its first two letters to b and
    // keeps the third. Inserted text is not searched again, or turning "ab" into "abab" would
    // never end.
    for (const Case& c : {
             Case{"aaa", "aa", "b", "ba"},
             Case{"a.b.c", ".", "", "abc"},
             Case{"a.b.c", ".", String(), "abc"},  // null new value removes
             Case{"abc", "x", "y", "abc"},
             Case{"abab", "ab", "abab", "abababab"},
             Case{"", "a", "b", ""},
         }) {
        EXPECT_EQ(String(c.text).Replace(String(c.oldValue), c.newValue), String(c.want)) << c.text;
    }
    EXPECT_EQ(String("aXbx").Replace(String("x"), String("-"), StringComparison::OrdinalIgnoreCase), String("a-b-"));
    EXPECT_EQ(String("a,b").Replace(u',', u';'), String("a;b"));
    EXPECT_THROW(String("abc").Replace(String(""), String("x")), Engine::ArgumentException);
    EXPECT_THROW(String("abc").Replace(String(), String("x")), Engine::ArgumentNullException);
}

TEST(StringOps, SplitKeepsEmptyPiecesUnlessTold) {
    const auto remove = StringSplitOptions::RemoveEmptyEntries;
    const auto trim = StringSplitOptions::TrimEntries;
    struct Case {
        Strings got;
        Strings want;
    };
    const String csv(",a,,b,");
    // The five pieces of the sample are "", "a", "", "b" and "". A count of 2 leaves the second
    // piece uncut, 1 returns the text whole and 0 gives no pieces. Trimming comes before the
    // removal of empty pieces, so a piece of blanks goes too. Where several separators fit at one
    // place, the first listed wins: "<" before "<>" cuts twice and leaves an empty piece. A single
    // empty separator cuts nothing, but a list holding just null and empty ones falls back to
    // white space.
    for (const Case& c : {
             Case{csv.Split(u','), {"", "a", "", "b", ""}},
             Case{csv.Split(u',', remove), {"a", "b"}},
             Case{csv.Split(u',', 2), {"", "a,,b,"}},
             Case{csv.Split(u',', 2, remove), {"a", "b,"}},  // empty pieces before the rest are skipped
             Case{csv.Split(u',', 1), {",a,,b,"}},
             Case{csv.Split(u',', 0), {}},
             Case{String("").Split(u','), {""}},
             Case{String("").Split(u',', remove), {}},
             Case{String(" a ; b ;").Split(u';', trim), {"a", "b", ""}},
             Case{String(" a ; b ; ").Split(u';', remove | trim), {"a", "b"}},
             Case{String("a b\tc").Split(u""), {"a", "b", "c"}},  // no separators: white space
             Case{String("a;b,c").Split(u";,"), {"a", "b", "c"}},
             Case{String("a--b-c").Split(String("--")), {"a", "b-c"}},
             Case{String("a--b").Split(String("")), {"a--b"}},
             Case{String("a--b").Split(String()), {"a--b"}},
             Case{String("a<>b<c>d").Split(Strings{"<", "<>", ">"}), {"a", "", "b", "c", "d"}},
             Case{String("a<>b").Split(Strings{"<>", "<"}), {"a", "b"}},
             Case{String("a b").Split(Strings{String(), ""}), {"a", "b"}},
         }) {
        EXPECT_EQ(c.got, c.want);
    }
    EXPECT_THROW(csv.Split(u',', -1), Engine::ArgumentOutOfRangeException);
}

TEST(StringOps, TrimAndPad) {
    const String ws(u"\u3000\t a b \u00A0\n");
    EXPECT_EQ(ws.Trim(), String("a b"));
    EXPECT_EQ(ws.TrimStart(), String(u"a b \u00A0\n"));
    EXPECT_EQ(ws.TrimEnd(), String(u"\u3000\t a b"));
    EXPECT_EQ(String("xxaxx").Trim(u'x'), String("a"));
    // The argument is a set of characters, so their order does not matter, and the far end is left
    // as it is.
    EXPECT_EQ(String("-+a+-").TrimStart(u"+-"), String("a+-"));
    EXPECT_EQ(String(" a ").Trim(u""), String("a"));  // an empty set means white space
    EXPECT_EQ(String("  ").Trim(), String(""));
    EXPECT_EQ(String("\x0B\u200Bz").Trim(), String(u"\u200Bz"));  // zero-width space is not white space
    // The number is the total width and not the count of added characters, so a width below the
    // length changes nothing.
    EXPECT_EQ(String("7").PadLeft(3, u'0'), String("007"));
    EXPECT_EQ(String("ab").PadRight(4), String("ab  "));
    EXPECT_EQ(String("abc").PadLeft(2), String("abc"));
    EXPECT_THROW(String("a").PadLeft(-1), Engine::ArgumentOutOfRangeException);
}

TEST(StringOps, SliceInsertRemoveErrors) {
    const String s("abc");
    // A start equal to the length is valid here and gives an empty string, yet Remove refuses the
    // same position below.
    EXPECT_EQ(s.Substring(3), String(""));
    EXPECT_EQ(s.Substring(1), String("bc"));
    EXPECT_EQ(s.Remove(1), String("a"));
    EXPECT_EQ(s.Insert(3, "d"), String("abcd"));
    EXPECT_EQ(s.ToCharArray(1, 2), (std::vector<char16_t>{u'b', u'c'}));
    // Lambdas put the calls off until the loop runs them inside EXPECT_THROW; made directly in the
    // list, the first would throw outside it.
    for (auto bad : std::initializer_list<std::function<void()>>{
             [&] { s.Substring(4); }, [&] { s.Substring(-1); }, [&] { s.Substring(1, 3); }, [&] { s.Substring(0, -1); },
             [&] { s.Remove(3); }, [&] { s.Remove(1, 3); }, [&] { s.Insert(4, "x"); }, [&] { s.ToCharArray(2, 2); }}) {
        EXPECT_THROW(bad(), Engine::ArgumentOutOfRangeException);
    }
    EXPECT_THROW(s.Insert(0, String()), Engine::ArgumentNullException);
}

TEST(StringOps, CaseMappingKeepsLengthAndFollowsCulture) {
    EXPECT_EQ(String(u"stra\u00DFe").ToUpperInvariant(), String(u"STRA\u00DFE"));  // no expansion to SS
    EXPECT_EQ(String("TITLE i").ToLowerInvariant(), String("title i"));
    EXPECT_EQ(String("i").ToUpper(), String("I"));
    // The invariant mapping leaves the dotless i alone instead of turning it into I.
    EXPECT_EQ(String(u"\u0131").ToUpperInvariant(), String(u"\u0131"));
    // U+10428 becomes U+10400: the surrogate pair has to be mapped as one letter, since neither
    // half has a case of its own.
    EXPECT_EQ(String("\xF0\x90\x90\xA8").ToUpperInvariant(), String("\xF0\x90\x90\x80"));  // astral letter pair
    // Holds until the end of the test, so checks that expect the ordinary mapping of i have to
    // stay above this line or use the invariant calls.
    CultureScope turkish("tr-TR");
    EXPECT_EQ(String("i").ToUpper(), String(u"\u0130"));
    EXPECT_EQ(String("I").ToLower(), String(u"\u0131"));
    EXPECT_EQ(String("i").ToUpperInvariant(), String("I"));
}

TEST(StringOps, CompareKindsAndNulls) {
    struct Case {
        // A nullptr here becomes a null String, which sorts below the empty one and equals another
        // null.
        const char* a;
        const char* b;
        StringComparison kind;
        int sign;
    };
    for (const Case& c : {
             // Collation puts a before B, but by code unit a is 97 and B is 66, so the ordinal
             // sign flips. In the same way é sorts near e by culture, yet its unit 233 is above
             // the 102 of f.
             Case{"a", "B", StringComparison::InvariantCulture, -1},
             Case{"a", "B", StringComparison::Ordinal, 1},
             Case{"a", "A", StringComparison::InvariantCulture, -1},  // lower case first
             Case{"a", "A", StringComparison::InvariantCultureIgnoreCase, 0},
             Case{"a", "A", StringComparison::OrdinalIgnoreCase, 0},
             Case{"abc", "ab", StringComparison::Ordinal, 1},
             Case{"\xC3\xA9", "f", StringComparison::CurrentCulture, -1},
             Case{"\xC3\xA9", "f", StringComparison::Ordinal, 1},
             Case{nullptr, "", StringComparison::Ordinal, -1},
             Case{nullptr, nullptr, StringComparison::CurrentCulture, 0},
             Case{"", nullptr, StringComparison::InvariantCulture, 1},
         }) {
        const int got = String::Compare(String(c.a), String(c.b), c.kind);
        // Just the sign is compared, so the size of the result does not matter. The fallback to
        // "null" keeps a null pointer out of the stream.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << (c.a ? c.a : "null") << " vs " << (c.b ? c.b : "null");
    }
    EXPECT_GT(String::CompareOrdinal("b", "a"), 0);
    // Compares two units from position 1, "AB", with "ab".
    EXPECT_EQ(String::Compare(String("xABy"), 1, String("ab"), 0, 2, StringComparison::OrdinalIgnoreCase), 0);
    EXPECT_TRUE(String::Equals(String("A"), String("a"), StringComparison::CurrentCultureIgnoreCase));
    EXPECT_FALSE(String::Equals(String("A"), String(), StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(String::Equals(String(), String(), StringComparison::Ordinal));
    // Strings equal under a kind must hash alike under it, or lookups keyed that way would miss.
    EXPECT_EQ(String("Ab").GetHashCode(StringComparison::OrdinalIgnoreCase),
              String("aB").GetHashCode(StringComparison::OrdinalIgnoreCase));
    EXPECT_EQ(String("Ab").GetHashCode(StringComparison::InvariantCultureIgnoreCase),
              String("aB").GetHashCode(StringComparison::InvariantCultureIgnoreCase));
    // The hash depends on the text and not on whether it was built from UTF-8 or UTF-16.
    EXPECT_EQ(String("ab").GetHashCode(), String(u"ab").GetHashCode());
}

TEST(StringOps, JoinConcatAndEmptiness) {
    // A null element joins as empty text but keeps its separators.
    EXPECT_EQ(String::Join(", ", Strings{"a", String(), "c"}), String("a, , c"));
    EXPECT_EQ(String::Join(String(), Strings{"a", "b"}), String("ab"));
    EXPECT_EQ(String::Join(u'-', Strings{}), String(""));
    // Start 1 and count 2 pick b and c; the call below asks for element 1 of a list of one and
    // throws.
    EXPECT_EQ(String::Join("+", Strings{"a", "b", "c"}, 1, 2), String("b+c"));
    EXPECT_THROW(String::Join("+", Strings{"a"}, 1, 1), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(String::Concat("a", String(), String("c")), String("ac"));
    // Joining nothing gives an empty string, not a null one.
    EXPECT_FALSE(String::Concat(Strings{}).IsNull());
    for (const String& blank : {String(), String(""), String(u" \t\u2028")})
        EXPECT_TRUE(String::IsNullOrWhiteSpace(blank));
    EXPECT_FALSE(String::IsNullOrWhiteSpace(String(" x ")));
}
