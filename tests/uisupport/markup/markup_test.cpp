/*
 * Pins the exact strings that the markup builders, presets and adapters produce. Most tests fill a
 * table of rows and hand it to Check, which compares the text as UTF-8 and names the failing row.
 * Adapters are applied in list order, the first one innermost, and an adapter with a single mark
 * replaces the text it is given. The last two tests cover a culture with a decimal comma and
 * building from several threads.
 */
#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "platform/lang/culture_info.h"
#include "uisupport/markup/markup.h"

using namespace Veko::Markup;
using Engine::Color;
using Engine::String;

namespace {

// Switches the current culture for one test.
struct CultureScope {
    // Read before the constructor body switches the culture, so the destructor can put the old one
    // back even when a test leaves early.
    Engine::CultureInfo saved = Engine::CultureInfo::CurrentCulture();
    explicit CultureScope(const char* name) { Engine::CultureInfo::CurrentCulture(Engine::CultureInfo::GetCultureInfo(String(name))); }
    ~CultureScope() { Engine::CultureInfo::CurrentCulture(saved); }
};

// One table line. The strings are built while the table is filled, so an exception in a builder
// ends the test before any row is compared.
struct Row {
    const char* what;
    String got;
    const char* want;
};

void Check(const std::vector<Row>& rows) {
    // EXPECT_EQ does not stop at a failure, so one run reports every wrong row, each with its
    // label.
    for (const Row& row : rows) EXPECT_EQ(row.got.ToUtf8(), row.want) << row.what;
}

// Puts the adapter around "t". A pair gives both marks with the letter between them, while a
// single mark gives the mark alone, without the "t".
String Wrap(const MarkupPtr& m) { return m->ToString(String("t")); }

// Reaches the same string by two routes. The list form wraps in list order, so Green ends up
// innermost and Size outermost; the nested calls do the same from the inside out. An empty list
// returns the text unchanged.
TEST(MarkupTest, ComplexStyleBothWays) {
    const String text(" Complex Style");
    const char* want = "<size=15><b><color=#00ff00ff> Complex Style</color></b></size>";
    EXPECT_EQ(UMarkup::Create(text, {UMarkup::Green(), UMarkup::Bold(), UMarkup::Size(15)}).ToUtf8(), want);
    EXPECT_EQ(UMarkup::Size(MarkupExtension::Bold(MarkupExtension::ToMarkup(text, Color(0, 1, 0, 1))), 15).ToUtf8(), want);
    EXPECT_EQ(UMarkup::Create(text, {}), text);
}

TEST(MarkupTest, Presets) {
    // The hex digits pin how channels are converted: Gray is 7f, since half of 255 is 127.5 and
    // the fraction is dropped. Yellow is a softer tone with green at ea, not the pure ffff00.
    Check({
        {"Red", Wrap(UMarkup::Red()), "<color=#ff0000ff>t</color>"},
        {"Green", Wrap(UMarkup::Green()), "<color=#00ff00ff>t</color>"},
        {"Blue", Wrap(UMarkup::Blue()), "<color=#0000ffff>t</color>"},
        {"White", Wrap(UMarkup::White()), "<color=#ffffffff>t</color>"},
        {"Black", Wrap(UMarkup::Black()), "<color=#000000ff>t</color>"},
        {"Yellow", Wrap(UMarkup::Yellow()), "<color=#ffea04ff>t</color>"},
        {"Cyan", Wrap(UMarkup::Cyan()), "<color=#00ffffff>t</color>"},
        {"Magenta", Wrap(UMarkup::Magenta()), "<color=#ff00ffff>t</color>"},
        {"Gray", Wrap(UMarkup::Gray()), "<color=#7f7f7fff>t</color>"},
        {"Clear", Wrap(UMarkup::Clear()), "<color=#00000000>t</color>"},
        {"Bold", Wrap(UMarkup::Bold()), "<b>t</b>"},
        {"Italic", Wrap(UMarkup::Italic()), "<i>t</i>"},
        {"AlignLeft", Wrap(UMarkup::AlignLeft()), "<align=\"left\">t</align>"},
        {"AlignCenter", Wrap(UMarkup::AlignCenter()), "<align=\"center\">t</align>"},
        {"AlignRight", Wrap(UMarkup::AlignRight()), "<align=\"right\">t</align>"},
        {"Lowercase", Wrap(UMarkup::Lowercase()), "<lowercase>t</lowercase>"},
        {"Uppercase", Wrap(UMarkup::Uppercase()), "<uppercase>t</uppercase>"},
        {"AllCaps", Wrap(UMarkup::AllCaps()), "<allcaps>t</allcaps>"},
        {"SmallCaps", Wrap(UMarkup::SmallCaps()), "<smallcaps>t</smallcaps>"},
        {"Noparse", Wrap(UMarkup::Noparse()), "<noparse>t</noparse>"},
        {"NoBreakingSpaces", Wrap(UMarkup::NoBreakingSpaces()), "<nobr>t</nobr>"},
        {"PageBreak", Wrap(UMarkup::PageBreak()), "<page>t</page>"},
        {"Underline", Wrap(UMarkup::Underline()), "<u>t</u>"},
        {"Strikethrough", Wrap(UMarkup::Strikethrough()), "<s>t</s>"},
        {"Superscript", Wrap(UMarkup::Superscript()), "<sup>t</sup>"},
        {"Subscript", Wrap(UMarkup::Subscript()), "<sub>t</sub>"},
    });
    // Compares the pointers, so a preset must return the same adapter on each call and not merely
    // an equal one.
    EXPECT_EQ(UMarkup::Red(), UMarkup::Red()) << "made once and shared";
}

TEST(MarkupTest, Builders) {
    using F = SizeFormat;
    // The odd inputs pin the limits: sizes below 1 become 1, negative material indexes become 0,
    // and a unit outside the enum adds no suffix. Alpha is clamped to 0 through 1 before it is
    // scaled, so 2 gives ff and -1 gives 00. LineHeight takes no unit and always writes a percent
    // sign. Position, space, offset and sprite tags are single marks, so the "t" is missing from
    // their rows.
    Check({
        {"Size(0)", Wrap(UMarkup::Size(0)), "<size=1>t</size>"},
        {"Size(-5)", Wrap(UMarkup::Size(-5)), "<size=1>t</size>"},
        {"Size(5, Percentages)", Wrap(UMarkup::Size(5, F::Percentages)), "<size=5%>t</size>"},
        {"Size(3, FontUnits)", Wrap(UMarkup::Size(3, F::FontUnits)), "<size=3em>t</size>"},
        {"Size(3, undeclared)", Wrap(UMarkup::Size(3, static_cast<F>(7))), "<size=3>t</size>"},
        {"Material(-2)", Wrap(UMarkup::Material(-2)), "<material=0>t</material>"},
        {"Quad(index)", Wrap(UMarkup::Quad(-1, 4, 0.5f, 1, 2, 3)),
         "<quad material=0 size=4 x=0.5 y=1 width=2 height=3>t</quad>"},
        {"Quad(name)", Wrap(UMarkup::Quad(String("q"), -4, 0, 0, 1, 1)),
         "<quad name=q size=0 x=0 y=0 width=1 height=1>t</quad>"},
        {"Alpha(0.5)", Wrap(UMarkup::Alpha(0.5f)), "<alpha=#7f>t</alpha>"},
        {"Alpha(2)", Wrap(UMarkup::Alpha(2)), "<alpha=#ff>t</alpha>"},
        {"Alpha(-1)", Wrap(UMarkup::Alpha(-1)), "<alpha=#00>t</alpha>"},
        {"CharacterSpace", Wrap(UMarkup::CharacterSpace(0.5f, F::FontUnits)), "<cspace=0.5em>t</cspace>"},
        {"Indentation", Wrap(UMarkup::Indentation(10, F::Percentages)), "<indent=10%>t</indent>"},
        {"Font", Wrap(UMarkup::Font(String("Sans"))), "<font=\"Sans\">t</font>"},
        {"LineHeight", Wrap(UMarkup::LineHeight(50)), "<line-height=50%>t</line-height>"},
        {"LineIndentation", Wrap(UMarkup::LineIndentation(2, F::Pixels)), "<line-indent=2>t</line-indent>"},
        {"Link", Wrap(UMarkup::Link(String("id"))), "<link=\"id\">t</link>"},
        {"Margin", Wrap(UMarkup::Margin(1.25f, F::FontUnits)), "<margin=1.25em>t</margin>"},
        {"Mark", Wrap(UMarkup::Mark(Color(1, 1, 0, 0.5f))), "<mark=#ffff007f>t</mark>"},
        {"MonoSpace", Wrap(UMarkup::MonoSpace(3, F::Pixels)), "<mspace=3>t</mspace>"},
        {"Style", Wrap(UMarkup::Style(String("H1"))), "<style=\"H1\">t</style>"},
        {"Width", Wrap(UMarkup::Width(60, F::Percentages)), "<width=60%>t</width>"},
        {"HorizontalPosition", Wrap(UMarkup::HorizontalPosition(5, F::FontUnits)), "<pos=5em>"},
        {"HorizontalSpace", Wrap(UMarkup::HorizontalSpace(10, F::Pixels)), "<space=10>"},
        {"VerticalOffset", Wrap(UMarkup::VerticalOffset(-2, F::Pixels)), "<voffset=-2>"},
        {"Sprite(asset, name)", Wrap(UMarkup::Sprite(String("A"), String("n"))), "<sprite=A name=n>"},
        {"Sprite(asset, index)", Wrap(UMarkup::Sprite(String("A"), 2)), "<sprite=A index=2>"},
        {"Sprite(name)", Wrap(UMarkup::Sprite(String("n"))), "<sprite= name=n>"},
        {"Sprite(index)", Wrap(UMarkup::Sprite(3)), "<sprite=3>"},
        {"Sprite(asset, name, colour)", Wrap(UMarkup::Sprite(String("A"), String("n"), Color(1, 0, 0, 1))),
         "<sprite=A name=n color=#ff0000ff>"},
        {"Sprite(asset, index, colour)", Wrap(UMarkup::Sprite(String("A"), 1, Color(0, 0, 1, 1))),
         "<sprite=A index=1 color=#0000ffff>"},
        {"Sprite(name, colour)", Wrap(UMarkup::Sprite(String("n"), Color(0, 0, 0, 1))), "<sprite= name=n color=#000000ff>"},
        {"Sprite(index, colour)", Wrap(UMarkup::Sprite(4, Color(1, 1, 1, 1))), "<sprite=4 color=#ffffffff>"},
    });
}

TEST(MarkupTest, ColourText) {
    // Unlike Alpha, colour channels are not clamped, so a channel can take more than two digits.
    // 1.5 times 255 is 382.5, cut to 382, which is 17e. -0.01 times 255 is -2.55, cut to -2, which
    // prints as fffffffe. 1e30 does not fit an int and stops at 7fffffff.
    Check({
        {"above 1", UMarkup::ColorToMarkup(Color(1.5f, 0, 0, 1)), "#17e0000ff"},
        {"negative: two's complement", UMarkup::ColorToMarkup(Color(-0.01f, 0, 0, 1)), "#fffffffe0000ff"},
        {"huge saturates", UMarkup::ColorToMarkup(Color(1e30f, 0, 0, 0)), "#7fffffff000000"},
    });
}

TEST(MarkupTest, AdaptersAndTheirOwnMarks) {
    // The number of constructor arguments decides the kind: two strings make a pair of marks, one
    // string makes a single mark.
    const auto pair = std::make_shared<const MarkupAdapter>(String("<leftMark>"), String("</rightMark>"));
    const auto single = std::make_shared<const MarkupAdapter>(String("<singleMark>"));
    // In the list with Bold and the single mark, Bold wraps "x" first and the single mark then
    // throws that result away. Objects are turned into text before wrapping, so 42 gives "42" and
    // true gives "True".
    Check({
        {"pair", pair->ToString(String("x")), "<leftMark>x</rightMark>"},
        {"pair of null", pair->ToString(String()), "<leftMark></rightMark>"},
        {"single", single->ToString(String("x")), "<singleMark>"},
        {"single in a list", UMarkup::Create(String("x"), {UMarkup::Bold(), single}), "<singleMark>"},
        {"empty single mark is none", MarkupAdapter(String("")).ToString(String("x")), "x"},
        {"by extension", MarkupExtension::ToMarkup(String("x"), {pair, UMarkup::Italic()}), "<i><leftMark>x</rightMark></i>"},
        {"object", MarkupExtension::ToMarkup(42, {UMarkup::Bold()}), "<b>42</b>"},
        {"object colour", MarkupExtension::ToMarkup(true, Color(1, 0, 0, 1)), "<color=#ff0000ff>True</color>"},
        {"literal", MarkupExtension::ToMarkup("lit", {UMarkup::Bold()}), "<b>lit</b>"},
        {"Color", MarkupExtension::Color(String("c"), Color(0, 0, 1, 1)), "<color=#0000ffff>c</color>"},
        {"Italic", MarkupExtension::Italic(String("i")), "<i>i</i>"},
        {"single mark of HorizontalSpace", UMarkup::Create(String("any"), {UMarkup::HorizontalSpace(10, SizeFormat::Pixels)}), "<space=10>"},
    });
}

TEST(MarkupTest, NumbersInTagsAreInvariantAndBuildStrFollowsTheCulture) {
    // German writes a decimal comma, which would break a tag such as <cspace=0.5em>, so numbers
    // inside tags must ignore it. Text meant for the reader follows it: BuildStr joins "a", 1,
    // 2.5, an empty variant and "b" to "a12,5b", where the empty variant adds nothing.
    CultureScope german("de-DE");
    Check({
        {"cspace", Wrap(UMarkup::CharacterSpace(0.5f, SizeFormat::FontUnits)), "<cspace=0.5em>t</cspace>"},
        {"quad", Wrap(UMarkup::Quad(0, 1, 0.25f, 0, 1, 1)), "<quad material=0 size=1 x=0.25 y=0 width=1 height=1>t</quad>"},
        {"BuildStr", UMarkup::BuildStr({String("a"), 1, 2.5f, rttr::variant(), String("b")}), "a12,5b"},
        {"object text", MarkupExtension::ToMarkup(1.5, {UMarkup::Bold()}), "<b>1,5</b>"},
    });
}

TEST(MarkupTest, ThreadsBuildTheSameStrings) {
    // Repeats the build to keep the threads busy, but returns the string of the last round. There
    // i is 199: the sprite is a single mark and replaces the coloured, sized text, so Bold wraps
    // <sprite=A index=199>, and "1-2" is appended.
    auto build = [] {
        String s;
        for (int i = 0; i < 200; ++i)
            s = UMarkup::Create(String("x"), {UMarkup::Color(Color(0.5f, 0.25f, 1, 1)), UMarkup::Size(i % 20),
                                              UMarkup::Sprite(String("A"), i), UMarkup::Bold()});
        return s + UMarkup::BuildStr({1, String("-"), 2});
    };
    const String expected = build();
    // Sized before the threads start, so no element moves while they run, and each thread writes
    // its own slot without a lock.
    std::vector<String> results(8);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it; the rest is captured by
    // reference and outlives the threads, which are joined below.
    for (int t = 0; t < 8; ++t) threads.emplace_back([&, t] { results[t] = build(); });
    for (auto& th : threads) th.join();
    for (const String& r : results) EXPECT_EQ(r, expected);
}

}  // namespace
