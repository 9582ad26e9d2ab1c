#include <gtest/gtest.h>

#include <vector>

#include "platform/lang/exceptions.h"
#include "tween/tweeners/value/string_lerp_util.h"

namespace {

using namespace Veko::Mirel;

TEST(StringLerpUtil, PrefixTable) {
    struct Row {
        const char* text;
        float delta;
        bool rich;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {"abcde", 0.5f, false, "ab"},
        {"<b>ab</b>c", 0.5f, false, "<b>ab"},
        {"<b>ab</b>c", 0.5f, true, "<b>a</b>"},
        {"<b>ab</b>c", 1.0f, true, "<b>ab</b>c"},
        {"<b>ab</b>c", 0.0f, true, ""},
        {"<#ff0000>abcd</color>", 0.5f, true, "<#ff0000>ab</color>"},  // '#' is closed by a colour tag
        {"<b>abc", 1.0f, true, "<b>abc"},                                // nothing to close it with
        {"a<i>b</i>c<b>d</b>", 0.5f, true, "a<i>b</i>"},
        {"a<i>b</i>c<b>d</b>", 1.0f, true, "a<i>b</i>c<b>d</b>"},
        {"abcd", 1.7f, false, "abcd"},
        {"abcd", -1.0f, true, ""},
        // A '<' that opens no tag is typed out like any character.
        {"a < b", 1.0f, true, "a < b"},
        {"a < b", 0.6f, true, "a <"},
        {"ab<", 1.0f, true, "ab<"},
        // The count treats "<b\n>" as a tag (2 visible), the typing does not: two characters show.
        {"a<b\n>c", 1.0f, true, "a<"},
        // A closing tag with nothing open pops nothing.
        {"ab</b>c", 1.0f, true, "ab</b>c"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StringLerpUtil::Lerp(row.text, row.delta, row.rich), Engine::String(row.expected))
            << row.text << " @ " << row.delta << " rich " << row.rich;
}

TEST(StringLerpUtil, VisibleLength) {
    EXPECT_EQ(StringLerpUtil::GetLength("<b>ab</b>c", true), 3);
    EXPECT_EQ(StringLerpUtil::GetLength("<b>ab</b>c", false), 10);
    EXPECT_EQ(StringLerpUtil::GetLength("plain", true), 5);
    EXPECT_EQ(StringLerpUtil::GetLength("", true), 0);
    EXPECT_EQ(StringLerpUtil::GetLength("<#ff0000>abcd</color>", true), 4);
    EXPECT_EQ(StringLerpUtil::GetLength("a < b", true), 5);
}

TEST(StringLerpUtil, NullTextIsAnArgumentError) {
    EXPECT_THROW(StringLerpUtil::Lerp(Engine::String(), 0.5f, true), Engine::ArgumentNullException);
    EXPECT_THROW(StringLerpUtil::GetLength(Engine::String(), false), Engine::ArgumentNullException);
}

}  // namespace
