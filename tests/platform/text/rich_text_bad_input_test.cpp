// Hostile rich text: values that do not read, or read beyond their range, keep the tag as plain
// text; no style or element ever carries a non-finite number; deep nesting and unclosed tags
// parse without harm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/text/rich_text.h"

namespace Engine {
namespace {

bool Finite(const RichTextStyle& s) {
    return std::isfinite(s.Size) && std::isfinite(s.CharacterSpacing) && std::isfinite(s.VerticalOffset) &&
           std::isfinite(s.LineHeight);
}

std::string Repeat(const std::string& part, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += part;
    return out;
}

TEST(RichTextBadInputTest, TagsThatDoNotReadStayTextAndNumbersStayFinite) {
    struct Case {
        const char* name;
        std::string text;
        bool tagKept;  // the tag reads as plain text
    };
    const std::vector<Case> cases{
        {"size NaN", "<size=NaN>x", true},
        {"size infinite", "<size=inf>x", true},
        {"size beyond float", "<size=1e39>x", true},
        {"size overflowing in em", "<size=3e38em>x", true},
        {"size near the float limit by delta", "<size=+3.4e38>x<size=+3.4e38>y", false},
        {"spacing overflowing in percent", "<cspace=3e38%>x", false},  // against a finite size: fits
        {"offset infinite", "<voffset=-inf>x", true},
        {"space overflowing in em", "<space=1e38em>x", true},
        {"sprite index beyond int32", "<sprite=99999999999>", true},
        {"sprite index attribute beyond int32", "<sprite=\"a\" index=-3e9>", true},
        {"sprite index NaN", "<sprite index=nan>", true},
        {"colour with bad digits", "<color=#GGHHII>x", true},
        {"colour too long", "<color=#FFFFFFFFFF>x", true},
        {"alpha out of digits", "<alpha=#ZZ>x", true},
        {"unclosed tag", "<size=10", true},
        {"unterminated quote", "<link=\"abc>x", false},
        {"deep nesting", Repeat("<b><i><u>", 30000) + "x" + Repeat("</u></i></b>", 30000), false},
        {"deep unclosed nesting", Repeat("<size=+1><link=a>", 20000) + "x", false},
        {"only closing tags", Repeat("</b></size></color></link>", 10000), false},
    };
    RichTextStyle base;
    base.Size = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const String text(c.text);
        const RichText t = RichText::Parse(text, RichTextDialect::Mesh, base);
        for (const RichTextElement& e : t.Elements) {
            ASSERT_TRUE(Finite(e.Style)) << "at " << e.SourceIndex;
            ASSERT_TRUE(std::isfinite(e.Amount)) << "at " << e.SourceIndex;
            ASSERT_TRUE(e.SourceIndex >= 0 && e.SourceIndex + e.SourceLength <= text.Length());
        }
        if (c.tagKept) {
            EXPECT_EQ(RichText::StripTags(text, RichTextDialect::Mesh), text);
            EXPECT_EQ(t.Elements.size(), static_cast<size_t>(text.Length()));  // one character each
        }
    }
}

}  // namespace
}  // namespace Engine
