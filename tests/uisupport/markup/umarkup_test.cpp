/*
 * Covers the markup builders with one large table of expected strings, plus tests for size units,
 * adapters, bad input, cultures and threads. Table builds its rows anew on each call, and two
 * tests share it: one compares the rows with literal strings, the other compares the results of
 * eight threads with those of one. Adapters wrap the text in list order, and a single mark
 * replaces what was built so far. Numbers in tags ignore the current culture, while BuildStr and
 * object text follow it.
 */
#include "uisupport/markup/umarkup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/lang/boxed.h"
#include "platform/lang/culture_info.h"
#include "platform/lang/exceptions.h"
#include "uisupport/markup/markup_extension.h"

namespace Veko::Markup {
namespace {

using Engine::Color;
using Engine::String;

// Sets the current culture for one test and puts the old one back.
class CultureScope {
public:
    // The initializer list saves the current culture before the body replaces it. Reversing the
    // two would save the new culture and leave it set for the tests that follow.
    explicit CultureScope(const char* name) : saved_(Engine::CultureInfo::CurrentCulture()) {
        Engine::CultureInfo::CurrentCulture(Engine::CultureInfo(String(name)));
    }
    ~CultureScope() { Engine::CultureInfo::CurrentCulture(saved_); }

private:
    // Held by value, so the old culture stays available for the destructor.
    Engine::CultureInfo saved_;
};

// A caller's own adapters, as a sample component would define them.
const MarkupAdapterPtr& LeftRight() {
    // A function-local static is initialized once, even when several threads arrive together. That
    // matters because the threaded test calls Table, and through it this function, from eight
    // threads.
    static const MarkupAdapterPtr adapter = std::make_shared<const MarkupAdapter>(String("<leftMark>"), String("</rightMark>"));
    return adapter;
}
const MarkupAdapterPtr& SingleOwn() {
    // The one-argument constructor makes a single mark, which takes the place of the text instead
    // of surrounding it.
    static const MarkupAdapterPtr adapter = std::make_shared<const MarkupAdapter>(String("<singleMark>"));
    return adapter;
}

// The label is printed on failure, the middle string is what the code built, and the last is the
// literal it must equal.
struct Row {
    const char* name;
    String actual;
    const char* expected;
};

// Every builder and form once, with the strings they must give.
std::vector<Row> Table() {
    // The leading space is part of the input and must come through inside the innermost tag.
    const String text(" Complex Style");
    const Color green(0, 1, 0, 1);
    // Picked for its fractions: 0.5 times 255 is 127.5 and 0.25 times 255 is 63.75. Both are cut,
    // not rounded, so the colour reads 7f3fffff.
    const Color half(0.5f, 0.25f, 1, 1);
    using S = SizeFormat;
    using U = UMarkup;
    using E = MarkupExtension;
    // Several rows pin edges that look alike but differ. Quad by index turns material -1 into 0
    // yet keeps size -4, while Quad by name turns size -4 into 0. Colour channels are not clamped:
    // 1.5 gives 17e, -1/255 gives ffffffff, infinity stops at 7fffffff and NaN becomes 00. Null
    // and empty arguments add nothing to BuildStr. The rows that print 2.5 through BuildStr or
    // object text need a current culture with a decimal point.
    return {
        {"Create complex", U::Create(text, {U::Green(), U::Bold(), U::Size(15)}),
         "<size=15><b><color=#00ff00ff> Complex Style</color></b></size>"},
        {"Extensions complex", U::Size(E::Bold(E::ToMarkup(text, green)), 15),
         "<size=15><b><color=#00ff00ff> Complex Style</color></b></size>"},
        {"Own pair and single", U::Create(String("x"), {LeftRight(), U::Italic(), SingleOwn()}), "<singleMark>"},
        {"Own pair", E::ToMarkup(String("x"), {LeftRight(), U::Underline()}), "<u><leftMark>x</rightMark></u>"},
        {"Create none", U::Create(String("plain"), {}), "plain"},
        {"Size 0", U::Create(String("a"), {U::Size(0)}), "<size=1>a</size>"},
        {"Size -5", U::Size(String("a"), -5), "<size=1>a</size>"},
        {"Size percent", U::Create(String("a"), {U::Size(5, S::Percentages)}), "<size=5%>a</size>"},
        {"Size em", U::Create(String("a"), {U::Size(2, S::FontUnits)}), "<size=2em>a</size>"},
        {"Size undeclared unit", U::Create(String("a"), {U::Size(7, static_cast<S>(9))}), "<size=7>a</size>"},
        {"Alpha half", U::Alpha(0.5f)->LeftMark(), "<alpha=#7f>"},
        {"Alpha 2", U::Alpha(2)->LeftMark(), "<alpha=#ff>"},
        {"Alpha negative", U::Create(String("a"), {U::Alpha(-1)}), "<alpha=#00>a</alpha>"},
        {"Colour above 1", U::ColorToMarkup(Color(1.5f, 0, 0, 1)), "#17e0000ff"},
        {"Colour negative", U::ColorToMarkup(Color(-1.0f / 255.0f, 0, 0, 1)), "#ffffffff0000ff"},
        {"Colour huge", U::ColorToMarkup(Color(std::numeric_limits<float>::infinity(), std::nanf(""), 0, 0)),
         "#7fffffff000000"},
        {"Red", U::Red()->LeftMark(), "<color=#ff0000ff>"},
        {"Green", U::Green()->LeftMark(), "<color=#00ff00ff>"},
        {"Blue", U::Blue()->LeftMark(), "<color=#0000ffff>"},
        {"White", U::White()->LeftMark(), "<color=#ffffffff>"},
        {"Black", U::Black()->LeftMark(), "<color=#000000ff>"},
        {"Yellow", U::Yellow()->LeftMark(), "<color=#ffea04ff>"},
        {"Cyan", U::Cyan()->LeftMark(), "<color=#00ffffff>"},
        {"Magenta", U::Magenta()->LeftMark(), "<color=#ff00ffff>"},
        {"Gray", U::Gray()->LeftMark(), "<color=#7f7f7fff>"},
        {"Clear", U::Create(String("a"), {U::Clear()}), "<color=#00000000>a</color>"},
        {"Bold", E::Bold(String("a")), "<b>a</b>"},
        {"Italic", E::Italic(String("a")), "<i>a</i>"},
        {"AlignLeft", U::Create(String("a"), {U::AlignLeft()}), "<align=\"left\">a</align>"},
        {"AlignCenter", U::Create(String("a"), {U::AlignCenter()}), "<align=\"center\">a</align>"},
        {"AlignRight", U::Create(String("a"), {U::AlignRight()}), "<align=\"right\">a</align>"},
        {"Lowercase", U::Create(String("a"), {U::Lowercase()}), "<lowercase>a</lowercase>"},
        {"Uppercase", U::Create(String("a"), {U::Uppercase()}), "<uppercase>a</uppercase>"},
        {"AllCaps", U::Create(String("a"), {U::AllCaps()}), "<allcaps>a</allcaps>"},
        {"SmallCaps", U::Create(String("a"), {U::SmallCaps()}), "<smallcaps>a</smallcaps>"},
        {"Noparse", U::Create(String("a"), {U::Noparse()}), "<noparse>a</noparse>"},
        {"NoBreakingSpaces", U::Create(String("a"), {U::NoBreakingSpaces()}), "<nobr>a</nobr>"},
        {"PageBreak", U::Create(String("a"), {U::PageBreak()}), "<page>a</page>"},
        {"Underline", U::Create(String("a"), {U::Underline()}), "<u>a</u>"},
        {"Strikethrough", U::Create(String("a"), {U::Strikethrough()}), "<s>a</s>"},
        {"Superscript", U::Create(String("a"), {U::Superscript()}), "<sup>a</sup>"},
        {"Subscript", U::Create(String("a"), {U::Subscript()}), "<sub>a</sub>"},
        {"Color", E::Color(String("a"), half), "<color=#7f3fffff>a</color>"},
        {"Material", U::Create(String("a"), {U::Material(3)}), "<material=3>a</material>"},
        {"Material negative", U::Material(-2)->LeftMark(), "<material=0>"},
        {"Quad index", U::Create(String("a"), {U::Quad(-1, -4, 0.5f, 1, 2.25f, 3)}),
         "<quad material=0 size=-4 x=0.5 y=1 width=2.25 height=3>a</quad>"},
        {"Quad name", U::Quad(String("q"), -4, 0.5f, 1, 2.25f, 3)->LeftMark(),
         "<quad name=q size=0 x=0.5 y=1 width=2.25 height=3>"},
        {"CharacterSpace", U::Create(String("a"), {U::CharacterSpace(0.5f, S::FontUnits)}), "<cspace=0.5em>a</cspace>"},
        {"Indentation", U::Create(String("a"), {U::Indentation(10, S::Percentages)}), "<indent=10%>a</indent>"},
        {"Font", U::Create(String("a"), {U::Font(String("Bangers SDF"))}), "<font=\"Bangers SDF\">a</font>"},
        {"LineHeight", U::Create(String("a"), {U::LineHeight(50)}), "<line-height=50%>a</line-height>"},
        {"LineIndentation", U::Create(String("a"), {U::LineIndentation(1.5f, S::FontUnits)}),
         "<line-indent=1.5em>a</line-indent>"},
        {"Link", U::Create(String("a"), {U::Link(String("id1"))}), "<link=\"id1\">a</link>"},
        {"Margin", U::Create(String("a"), {U::Margin(5, S::Pixels)}), "<margin=5>a</margin>"},
        {"Mark", U::Create(String("a"), {U::Mark(Color(1, 1, 0, 0.5f))}), "<mark=#ffff007f>a</mark>"},
        {"MonoSpace", U::Create(String("a"), {U::MonoSpace(0.75f, S::FontUnits)}), "<mspace=0.75em>a</mspace>"},
        {"Style", U::Create(String("a"), {U::Style(String("H1"))}), "<style=\"H1\">a</style>"},
        {"Width", U::Create(String("a"), {U::Width(60, S::Percentages)}), "<width=60%>a</width>"},
        {"HorizontalPosition", U::Create(String("a"), {U::HorizontalPosition(75, S::Percentages)}), "<pos=75%>"},
        {"HorizontalSpace", U::Create(String("any text"), {U::HorizontalSpace(10, S::Pixels)}), "<space=10>"},
        {"VerticalOffset", U::Create(String("a"), {U::VerticalOffset(1, S::FontUnits)}), "<voffset=1em>"},
        {"Sprite asset name", U::Sprite(String("Emoji"), String("smile"))->SingleMark(), "<sprite=Emoji name=smile>"},
        {"Sprite asset index", U::Sprite(String("Emoji"), 4)->SingleMark(), "<sprite=Emoji index=4>"},
        {"Sprite name", U::Sprite(String("smile"))->SingleMark(), "<sprite= name=smile>"},
        {"Sprite index", U::Sprite(2)->SingleMark(), "<sprite=2>"},
        {"Sprite asset name colour", U::Sprite(String("Emoji"), String("smile"), half)->SingleMark(),
         "<sprite=Emoji name=smile color=#7f3fffff>"},
        {"Sprite asset index colour", U::Sprite(String("Emoji"), 4, half)->SingleMark(),
         "<sprite=Emoji index=4 color=#7f3fffff>"},
        {"Sprite name colour", U::Sprite(String("smile"), half)->SingleMark(), "<sprite= name=smile color=#7f3fffff>"},
        {"Sprite index colour", U::Sprite(2, half)->SingleMark(), "<sprite=2 color=#7f3fffff>"},
        {"Pair of null", U::Bold()->ToString(String()), "<b></b>"},
        {"Object markups", E::ToMarkup(rttr::variant(42), {U::Bold()}), "<b>42</b>"},
        {"Object colour", E::ToMarkup(2.5f, Color(1, 0, 0, 1)), "<color=#ff0000ff>2.5</color>"},
        {"Literal picks text", E::ToMarkup("lit", {U::Italic()}), "<i>lit</i>"},
        {"BuildStr", U::BuildStr(String("a"), 1, 2.5f, String(), nullptr, true), "a12.5True"},
        {"BuildStr boxed", U::BuildStr(std::vector<rttr::variant>{rttr::variant(String("x")), rttr::variant(), rttr::variant(-3)}),
         "x-3"},
    };
}

TEST(UMarkupTest, BuildsTheExactStrings) {
    // A failed row does not end the loop, so one run lists all the rows that differ, by name.
    for (const Row& row : Table()) EXPECT_EQ(row.actual.ToUtf8(), row.expected) << row.name;
}

TEST(UMarkupTest, SizeUnits) {
    EXPECT_EQ(UMarkup::GetSizeUnit(SizeFormat::Pixels).ToUtf8(), "");
    // Pixel sizes are written without a suffix, but the unit must still be a real string and not a
    // null one.
    EXPECT_FALSE(UMarkup::GetSizeUnit(SizeFormat::Pixels).IsNull());
    EXPECT_EQ(UMarkup::GetSizeUnit(SizeFormat::FontUnits).ToUtf8(), "em");
    EXPECT_EQ(UMarkup::GetSizeUnit(SizeFormat::Percentages).ToUtf8(), "%");
    // A value outside the enum is accepted and treated like pixels instead of raising an error.
    EXPECT_EQ(UMarkup::GetSizeUnit(static_cast<SizeFormat>(-1)).ToUtf8(), "");
}

TEST(MarkupAdapterTest, SingleMarkWinsOnlyWhenSet) {
    const MarkupAdapter empty{String("")};
    EXPECT_EQ(empty.ToString(String("t")).ToUtf8(), "t");
    // With both marks null the adapter adds nothing and the text passes through as it was.
    const MarkupAdapter null{String(), String()};
    EXPECT_EQ(null.ToString(String("t")).ToUtf8(), "t");
    // A null text is no error. The single mark ignores its input anyway, and a pair puts its two
    // marks next to each other with nothing between them.
    EXPECT_EQ(SingleOwn()->ToString(String()).ToUtf8(), "<singleMark>");
    EXPECT_EQ(LeftRight()->ToString(String()).ToUtf8(), "<leftMark></rightMark>");
    EXPECT_EQ(UMarkup::Create(String(), {UMarkup::Bold()}).ToUtf8(), "<b></b>");
}

// A caller's own adapter kind: Create goes through its ToString.
class Repeat final : public MarkupAdapter {
public:
    Repeat() : MarkupAdapter(String("["), String("]")) {}
    // Doubles the text and leaves the wrapping to the base class, so "ab" becomes "abab" and then
    // "[abab]".
    String ToString(const String& str) const override { return MarkupAdapter::ToString(str + str); }
};

TEST(MarkupAdapterTest, CreateCallsAnOwnAdaptersToString) {
    // Held through a base class pointer, so the doubled text appears only if Create makes the
    // virtual call. Reading the two marks directly would give "<b>[ab]</b>" instead.
    const MarkupAdapterPtr repeat = std::make_shared<const Repeat>();
    EXPECT_EQ(UMarkup::Create(String("ab"), {repeat, UMarkup::Bold()}).ToUtf8(), "<b>[abab]</b>");
}

TEST(MarkupAdapterTest, PresetsAreSharedAndBuildersNew) {
    // Presets hand out one shared adapter, so two calls return the same address.
    EXPECT_EQ(UMarkup::Red().get(), UMarkup::Red().get());
    // Both temporary pointers live until the comparison is done, so the second adapter cannot
    // reuse the address of the first, and different addresses do mean two objects.
    EXPECT_NE(UMarkup::Size(3).get(), UMarkup::Size(3).get());
}

TEST(UMarkupTest, BadInputIsAClearError) {
    // The null sits behind a valid adapter, so Create has to check entries beyond the first one.
    const std::vector<MarkupAdapterPtr> withNull{UMarkup::Bold(), nullptr};
    EXPECT_THROW(UMarkup::Create(String("a"), withNull), Engine::ArgumentNullException);
    // An empty variant has no object to turn into text, so ToMarkup throws. BuildStr is more
    // lenient and skips an empty variant, as its boxed row in the table shows.
    EXPECT_THROW(MarkupExtension::ToMarkup(rttr::variant(), {UMarkup::Bold()}), Engine::NullReferenceException);
}

// Numbers inside tags stay invariant under a comma culture; BuildStr follows the culture.
TEST(UMarkupTest, TagNumbersAreInvariantUnderACommaCulture) {
    // Restored when the scope ends. A culture left at de-DE would turn the "2.5" that table rows
    // expect into "2,5".
    CultureScope culture("de-DE");
    EXPECT_EQ(UMarkup::CharacterSpace(0.5f, SizeFormat::FontUnits)->LeftMark().ToUtf8(), "<cspace=0.5em>");
    EXPECT_EQ(UMarkup::Quad(1, 2, 0.5f, 1.25f, 2, 3)->LeftMark().ToUtf8(),
              "<quad material=1 size=2 x=0.5 y=1.25 width=2 height=3>");
    EXPECT_EQ(UMarkup::MonoSpace(1.5f, SizeFormat::FontUnits)->LeftMark().ToUtf8(), "<mspace=1.5em>");
    // The current culture supplies the comma in "0,5", but 1234 is written without a thousands
    // separator.
    EXPECT_EQ(UMarkup::BuildStr(0.5f, String("|"), 1234).ToUtf8(), "0,5|1234");
    EXPECT_EQ(MarkupExtension::ToMarkup(0.5f, {UMarkup::Bold()}).ToUtf8(), "<b>0,5</b>");
}

// An argument whose own text builds markup must not wait on the builder BuildStr holds.
struct Tagged {
    // Colour comes first in the list and is therefore the inner tag, with Bold around it.
    String ToString() const { return UMarkup::Create(String("in"), {UMarkup::Color(Color(0, 0, 1, 1)), UMarkup::Bold()}); }
};

TEST(UMarkupTest, ArgumentBuildingMarkupDoesNotDeadlock) {
    // BuildStr has to call Tagged's ToString, which runs Create in the middle of the outer call.
    // If both waited for the same builder, this line would hang instead of failing. The outer
    // angle brackets are plain text, hence the doubled ones in the result.
    EXPECT_EQ(UMarkup::BuildStr(String("<"), Tagged{}, String(">")).ToUtf8(), "<<b><color=#0000ffff>in</color></b>>");
}

TEST(UMarkupTest, EightThreadsGetTheSingleThreadStrings) {
    // The reference strings are made on this thread before the others start, and the threads only
    // read them afterwards.
    std::vector<std::string> expected;
    for (const Row& row : Table()) expected.push_back(row.actual.ToUtf8());
    constexpr int kThreads = 8;
    constexpr int kRounds = 100;
    // One counter per thread, allocated up front: each thread changes just its own element, so no
    // lock is needed.
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is copied because the loop variable keeps changing. The vectors are
        // captured by reference, which holds because the threads are joined before the vectors go
        // out of scope.
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                // Builds the whole table again in each round, so the builders themselves run
                // concurrently, 100 times per thread.
                const std::vector<Row> rows = Table();
                for (std::size_t i = 0; i < rows.size(); ++i)
                    if (rows[i].actual.ToUtf8() != expected[i]) ++mismatches[t];
            }
        });
    }
    // The counters are read after the joins, when no thread can still be writing them, and the
    // assertions run on the test's own thread.
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace Veko::Markup
