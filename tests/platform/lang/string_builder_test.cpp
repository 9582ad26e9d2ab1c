/*
 * Exercises StringBuilder by building up one buffer per test and comparing its text after a few
 * edits. Steps depend on those before them, so inserting or moving a call shifts the expected text
 * and positions below it. Lengths and indexes count UTF-16 code units.
 */
#include "platform/lang/string_builder.h"

#include <gtest/gtest.h>

#include "platform/lang/culture_hook.h"
#include "platform/lang/exceptions.h"

using Engine::String;
using Engine::StringBuilder;

TEST(StringBuilder, AppendsTextCharsAndNumbers) {
    StringBuilder sb;
    sb.Append("a")
        .Append(String())
        .Append(u'b')
        .Append('c')
        .Append(u'-', 2)
        .Append(true)
        .Append(-12)
        .Append(int64_t{1} << 40)
        .Append(2.5)
        .Append(0.1f)
        .Append(1e20)
        .Append(String("xyz"), 1, 2);
    // The null string adds nothing, 1 << 40 prints as 1099511627776, and 0.1f prints as 0.1
    // without the digits that widening to double would show.
    EXPECT_EQ(sb.ToString(), String("abc--True-1210995116277762.50.11E+20yz"));
    sb.Clear().AppendLine("x").AppendLine();
    EXPECT_EQ(sb.ToString(), String("x\n\n"));
    // Appending the builder to itself doubles the three units, so the source has to be read as it
    // was before growing.
    sb.Append(sb);
    EXPECT_EQ(sb.Length(), 6);
    EXPECT_THROW(sb.Append(String("ab"), 1, 2), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(sb.Append(u'x', -1), Engine::ArgumentOutOfRangeException);
}

TEST(StringBuilder, EditsInPlace) {
    StringBuilder sb(String("h\xC3\xA9llo\xF0\x9F\x98\x80"));
    EXPECT_EQ(sb.Length(), 7);
    sb.Insert(0, "[").Insert(sb.Length(), u']');
    EXPECT_EQ(sb[0], u'[');
    sb[1] = u'H';
    // The leading bracket moved the emoji to 6 and 7, so both halves of its surrogate pair go.
    sb.Remove(6, 2);
    EXPECT_EQ(sb.ToString(), String("[H\xC3\xA9llo]"));
    sb.Replace("l", "L").Replace(u'[', u'(');
    EXPECT_EQ(sb.ToString(), String("(H\xC3\xA9LLo]"));
    sb.Replace("L", String(), 0, 3);  // only matches inside the range
    EXPECT_EQ(sb.ToString(), String("(H\xC3\xA9LLo]"));
    // The range covers 3 and 4, exactly the two Ls.
    sb.Replace("L", String(), 3, 2);
    EXPECT_EQ(sb.ToString(2, 2), String("\xC3\xA9o"));
    sb.Length(2);
    EXPECT_EQ(sb.ToString(), String("(H"));
    // Growing the length pads with NUL characters.
    sb.Length(3);
    EXPECT_EQ(sb[2], u'\0');
    EXPECT_THROW(sb[3], Engine::IndexOutOfRangeException);
    EXPECT_THROW(sb.Insert(4, "x"), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(sb.Remove(2, 2), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(sb.Replace("", "x"), Engine::ArgumentException);
    EXPECT_THROW(sb.Replace(String(), "x"), Engine::ArgumentNullException);
    EXPECT_THROW(sb.Length(-1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(sb.Capacity(1), Engine::ArgumentOutOfRangeException);
    sb.Capacity(100);
    EXPECT_GE(sb.Capacity(), 100);
    EXPECT_THROW(StringBuilder(-1), Engine::ArgumentOutOfRangeException);
}
