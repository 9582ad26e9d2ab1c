/*
 * Checks the shared patterns of RegexUtil, each reached through a function that returns a
 * reference to a Regex. A table gives every listed pattern one text it must find and one it must
 * not, and a second test pins down boundaries, back-references and the exact text taken. The tests
 * use IsMatch and Match, so a pattern without anchors may succeed on a part of the input.
 */
#include "framework/runtime/util/regex_util.h"

#include <gtest/gtest.h>

namespace Veko::Util {
namespace {

using Engine::Regex;
using Engine::String;

// Pattern is a pointer to the accessor, not the Regex itself, so the pattern is fetched inside the
// loop. Name serves the failure message.
struct Case {
    const char* Name;
    const Regex& (*Pattern)();
    String Match;
    String Miss;
};

TEST(RegexUtilTest, EachPatternOnAMatchAndAMiss) {
    using namespace RegexUtil;
    // Many misses lie just past a limit: month 13, day 32, a first address part of 256, or a1234,
    // one character shorter than the accepted a12345.
    const Case cases[] = {
        {"Number", RegexNumber, "abc123", "abc"},
        {"Xml", RegexXml, R"(my-note1\.xml)", "my-note1.xml"},
        {"Html", RegexHtml, "<b>bold</b>", "<b>bold"},
        {"PhoneNumber", RegexPhoneNumber, "13812345678", "12812345678"},
        {"DoubleByte", RegexDoubleByte, u"abc\u4e2d", u"abc\u00e9"},
        {"SpaceLine", RegexSpaceLine, "a\n  \rb", "a\r\nb"},
        {"Date", RegexDate, "2024-1-15 and more", "24-01-15"},
        {"Month", RegexMonth, "09", "13"},
        {"Day", RegexDay, "31", "32"},
        {"ID", RegexID, "user_01", "1user"},
        {"Pwd", RegexPwd, "a12345", "a1234"},
        {"PwdStrong", RegexPwdStrong, "Abcdefg1", "abcdefg1"},
        {"DomainName", RegexDomainName, "example/.com/", "example.com/"},
        {"Email", RegexEmail, "a.b+c@mail-box.example.com", "a.b@localhost"},
        {"Url", RegexUrl, "https://x.y/z?q=1", "https:/x.y"},
        {"IpV4", RegexIpV4, "192.168.0.1", "256.1.1.1"},
        {"IpV6", RegexIpV6, "fe80:0:0:0:ffff:ab:1.2.3.4", "fe80:0:0:0:ffff:1.2.3.4"},
        {"IpV4OrV6", RegexIpV4OrV6, "1:2:3:4:5:6:10.0.0.1", "192.168.0.1"},
        {"QQ", RegexQQ, "12345", "1234"},
        {"Chinese", RegexChinese, u"\u4e2d", u"\u4e2d\u6587"},
        {"Telephone", RegexTelephone, "13912345678", "14612345678"},
        {"Phone", RegexPhone, "010-12345678", "01-1234567"},
        {"PostCode", RegexPostCode, "100080", "012345"},
        {"ChineseID", RegexChineseID, "123456789012345", "12345678901234"},
        {"ChineseIDShort", RegexChineseIDShort, "1234567X", "123456"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.Pattern().IsMatch(c.Match)) << c.Name << " should match";
        EXPECT_FALSE(c.Pattern().IsMatch(c.Miss)) << c.Name << " should not match";
    }
}

TEST(RegexUtilTest, PatternDetails) {
    using namespace RegexUtil;
    // Matches anywhere (an empty match at least): what it takes is the white space at one end.
    EXPECT_EQ(RegexSpaceAtStartOrEnd().Match("  a ").Value(), String("  "));
    // Success with length 0: without white space the pattern still matches, so IsMatch would tell
    // nothing here.
    EXPECT_EQ(RegexSpaceAtStartOrEnd().Match("a").Length(), 0);
    // The self-closing form needs its trailing space.
    EXPECT_TRUE(RegexHtml().IsMatch("<br /> "));
    EXPECT_FALSE(RegexHtml().IsMatch("<br />"));
    // The back-reference ties the closing tag to the opening one.
    EXPECT_FALSE(RegexHtml().IsMatch("<b>bold</i>"));
    EXPECT_TRUE(RegexChinese().IsMatch(u"\u9fa5"));
    // U+9FA5 is the last character accepted, and the one right after it is refused.
    EXPECT_FALSE(RegexChinese().IsMatch(u"\u9fa6"));
    // Seven digits follow the x, yet the result is the last six. A plain search from the left
    // would have taken 123456, so the match is tied to the end of the text.
    EXPECT_EQ(RegexPostCode().Match("x1234567").Value(), String("234567"));
    // Case-sensitive with default options.
    EXPECT_FALSE(RegexPwdStrong().IsMatch("ABCDEFG1"));
    // Equal addresses show that repeated calls hand out one object and do not build the pattern
    // again.
    EXPECT_EQ(&RegexNumber(), &RegexNumber());
}

}  // namespace
}  // namespace Veko::Util
