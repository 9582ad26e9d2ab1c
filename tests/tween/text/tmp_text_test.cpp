/*
 * Checks the tweeners that animate a mesh text as a whole: number, content, colour, alpha, typing
 * progress, font size and spacings. A test gets a tweener from a factory, samples it at a chosen
 * factor or writes its value, and reads the text back. PreSample matters where a tweener first
 * takes something from the text, as the content and typer ones do. The last test runs factory
 * shapes from a table and checks what they have in common.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/tween/text/text_fixture.h"
#include "tween/text/swoop_tmp.h"

namespace TweenTests {
namespace {

using namespace Veko::Mirel;
using Engine::Color;
using Engine::String;

using TMPTextTest = TextFixture;

TEST_F(TMPTextTest, FormatNumberWritesTheLastNumberFormatted) {
    auto text = MakeMeshText("42");
    // Halfway from 0 to 10 is 5, which the F2 format writes as 5.00.
    auto t = SwoopTMP::FormatNumber(text, String("{0:F2}"), 0.0f, 10.0f, 1.0f);
    t->Sample(0.5f);
    EXPECT_EQ(text->Text(), String("5.00"));
    EXPECT_EQ(t->Value(), 5.0f);
    // The to-only shape starts from the number last written, never from the text.
    EXPECT_EQ(std::make_shared<TweenTMPTextFormatNumber>()->Value(), 0.0f);
    auto fresh = std::make_shared<TweenTMPTextFormatNumber>();
    fresh->Reset();
    fresh->Target = text;
    fresh->SetCurrent2From();
    EXPECT_EQ(fresh->From, 0.0f);
    EXPECT_FALSE(t->SupportSetCurrentValue());
    EXPECT_EQ(fresh->Format, String("{0:F2}"));
}

TEST_F(TMPTextTest, ContentTakesTheTextsRichTextFlag) {
    auto text = MakeMeshText("abc");
    text->RichText(true);
    auto t = SwoopTMP::TextContent(text, String("xyz"), 1.0f, false);
    // The flag given to the factory holds only until PreSample, which replaces it with the text's
    // own.
    EXPECT_FALSE(t->RichText);
    t->PreSample();
    EXPECT_TRUE(t->RichText);
    t->Sample(1.0f);
    EXPECT_EQ(text->Text(), String("xyz"));
}

TEST_F(TMPTextTest, GradientColourIgnoresTheTextsColour) {
    auto text = MakeMeshText("abc");
    text->Color(Color(0, 1, 0, 1));
    auto gradient = std::make_shared<Engine::Gradient>();
    // Red to blue at 0.25 is (0.75, 0, 0.25, 1) with linear blending. The text itself is green, so
    // any green in the result would show that its own colour had leaked in.
    gradient->SetKeys({{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}}, {{1, 0}, {1, 1}});
    auto t = SwoopTMP::Color(text, gradient, 1.0f);
    EXPECT_EQ(t->ColorMode, ColorMode::Gradient);
    t->Sample(0.25f);
    EXPECT_EQ(text->Color(), gradient->Evaluate(0.25f));
}

TEST_F(TMPTextTest, TyperClampsAndTypesTheRecordedText) {
    auto text = MakeMeshText("Hello");
    auto t = SwoopTMP::TextTyper(text, 0.0f, 1.0f, 1.0f, true);
    EXPECT_TRUE(t->RecordText.IsNull());
    t->PreSample();  // a run-time typer records what the text shows
    EXPECT_EQ(t->RecordText, String("Hello"));
    // Value is the share of the recorded text to show: 0.4 of five characters is two, and 1.5 is
    // held at 1.
    t->Value(0.4f);
    EXPECT_EQ(text->Text(), String("He"));
    t->Value(1.5f);
    EXPECT_EQ(t->Value(), 1.0f);
    EXPECT_EQ(text->Text(), String("Hello"));
    // A recorded text is not replaced by a later preparation, so changing the text by hand does
    // not alter what gets typed. Reset drops it.
    text->Text(String("Other"));
    t->PreSample();  // kept while set
    EXPECT_EQ(t->RecordText, String("Hello"));
    t->Reset();
    EXPECT_TRUE(t->RecordText.IsNull());
    EXPECT_EQ(t->From, 0.0f);
    EXPECT_EQ(t->To, 1.0f);
    EXPECT_TRUE(t->RichText);
}

TEST_F(TMPTextTest, AlphaKeepsTheColourAndPropertiesReachTheText) {
    auto text = MakeMeshText("abc");
    text->Color(Color(0.2f, 0.4f, 0.6f, 1));
    // From 1 to 0 at 0.75 leaves 0.25, while red, green and blue must come through unchanged.
    SwoopTMP::Alpha(text, 1.0f, 0.0f, 1.0f)->Sample(0.75f);
    EXPECT_EQ(text->Color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    // Different end values keep the properties apart: a tweener writing to the wrong one would
    // show up as a wrong half, such as 3 where 4 is due.
    SwoopTMP::CharacterSpacing(text, 0.0f, 8.0f, 1.0f)->Sample(0.5f);
    SwoopTMP::WordSpacing(text, 0.0f, 6.0f, 1.0f)->Sample(0.5f);
    SwoopTMP::LineSpacing(text, 0.0f, 4.0f, 1.0f)->Sample(0.5f);
    SwoopTMP::ParagraphSpacing(text, 0.0f, 2.0f, 1.0f)->Sample(0.5f);
    SwoopTMP::FontSize(text, 10.0f, 20.0f, 1.0f)->Sample(0.5f);
    EXPECT_EQ(text->CharacterSpacing(), 4.0f);
    EXPECT_EQ(text->WordSpacing(), 3.0f);
    EXPECT_EQ(text->LineSpacing(), 2.0f);
    EXPECT_EQ(text->ParagraphSpacing(), 1.0f);
    EXPECT_EQ(text->FontSize(), 15.0f);
}

// One row per factory shape: what it made, read against the facade's own shapes.
TEST_F(TMPTextTest, FactoriesMatchTheFacadeShapes) {
    auto text = MakeMeshText("7");
    // Shapes that take only an end value read From out of the text, so it gets known values here:
    // 0.5 for the colour channels and 12 for the font size. The rows look for these.
    text->Color(Color(0.5f, 0.5f, 0.5f, 0.5f));
    text->FontSize(12);
    // A row's make calls one factory and its check looks at what is special to it. The rows pass 2
    // as the duration so that the loop below can test it for all of them.
    struct Row {
        const char* name;
        std::function<TweenerPtr()> make;
        std::function<bool(const TweenerPtr&)> check;
    };
    // Builds a check for the type alone. The argument only carries that type and is never read, so
    // the rows can pass a null pointer.
    const auto is = [](auto* sample) {
        using T = std::remove_pointer_t<decltype(sample)>;
        return [](const TweenerPtr& p) { return std::dynamic_pointer_cast<T>(p) != nullptr; };
    };
    namespace X = TMP_TextExtension;
    const Row rows[] = {
        {"Alpha to", [&] { return X::TweenAlpha(text, 0.0f, 2.0f); },
         [](const TweenerPtr& p) { auto t = std::dynamic_pointer_cast<TweenTMPTextAlpha>(p); return t && t->From == 0.5f && t->To == 0.0f; }},
        {"FontSize from to", [&] { return X::TweenFontSize(text, 1.0f, 3.0f, 2.0f); },
         [](const TweenerPtr& p) { auto t = std::dynamic_pointer_cast<TweenTMPTextFontSize>(p); return t && t->From == 1.0f && t->To == 3.0f; }},
        {"FontSize to", [&] { return SwoopTMP::FontSize(text, 30.0f, 2.0f); },
         [](const TweenerPtr& p) { auto t = std::dynamic_pointer_cast<TweenTMPTextFontSize>(p); return t && t->From == 12.0f; }},
        {"Color to", [&] { return X::TweenColor(text, Color(1, 0, 0, 1), 2.0f); },
         [](const TweenerPtr& p) { auto t = std::dynamic_pointer_cast<TweenTMPTextColor>(p); return t && t->From == Color(0.5f, 0.5f, 0.5f, 0.5f); }},
        {"Color gradient", [&] { return X::TweenColor(text, std::make_shared<Engine::Gradient>(), 2.0f); },
         [](const TweenerPtr& p) { auto t = std::dynamic_pointer_cast<TweenTMPTextColor>(p); return t && t->ColorMode == ColorMode::Gradient; }},
        {"TextContent", [&] { return X::TweenTextContent(text, String("a"), String("b"), 2.0f, false); },
         [](const TweenerPtr& p) { auto t = std::dynamic_pointer_cast<TweenTMPTextContent>(p); return t && t->To == String("b") && !t->RichText; }},
        {"FormatNumber", [&] { return X::TweenFormatNumber(text, String("{0:F0}"), 3.0f, 2.0f); },
         [](const TweenerPtr& p) { auto t = std::dynamic_pointer_cast<TweenTMPTextFormatNumber>(p); return t && t->Format == String("{0:F0}") && t->To == 3.0f; }},
        {"TextTyper", [&] { return X::TweenTextTyper(text, 0.5f, 2.0f, false); },
         [](const TweenerPtr& p) { auto t = std::dynamic_pointer_cast<TweenTMPTextTyper>(p); return t && !t->RichText && t->To == 0.5f; }},
        {"CharacterSpacing", [&] { return X::TweenCharacterSpacing(text, 1.0f, 2.0f); }, is((TweenTMPTextCharacterSpacing*)nullptr)},
        {"LineSpacing", [&] { return X::TweenLineSpacing(text, 1.0f, 2.0f); }, is((TweenTMPTextLineSpacing*)nullptr)},
        {"ParagraphSpacing", [&] { return X::TweenParagraphSpacing(text, 1.0f, 2.0f); }, is((TweenTMPTextParagraphSpacing*)nullptr)},
        {"WordSpacing", [&] { return X::TweenWordSpacing(text, 1.0f, 2.0f); }, is((TweenTMPTextWordSpacing*)nullptr)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TweenerPtr t = row.make();
        EXPECT_TRUE(row.check(t));
        EXPECT_EQ(t->Duration, 2.0f);
        // An assertion, since the next line goes through the pointer.
        ASSERT_TRUE(t->Data());
        EXPECT_TRUE(t->Data()->IsPlaying());
        // Target is read through the typed base; the cast also proves that the tweener works on a
        // mesh text.
        auto typed = std::dynamic_pointer_cast<Tweener<Engine::MeshText>>(t);
        ASSERT_TRUE(typed);
        EXPECT_EQ(typed->Target.Get(), text.Get());
    }
}

}  // namespace
}  // namespace TweenTests
