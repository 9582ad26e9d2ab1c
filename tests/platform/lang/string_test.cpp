/*
 * Checks how String handles null, UTF-8 conversion, indexing and ordering. Text enters as UTF-8 or
 * UTF-16 literals and is judged by its length, its code units and the UTF-8 it returns. The cases
 * share no state.
 */
#include "platform/lang/string.h"

#include <gtest/gtest.h>

#include "platform/lang/exceptions.h"

using Engine::String;

TEST(String, NullIsDistinctFromEmpty) {
    String null;
    String empty("");
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_NE(null, empty);
    EXPECT_EQ(null, String(nullptr));
    EXPECT_TRUE(String::IsNullOrEmpty(null));
    EXPECT_TRUE(String::IsNullOrEmpty(empty));
    EXPECT_THROW(null.Length(), Engine::NullReferenceException);
    EXPECT_EQ(empty.Length(), 0);
}

TEST(String, LengthsCountUtf16CodeUnits) {
    struct Case {
        const char* utf8;
        int32_t length;
    };
    // The emoji takes four UTF-8 bytes but two UTF-16 units, so the third case counts 5 + 2 = 7.
    for (const Case& c : {Case{"hello", 5}, Case{"h\xC3\xA9llo", 5}, Case{"h\xC3\xA9llo\xF0\x9F\x98\x80", 7},
                          Case{"\xE4\xB8\xAD\xE6\x96\x87", 2}}) {
        EXPECT_EQ(String(c.utf8).Length(), c.length) << c.utf8;
        EXPECT_EQ(String(c.utf8).ToUtf8(), c.utf8);
    }
    String astral("a\xF0\x9F\x98\x80");
    // One unit for the letter and a surrogate pair make a length of 3, so index 3 is the first one
    // past the end.
    EXPECT_EQ(astral[1], 0xD83D);
    EXPECT_EQ(astral[2], 0xDE00);
    EXPECT_THROW(astral[3], Engine::IndexOutOfRangeException);
    EXPECT_THROW(astral[-1], Engine::IndexOutOfRangeException);
}

TEST(String, InvalidUtf8BecomesReplacementCharacter) {
    EXPECT_EQ(String("a\xFF" "b").Utf16(), u"a\uFFFDb");
    EXPECT_EQ(String("\xC0\xAF").Utf16(), u"\uFFFD");        // overlong
    EXPECT_EQ(String("\xE4\xB8").Utf16(), u"\uFFFD");        // truncated
    EXPECT_EQ(String(u"\xD800x").ToUtf8(), "\xEF\xBF\xBDx");  // lone surrogate out
}

TEST(String, OrdinalComparisonAndConcatenation) {
    EXPECT_LT(String("B"), String("a"));
    EXPECT_LT(String(), String(""));
    // Joining two nulls gives an empty string, not null.
    EXPECT_EQ(String() + String(), String(""));
    EXPECT_EQ(String("ab") + String() + "c", String("abc"));
    EXPECT_EQ(std::hash<String>{}(String("x")), std::hash<String>{}(String(u"x")));
}
