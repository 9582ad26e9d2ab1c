/*
 * Parses tagged strings into a flat list of elements, each with its own resolved style, and checks
 * which tags are consumed and which stay as text. The dialect decides which tags exist at all, and
 * StripTags shows what a reader would see under the same rules.
 */
#include "platform/text/rich_text.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Parses against a base size of 10, so relative sizes have known results: 150% and +5 both give
// 15.
RichText Parse(const char* text, RichTextDialect dialect = RichTextDialect::Mesh) {
    RichTextStyle base;
    base.Size = 10;
    return RichText::Parse(text, dialect, base);
}

TEST(RichTextTest, TagsSetTheStyleOfTheCharactersTheyEnclose) {
    const RichText t = Parse("a<b>b<i>c</i></b><size=150%>d</size><size=+5>e</size><color=red>f</color><alpha=#80>g");
    ASSERT_EQ(t.Elements.size(), 7u);
    EXPECT_FALSE(t.Elements[0].Style.Bold);
    EXPECT_TRUE(t.Elements[1].Style.Bold);
    EXPECT_TRUE(t.Elements[2].Style.Bold && t.Elements[2].Style.Italic);
    EXPECT_FLOAT_EQ(t.Elements[3].Style.Size, 15);
    EXPECT_FLOAT_EQ(t.Elements[4].Style.Size, 15);
    EXPECT_EQ(t.Elements[5].Style.Color, Color32(255, 0, 0, 255));
    // The closed colour tag has gone back to white, and the alpha tag changes only the alpha: hex
    // 80 is 128.
    EXPECT_EQ(t.Elements[6].Style.Color, Color32(255, 255, 255, 128));
    // Source indices count the tags as well: 17 characters come before the size tag and the tag
    // itself takes 11, so 'd' is at 28.
    EXPECT_EQ(t.Elements[3].SourceIndex, 28);
}

TEST(RichTextTest, SpritesBreaksAndSpecialTags) {
    const RichText t = Parse("x<br><sprite=2><sprite=\"icons\" name=\"coin\" color=#00FF00><u>y</u><noparse><b></noparse>");
    // x, the break, two sprites and y make five, and the three characters of the unparsed tag make
    // eight.
    ASSERT_EQ(t.Elements.size(), 8u);
    EXPECT_EQ(t.Elements[1].Type, RichTextElement::Kind::LineBreak);
    EXPECT_EQ(t.Elements[2].SpriteIndex, 2);
    EXPECT_EQ(t.Elements[3].SpriteAsset, String("icons"));
    EXPECT_EQ(t.Elements[3].SpriteName, String("coin"));
    EXPECT_TRUE(t.Elements[3].SpriteTinted);
    EXPECT_TRUE(t.Elements[4].Style.Underline);
    EXPECT_EQ(RichText::StripTags("<noparse><b></noparse>", RichTextDialect::Mesh), String("<b>"));
}

TEST(RichTextTest, UnknownTagsAndBadValuesStayText) {
    struct Case {
        const char* Text;
        RichTextDialect Dialect;
        const char* Shown;
    };
    // A rejected opening tag does not protect its closing tag: in the bad size case the valid
    // closing tag is still removed.
    const Case cases[] = {
        {"<blink>a</blink>", RichTextDialect::Mesh, "<blink>a</blink>"},
        {"<size=big>a</size>", RichTextDialect::Mesh, "<size=big>a"},
        {"<color=#12>a", RichTextDialect::Mesh, "<color=#12>a"},
        {"<u>a</u>", RichTextDialect::Legacy, "<u>a</u>"},  // not a tag of the UI Text
        {"<b>a</b>", RichTextDialect::Plain, "<b>a</b>"},
        {"a < b", RichTextDialect::Mesh, "a < b"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::StripTags(c.Text, c.Dialect), String(c.Shown)) << c.Text;
}

}  // namespace
}  // namespace Engine
