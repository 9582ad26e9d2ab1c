/*
 * Checks the UI tweeners against real widgets: each test writes a value through a tweener, then
 * reads the component to see that the intended part changed and its neighbours did not. Most tests
 * call Value directly, without running frames; the facade tests step the host so that tweens play,
 * finish and are recycled. Typer and location tweeners need PreSample before their first write,
 * because it captures the text or resolves the location rows. The reuse tests make sure that
 * nothing captured for one target leaks into the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/exceptions.h"
#include "platform/ui/button.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/tween/engine/tween_engine_fixture.h"
#include "tween/engine/swoop_callback.h"
#include "tween/facade/swoop_catalogue.h"
#include "tween/tweeners/ui/ui_tweeners.h"

namespace {

using namespace Veko::Mirel;
using Engine::Color;
using Engine::Vector2;

class UiTweenersTest : public TweenTests::TweenEngineFixture {
protected:
    // Adds the RectTransform before the widget, so the component under test is created on an
    // object that already has its layout.
    template <class C>
    static Engine::Ref<C> Make(const char* name = "Widget") {
        auto o = Engine::SceneObject::Create(name);
        o->AddComponent<Engine::RectTransform>();
        return o->AddComponent<C>();
    }
    static Engine::Ref<Engine::RectTransform> Rect() {
        return Engine::SceneObject::Create("Rect")->AddComponent<Engine::RectTransform>();
    }
    static void Frames(int count, float delta) {
        for (int i = 0; i < count; ++i) Engine::Host::Step(delta);
    }
};

TEST_F(UiTweenersTest, ColorBlockWritesOnlyItsColour) {
    auto button = Make<Engine::Button>();
    Engine::ColorBlock before = button->Colors();
    // These two are compared again at the end: a tweener that built a new block instead of
    // changing one colour would lose them.
    before.ColorMultiplier = 2.0f;
    before.FadeDuration = 0.3f;
    button->Colors(before);

    auto block = Made<TweenSelectableColorBlock>(Engine::Ref<Engine::Selectable>(button));
    block->SetColorBlock(ColorBlockPropertyType::Pressed);
    EXPECT_TRUE(block->Value().Equals(before.PressedColor));
    block->Value(Color(1, 0, 0, 1));
    // The expected block differs from the earlier one in a single colour, so the whole-block
    // comparison also catches a stray write to another field.
    Engine::ColorBlock expected = before;
    expected.PressedColor = Color(1, 0, 0, 1);
    EXPECT_TRUE(button->Colors() == expected);

    // 4 names no colour: reads the normal one, writes nothing.
    block->Property = static_cast<ColorBlockPropertyType>(4);
    EXPECT_TRUE(block->Value().Equals(before.NormalColor));
    block->Value(Color(0, 1, 0, 1));
    EXPECT_TRUE(button->Colors() == expected);

    // Pointers to members pair each enum value with the field it must reach; Pressed was covered
    // above.
    const struct {
        ColorBlockPropertyType type;
        Color Engine::ColorBlock::* colour;
    } rows[] = {{ColorBlockPropertyType::Normal, &Engine::ColorBlock::NormalColor},
                {ColorBlockPropertyType::Highlighted, &Engine::ColorBlock::HighlightedColor},
                {ColorBlockPropertyType::Selected, &Engine::ColorBlock::SelectedColor},
                {ColorBlockPropertyType::Disabled, &Engine::ColorBlock::DisabledColor}};
    for (const auto& row : rows) {
        block->Property = row.type;
        block->Value(Color(0.25f, 0.5f, 0.75f, 1));
        EXPECT_TRUE((button->Colors().*row.colour).Equals(Color(0.25f, 0.5f, 0.75f, 1))) << static_cast<int>(row.type);
        EXPECT_TRUE(block->Value().Equals(Color(0.25f, 0.5f, 0.75f, 1)));
    }
    EXPECT_EQ(button->Colors().ColorMultiplier, 2.0f);
    EXPECT_EQ(button->Colors().FadeDuration, 0.3f);
}

TEST_F(UiTweenersTest, PartsAndPairsKeepTheRest) {
    auto rect = Rect();
    rect->SizeDelta({30, 40});
    auto width = Made<TweenWidth>(rect);
    width->Value(50);
    EXPECT_EQ(rect->SizeDelta(), Vector2(50, 40));
    auto height = Made<TweenHeight>(rect);
    height->Value(60);
    EXPECT_EQ(rect->SizeDelta(), Vector2(50, 60));
    // The width still reads 50 after the height was written, so neither tweener overwrites the
    // other's half of the size.
    EXPECT_EQ(width->Value(), 50.0f);

    auto offset = Made<TweenOffset>(rect);
    // X and Y of the vector go to the minimum offset, Z and W to the maximum.
    offset->Value({-10, -20, 10, 20});
    EXPECT_EQ(rect->OffsetMin(), Vector2(-10, -20));
    EXPECT_EQ(rect->OffsetMax(), Vector2(10, 20));
    EXPECT_EQ(offset->Value(), Engine::Vector4(-10, -20, 10, 20));

    auto image = Make<Engine::Image>();
    image->Color(Color(0.1f, 0.2f, 0.3f, 1));
    // The write replaces alpha alone; red, green and blue keep the values set just before.
    Made<TweenImageAlpha>(image)->Value(0.5f);
    EXPECT_TRUE(image->Color().Equals(Color(0.1f, 0.2f, 0.3f, 0.5f)));

    auto element = Make<Engine::LayoutElement>();
    Made<TweenLayoutElementPreferredSize>(element)->Value({120, 80});
    EXPECT_EQ(element->PreferredWidth(), 120.0f);
    EXPECT_EQ(element->PreferredHeight(), 80.0f);

    auto shadow = Make<Engine::Shadow>();
    shadow->EffectColor(Color(1, 0.5f, 0.25f, 1));
    Made<TweenShadowAlpha>(shadow)->Value(0.2f);
    EXPECT_TRUE(shadow->EffectColor().Equals(Color(1, 0.5f, 0.25f, 0.2f)));
}

TEST_F(UiTweenersTest, EffectResetsAndTheToggleFlag) {
    auto distance = Made<TweenOutlineDistance>(Make<Engine::Outline>());
    // No From or To is assigned in this test, so these are the tweener's own defaults and not
    // values read from the component.
    EXPECT_EQ(distance->From, Vector2(0, 0));
    EXPECT_EQ(distance->To, Vector2(1, -1));
    auto shadowColor = Made<TweenShadowColor>(Make<Engine::Shadow>());
    EXPECT_TRUE(shadowColor->From.Equals(Color(0, 0, 0, 0)));
    EXPECT_TRUE(shadowColor->To.Equals(Color(0, 0, 0, 0.5f)));

    auto toggle = Make<Engine::Toggle>();
    toggle->Interactable(false);
    toggle->IsOn(false);
    auto tweener = Made<TweenToggle>(toggle);
    tweener->SetFrom(false).SetTo(true);
    tweener->PreSample();
    // Exactly halfway still yields the start value; the flag flips somewhere above 0.5 and no
    // later than 0.6.
    tweener->Sample(0.5f);
    EXPECT_FALSE(toggle->Interactable());
    tweener->Sample(0.6f);
    EXPECT_TRUE(toggle->Interactable());
    // The tweener drives Interactable, not the toggle's on state, which stays as it was.
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(UiTweenersTest, FormatNumberWritesTextAndReadsTheNumber) {
    auto text = Make<Engine::Text>();
    auto format = Made<TweenTextFormatNumber>(text);
    EXPECT_EQ(format->Format, Engine::String("{0:F2}"));
    EXPECT_FALSE(format->SupportSetCurrentValue());
    format->Value(3.14159f);
    EXPECT_EQ(text->GetText(), Engine::String("3.14"));
    // The number comes back in full precision, so it is remembered by the tweener and not parsed
    // from the rounded text.
    EXPECT_EQ(format->Value(), 3.14159f);
    format->Value(2.0f);
    EXPECT_EQ(text->GetText(), Engine::String("2.00"));
    // An unclosed placeholder is accepted when set and throws only when a value is formatted.
    format->SetFormat(Engine::String("{0:F2"));
    EXPECT_THROW(format->Value(1.0f), Engine::FormatException);
}

TEST_F(UiTweenersTest, TyperClampsAndRecordsItsText) {
    auto text = Make<Engine::Text>();
    text->SetText("Hello");
    auto typer = Made<TweenTextTyper>(text);
    // Nothing recorded yet: the write fails.
    EXPECT_THROW(typer->Value(0.5f), Engine::ArgumentNullException);
    typer->PreSample();
    EXPECT_EQ(typer->RecordText, Engine::String("Hello"));
    typer->Value(-1.0f);
    EXPECT_EQ(text->GetText(), Engine::String(""));
    EXPECT_EQ(typer->Value(), 0.0f);
    typer->Value(2.0f);
    EXPECT_EQ(text->GetText(), Engine::String("Hello"));
    // The typer stores the clamped position: writing 2 reads back as 1, and writing -1 as 0.
    EXPECT_EQ(typer->Value(), 1.0f);
    // 0.4 of five characters is two, hence "He".
    typer->Value(0.4f);
    EXPECT_EQ(text->GetText(), Engine::String("He"));
    // A later preparation keeps the full text, even though the target now shows a prefix.
    typer->PreSample();
    EXPECT_EQ(typer->RecordText, Engine::String("Hello"));
    // Clearing the recorded text lets the next preparation capture a new one; while a text is
    // recorded, PreSample leaves it alone.
    typer->Reset();
    EXPECT_TRUE(typer->RecordText.IsNull());
}

TEST_F(UiTweenersTest, FacadeTyperTypesItsTextOut) {
    auto text = Make<Engine::Text>();
    text->SetText("Typed");
    auto typer = Swoop::TextTyper(text, 0.0f, 1.0f, 1.0f);
    // 12 frames of 0.05 reach 0.6 of the one second, so only a prefix may show. The 30 frames
    // after that carry it well past the end.
    Frames(12, 0.05f);
    EXPECT_LT(text->GetText().Length(), 5);
    EXPECT_TRUE(Engine::String("Typed").StartsWith(text->GetText(), Engine::StringComparison::Ordinal));
    Frames(30, 0.05f);
    EXPECT_EQ(text->GetText(), Engine::String("Typed"));

    // The pooled typer, reused on another text, types that text.
    auto other = Make<Engine::Text>();
    other->SetText("Other");
    auto again = Swoop::TextTyper(other, 0.0f, 1.0f, 1.0f, false);
    // The same object comes back because the first tween finished and was recycled during the
    // earlier frames. Had its recorded text survived, the second widget would show "Typed".
    EXPECT_EQ(again, typer);
    EXPECT_FALSE(again->RichText);
    Frames(30, 0.05f);
    EXPECT_EQ(other->GetText(), Engine::String("Other"));
}

TEST_F(UiTweenersTest, LocationMovesBetweenRows) {
    auto rect = Rect();
    rect->AnchoredPosition({5, 5});
    auto location = Made<TweenRectTransformLocation>(rect);
    // The start and end rows are not resolved until PreSample, so a write before it fails.
    EXPECT_THROW(location->Value(0.5f), Engine::NullReferenceException);
    location->PreSample();
    // Halfway, the pivot x of 0.75 is the mean of 1 at the start row and 0.5 at the end row. The
    // position goes from (5, 5) to zero because automatic positioning is on.
    location->Value(0.5f);
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(rect->Pivot(), Vector2(0.75f, 0.5f));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 0));
    rect->AnchoredPosition({5, 5});
    location->SetAutoPosition(false);
    location->Value(2.0f);  // clamped: the end row
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 5));
    EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0.5f));
    // Only the applied progress is clamped; the stored value reads back as 2, unlike the typer's.
    EXPECT_EQ(location->Value(), 2.0f);

    location->SetStartLocationType(RectTransformLocationType::CornerLeftAbove)
        .SetEndLocationType(RectTransformLocationType::CornerRightUnder);
    // Prepares again so that the newly chosen rows are used. Pivot and anchor sit at opposite
    // corners and trade places between 0 and 1.
    location->PreSample();
    location->Value(0);
    EXPECT_EQ(rect->Pivot(), Vector2(1, 0));
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 1));
    location->Value(1);
    EXPECT_EQ(rect->Pivot(), Vector2(0, 1));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 0));

    // 25 and -1 lie just outside the valid range of 0 to 24; the bad type is accepted on
    // assignment and rejected at preparation.
    location->End = static_cast<RectTransformLocationType>(25);
    EXPECT_THROW(location->PreSample(), Engine::ArgumentOutOfRangeException);
    location->End = static_cast<RectTransformLocationType>(-1);
    EXPECT_THROW(location->PreSample(), Engine::ArgumentOutOfRangeException);
    // Each row's position in the table must equal its enum value, so reordering either one alone
    // breaks this.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(static_cast<int>(TweenRectTransformLocation::DataList[i].Type), i);
}

TEST_F(UiTweenersTest, ReusedLocationTweenStartsAtItsStart) {
    auto rect = Rect();
    auto first = Swoop::Location(rect, RectTransformLocationType::OuterLeftMiddle,
                                 RectTransformLocationType::InnerCenterMiddle, 0.5f);
    EXPECT_EQ(first->From, 0.0f);
    Frames(20, 0.05f);  // completes, and is recycled at a later synchronisation
    EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0.5f));

    auto second = Swoop::Location(rect, RectTransformLocationType::InnerLeftTop, RectTransformLocationType::InnerRightTop,
                                  1.0f, false);
    // The pool hands back the first tweener, so From and the automatic position flag must be set
    // afresh and not carried over.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->From, 0.0f);
    EXPECT_FALSE(second->AutoPosition);
    // Only 0.02 of the one second has passed, so the anchor must still be close to the left. A
    // start taken from the finished first tween would put it near the end row.
    Frames(2, 0.01f);
    EXPECT_LT(rect->AnchorMin().X, 0.05f);
    EXPECT_EQ(rect->AnchorMin().Y, 1.0f);
}

}  // namespace
