/*
 * Drives scroll views, text input and dropdowns through their public calls and checks the state a
 * user would see. Most tests build a canvas with widgets on it, step frames where layout or
 * animation has to settle, then set values or hand pointer data to the widgets. Listeners collect
 * the events into vectors, so both the final state and the number and order of notifications are
 * checked. The last test runs without the fixture and therefore resets and starts the host itself.
 */
#include <gtest/gtest.h>

#include "platform/ui/dropdown.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

class ScrollAndInputTest : public UiFixture {};

TEST_F(ScrollAndInputTest, ScrollRectMapsNormalizedPositionsAndClampsDrags) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<ScrollRect> scroll = MakeWidget<ScrollRect>("Scroll", RectOf(canvas), {0, 0}, {200, 100});
    scroll->SceneObject()->AddComponent<Image>();
    // Content 200 x 400 hanging from the view's top edge.
    Ref<RectTransform> content = MakeRect("Content", scroll->RectTransform(), {200, 400});
    content->AnchorMin({0, 1});
    content->AnchorMax({1, 1});
    content->Pivot({0.5f, 1});
    // With the horizontal anchors apart, a width delta of 0 means as wide as the view. The 200
    // passed to MakeRect would otherwise be added to the view's 200.
    content->SizeDelta({0, 400});
    scroll->Content(content);
    scroll->Horizontal(false);
    scroll->MovementType(ScrollRect::MovementType::Clamped);
    Ref<Scrollbar> bar = MakeWidget<Scrollbar>("Bar", RectOf(canvas), {150, 0}, {20, 100});
    bar->Direction(Scrollbar::Direction::BottomToTop);
    scroll->VerticalScrollbar(bar);
    // Lets the view and its scrollbar settle before the positions are read.
    Frame();

    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);  // at the top
    // The content is 400 high in a view of 100, so it can travel 300. Position 1 is the top with
    // an offset of 0, position 0 gives 300, and 0.5 gives 150.
    scroll->VerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().Y, 300);  // scrolled to the bottom
    scroll->VerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().Y, 150);
    Frame();
    // The handle shows the visible share of the content: 100 / 400 = 0.25.
    EXPECT_FLOAT_EQ(bar->Size(), 0.25f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    // The bar drives the view back.
    bar->Value(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().Y, 0);

    // A drag of 500 up stops at the content's end.
    PointerEventData drag(EventSystem::Current());
    drag.Position = Vector2(400, 300);
    // The drag is measured from the position given here, so this has to come before OnDrag. The
    // start point is the centre of the 800 x 600 screen, where the view sits.
    scroll->OnBeginDrag(drag);
    drag.Position = Vector2(400, 800);
    scroll->OnDrag(drag);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().Y, 300);
    scroll->OnEndDrag(drag);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().X, 0);  // horizontal scrolling is off
}

TEST_F(ScrollAndInputTest, ElasticContentSpringsBackAfterTheDrag) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<ScrollRect> scroll = MakeWidget<ScrollRect>("Scroll", RectOf(canvas), {0, 0}, {200, 100});
    // The content is exactly as large as the view and so has no room to scroll: any offset is an
    // overshoot. The movement type is left at its default, which has to be elastic for this test
    // to hold.
    Ref<RectTransform> content = MakeRect("Content", scroll->RectTransform(), {200, 100});
    scroll->Content(content);
    Frame();
    PointerEventData drag(EventSystem::Current());
    drag.Position = Vector2(400, 300);
    scroll->OnBeginDrag(drag);
    drag.Position = Vector2(400, 400);
    scroll->OnDrag(drag);
    const float pulled = content->AnchoredPosition().Y;
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 100);  // rubber: less than the pointer moved
    scroll->OnEndDrag(drag);
    // 120 frames of 1/60 second give the content two seconds to come back. The spring only
    // approaches zero, hence the tolerance in the check.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->AnchoredPosition().Y, 0, 0.5f);
}

TEST_F(ScrollAndInputTest, InputFieldValidatesTypingAndReportsEdits) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<InputField> field = MakeWidget<InputField>("Field", RectOf(canvas), {0, 0}, {200, 30});
    Ref<Text> label = MakeWidget<Text>("Label", field->RectTransform(), {0, 0}, {200, 30});
    Ref<Text> placeholder = MakeWidget<Text>("Placeholder", field->RectTransform(), {0, 0}, {200, 30});
    field->TextComponent(label);
    field->Placeholder(Ref<Graphic>(placeholder));
    std::vector<std::string> changes, ends;
    // Strings are stored as UTF-8 so that the lists can be compared with plain literals.
    field->OnValueChanged().AddListener([&](String s) { changes.push_back(s.ToUtf8()); });
    field->OnEndEdit().AddListener([&](String s) { ends.push_back(s.ToUtf8()); });
    EXPECT_TRUE(placeholder->Enabled());

    struct Case {
        // The enum keyword is needed because InputField also has a method called ContentType,
        // which hides the type's name here. In the table below the name stands before "::", where
        // functions are ignored, so it works without the keyword.
        enum InputField::ContentType Kind;
        const char* Typed;
        const char* Kept;
    };
    // Characters that do not fit are dropped one at a time while the rest of the input goes on.
    // For integers a minus counts only at the front, so "-12-3a4" loses its second minus and the
    // letter. Name also changes what it keeps: it fixes the case and reduces the double space to
    // one.
    const Case cases[] = {{InputField::ContentType::IntegerNumber, "-12-3a4", "-1234"},
                          {InputField::ContentType::DecimalNumber, "3.1.4", "3.14"},
                          {InputField::ContentType::Alphanumeric, "a b_c9", "abc9"},
                          {InputField::ContentType::Name, "jOHN  smith", "John Smith"},
                          {InputField::ContentType::EmailAddress, "a@@b..c", "a@b.c"}};
    for (const Case& c : cases) {
        // Clears the previous case's text, which would otherwise take part in validating the new
        // characters.
        field->SetTextWithoutNotify("");
        field->ContentType(c.Kind);
        field->ActivateInputField();
        field->ProcessText(c.Typed);
        EXPECT_EQ(field->GetText(), String(c.Kept)) << c.Typed;
        field->DeactivateInputField();
    }
    // Ending the edit reports the validated text, not what was typed.
    EXPECT_EQ(ends.back(), "a@b.c");

    field->SetTextWithoutNotify("");
    field->ContentType(InputField::ContentType::Standard);
    field->CharacterLimit(4);
    // Drops the events of the cases above, so that the list compared below holds this edit alone.
    changes.clear();
    field->ActivateInputField();
    field->ProcessText("hello");
    EXPECT_EQ(field->GetText(), String("hell"));
    // One event for each accepted character. The fifth character exceeds the limit of 4 and raises
    // none.
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "he", "hel", "hell"}));
    EXPECT_FALSE(placeholder->Enabled());
    // Leaves "hel", so the Escape that follows has to undo both the typing and this deletion.
    field->ProcessKey(KeyCode::Backspace);
    field->ProcessKey(KeyCode::Escape);  // back to the text the edit started with
    EXPECT_EQ(field->GetText(), String(""));
    EXPECT_FALSE(field->IsFocused());
    field->ContentType(InputField::ContentType::Password);
    field->SetText("abc");
    // Only the label is masked, with one star for each character.
    EXPECT_EQ(label->GetText(), String("***"));
}

TEST_F(ScrollAndInputTest, DropdownShowsItsOptionsAndTakesAChoice) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<Dropdown> dropdown = MakeWidget<Dropdown>("Dropdown", RectOf(canvas), {0, 0}, {160, 30});
    Ref<Text> caption = MakeWidget<Text>("Label", dropdown->RectTransform(), {0, 0}, {160, 30});
    // The template holds one sample item with a toggle and a label. Show makes one item per option
    // from it, so the parts must be nested this way.
    Ref<RectTransform> templ = MakeRect("Template", dropdown->RectTransform(), {160, 90});
    Ref<Toggle> item = MakeWidget<Toggle>("Item", templ, {0, 30}, {160, 30});
    Ref<Text> itemLabel = MakeWidget<Text>("Item Label", item->RectTransform(), {0, 0}, {160, 30});
    dropdown->Template(templ);
    dropdown->CaptionText(caption);
    dropdown->ItemText(itemLabel);
    // Added before the listener is attached, so the first refresh of the caption cannot appear in
    // chosen.
    dropdown->AddOptions(std::vector<String>{"Red", "Green", "Blue"});
    std::vector<int32_t> chosen;
    dropdown->OnValueChanged().AddListener([&](int32_t v) { chosen.push_back(v); });
    EXPECT_EQ(caption->GetText(), String("Red"));
    EXPECT_FALSE(templ->SceneObject()->ActiveSelf());

    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    std::vector<Ref<Toggle>> items = dropdown->List()->GetComponentsInChildren<Toggle>();
    // Asserts, and so ends the test on a mismatch, because items[2] is indexed below.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->IsOn());
    EXPECT_EQ(items[2]->SceneObject()->GetComponentInChildren<Text>()->GetText(), String("Blue"));

    PointerEventData click(EventSystem::Current());
    // Sends the click through the event dispatch to the item. That one click must set the value,
    // notify once, update the caption and close the list.
    ExecuteEvents::Execute<IPointerClickHandler>(items[2]->SceneObject(), click, ExecuteEvents::PointerClickHandler);
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(chosen, std::vector<int32_t>{2});
    EXPECT_EQ(caption->GetText(), String("Blue"));
    EXPECT_FALSE(dropdown->IsExpanded());

    // The last index is 2, which is already the value, so the clamped assignment is no change.
    dropdown->Value(7);  // clamped to the last option: no change
    EXPECT_EQ(chosen.size(), 1u);
    dropdown->ClearOptions();
    EXPECT_EQ(caption->GetText(), String(""));
}

}  // namespace
}  // namespace UiTest

namespace {

// Pins down who shares the option list. Adding options edits the current list object in place,
// assigning an object adopts that very object, and Options swaps in a new one, leaving the old
// holder's copy alone.
TEST(DropdownOptionListTest, OneSharedListObject) {
    Engine::Host::Reset();
    Engine::Host::Start();
    auto dropdown = Engine::SceneObject::Create("D")->AddComponent<Engine::Dropdown>();
    const auto first = dropdown->OptionListObject();
    ASSERT_TRUE(first);
    dropdown->AddOptions(std::vector<Engine::String>{Engine::String("a")});
    EXPECT_EQ(dropdown->OptionListObject(), first) << "editing keeps the object";
    // The option is visible through the pointer taken earlier, which shows that the list was
    // edited and not copied.
    EXPECT_EQ(first->size(), 1u);
    auto given = std::make_shared<Engine::Dropdown::OptionList>(2);
    dropdown->OptionListObject(given);
    EXPECT_EQ(dropdown->OptionListObject(), given);
    EXPECT_EQ(dropdown->Options().size(), 2u);
    dropdown->Options({Engine::Dropdown::OptionData(Engine::String("x"))});
    EXPECT_NE(dropdown->OptionListObject(), given) << "Options replaces the list";
    EXPECT_EQ(given->size(), 2u);
    // Assigning null leaves the dropdown with an empty list object, so callers may dereference the
    // result.
    dropdown->OptionListObject(nullptr);
    EXPECT_TRUE(dropdown->OptionListObject() && dropdown->Options().empty());
    EXPECT_EQ(dropdown->GetOptionList().size(), 0u);
    Engine::Host::Reset();
}

}  // namespace
