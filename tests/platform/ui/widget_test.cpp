/*
 * Exercises toggles, sliders, buttons and the events that assets can declare. Widgets are built in
 * code or cloned from a JSON template, then changed through setters, dispatched clicks or scripted
 * mouse input. Listeners record what they hear, so the tests also fix when an event must not fire.
 * The later tests follow calls declared as data: they are resolved by path and method name, run
 * against ClickCounter, and reported in the log when they cannot run.
 */
#include <gtest/gtest.h>

#include "platform/engine/asset_loader.h"
#include "platform/lang/log.h"
#include "platform/ui/button.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui_fixture.h"
#include "ui_test_types.h"

namespace UiTest {
namespace {

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<ToggleGroup> group = RectOf(canvas)->SceneObject()->AddComponent<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        Ref<Toggle> t = MakeWidget<Toggle>("Toggle", RectOf(canvas), {0, 0}, {50, 50});
        Ref<Image> check = MakeWidget<Image>("Check", t->RectTransform(), {0, 0}, {20, 20});
        t->Graphic(Ref<Graphic>(check));
        // Without a fade the check mark's alpha changes at once, so it can be read below without
        // stepping any frames.
        t->ToggleTransitionMode(Toggle::ToggleTransition::None);
        t->Group(group);
        // Captures the index by value, since the loop variable is gone by the time the listener
        // runs. Entries look like "0+" for on and "1-" for off.
        t->OnValueChanged().AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Frame();  // the group starts: the first toggle comes on
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_EQ(heard, std::vector<std::string>{"0+"});
    heard.clear();

    toggles[1]->IsOn(true);
    // The group switches the old toggle off before the new one reports, so listeners hear the off
    // event first.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
    EXPECT_FLOAT_EQ(toggles[0]->Graphic()->CanvasRendererColor().A, 0);
    EXPECT_FLOAT_EQ(toggles[1]->Graphic()->CanvasRendererColor().A, 1);

    // The last one on stays on.
    heard.clear();
    toggles[1]->IsOn(false);
    EXPECT_TRUE(toggles[1]->IsOn());
    // The refused switch-off still notifies, with the value that was kept, so a listener can hear
    // "on" without a change.
    EXPECT_EQ(heard, std::vector<std::string>{"1+"});

    // A click switches; with switching off allowed the group may end empty.
    PointerEventData click(EventSystem::Current());
    ExecuteEvents::Execute<IPointerClickHandler>(toggles[2]->SceneObject(), click, ExecuteEvents::PointerClickHandler);
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[1]->IsOn());
    group->AllowSwitchOff(true);
    toggles[2]->IsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    // Puts one toggle on silently, so that the silent switch-off below has something to do.
    toggles[0]->SetIsOnWithoutNotify(true);
    heard.clear();
    group->SetAllTogglesOff(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SliderClampsRoundsAndMovesItsFill) {
    Ref<Canvas> canvas = MakeCanvas();
    Ref<Slider> slider = MakeWidget<Slider>("Slider", RectOf(canvas), {0, 0}, {200, 20});
    Ref<RectTransform> area = MakeRect("Fill Area", slider->RectTransform());
    area->AnchorMin({0, 0});
    area->AnchorMax({1, 1});
    // A zero delta on stretched anchors makes the area exactly as large as the slider, 200 x 20.
    area->SizeDelta({0, 0});
    Ref<RectTransform> fill = MakeRect("Fill", area);
    slider->FillRect(fill);
    slider->MaxValue(10);
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&heard](float v) { heard.push_back(v); });

    struct Case {
        bool Whole;
        float Input, Expected;
    };
    // Whole numbers round halves to the even neighbour: 2.5 becomes 2 but 7.5 becomes 8. The order
    // matters too, since each result differs from the one before it (10, 0, 3.6, 4, 2, 8), which
    // gives the six events counted below.
    const Case cases[] = {{false, 12, 10}, {false, -3, 0}, {false, 3.6f, 3.6f}, {true, 3.6f, 4}, {true, 2.5f, 2}, {true, 7.5f, 8}};
    for (const Case& c : cases) {
        slider->WholeNumbers(c.Whole);
        slider->Value(c.Input);
        EXPECT_FLOAT_EQ(slider->Value(), c.Expected) << c.Input;
        // The fill is sized through its anchor, which holds the value as a share of the range: 3.6
        // out of 10 puts it at 0.36.
        EXPECT_FLOAT_EQ(fill->AnchorMax().X, c.Expected / 10) << c.Input;
    }
    EXPECT_EQ(heard.size(), 6u);
    heard.clear();
    slider->Value(8);  // unchanged: no event
    slider->SetValueWithoutNotify(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.1f);

    // A press on the track at three quarters of its length sets 7.5, rounded to 8.
    Frame();
    PointerEventData press(EventSystem::Current());
    // The slider is centred on x = 400 and 200 wide, so it starts at 300. The press lies 150 / 200
    // = 0.75 along it, and whole numbers are still on from the last case.
    press.Position = Vector2(300 + 150, 300);
    slider->OnPointerDown(press);
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    slider->Direction(Slider::Direction::RightToLeft);
    slider->OnPointerDown(press);
    // Seen from the right, the same press is at 0.25, or 2.5, which rounds to 2. The fill now
    // grows from the right edge, so its lower anchor moves to 1 - 0.2 = 0.8.
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    EXPECT_FLOAT_EQ(fill->AnchorMin().X, 0.8f);
}

// A window whose button declares three calls. Targets are paths relative to the button, so ".." is
// the window and "../Label" a sibling. The first call names its component, while the second leaves
// it out and is found by its method. The arguments are fixed in the data: each click adds 5 and
// hides the label.
constexpr const char* kWindow = R"({
  "$type": "SceneObject", "Name": "Window",
  "Components": [{"$type": "RectTransform", "SizeDelta": [300, 300]}, {"$type": "UiTestClickCounter"}],
  "Children": [
    {"Name": "BuyButton", "Components": [
      {"$type": "RectTransform", "SizeDelta": [100, 40]},
      {"$type": "Image"},
      {"$type": "Button", "OnClick": {"PersistentCalls": [
        {"Target": "..", "Component": "UiTestClickCounter", "Method": "Count", "Mode": "Void"},
        {"Target": "..", "Method": "Add", "Mode": "Int", "IntArgument": 5},
        {"Target": "../Label", "Method": "SetActive", "Mode": "Bool", "BoolArgument": false}]}}]},
    {"Name": "Label", "Components": [{"$type": "RectTransform"}]}
  ]
})";

TEST_F(WidgetTest, AnAssetDeclaredListenerRunsWhenTheButtonIsClicked) {
    Ref<SceneObject> templ = Detail::AssetLoader::LoadTemplate("UiTest/Window", kWindow);
    ASSERT_TRUE(templ);
    Ref<Canvas> canvas = MakeCanvas();
    // The click below comes in as scripted mouse input, so an event system with its pointer module
    // must exist to turn it into events.
    MakeEventSystem();
    // The clone hangs under the canvas, which puts the button in the middle of the 800 x 600
    // screen, where the mouse presses.
    Ref<SceneObject> window = Object::Instantiate(templ, Ref<Transform>(RectOf(canvas)), false);
    Ref<Button> button = window->Transform()->Find("BuyButton")->GetComponent<Button>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->OnClick().GetPersistentEventCount(), 3);
    EXPECT_EQ(button->OnClick().GetPersistentMethodName(1), String("Add"));
    int codeClicks = 0;
    button->OnClick().AddListener([&codeClicks] { ++codeClicks; });
    Frame();

    // Press and release are given to separate frames, so that the input module sees both changes;
    // the click comes with the release.
    input_->MoveMouse({400, 300}).PressMouse(0, {400, 300});
    Frame();
    input_->ReleaseMouse(0, {400, 300});
    Frame();
    Ref<ClickCounter> counter = window->GetComponent<ClickCounter>();
    EXPECT_EQ(counter->Clicks, 1);
    EXPECT_EQ(counter->Total, 5);
    EXPECT_FALSE(window->Transform()->Find("Label")->SceneObject()->ActiveSelf());
    EXPECT_EQ(codeClicks, 1);
    // The template's own counter was not touched: the clone's calls resolve in the clone.
    EXPECT_EQ(templ->GetComponent<ClickCounter>()->Clicks, 0);

    // Only code listeners go; the declared ones stay.
    button->OnClick().RemoveAllListeners();
    button->OnClick().Invoke();
    EXPECT_EQ(codeClicks, 1);
    // The count goes up by direct Invoke, with no pointer involved, while the code listener stays
    // at 1.
    EXPECT_EQ(counter->Clicks, 2);
}

// A declared call that cannot run is logged as an error and skipped, and the calls after it are
// still tried.
TEST_F(WidgetTest, EditorEventReportsCallsThatCannotRun) {
    Ref<RectTransform> holder = MakeRect("Holder");
    holder->SceneObject()->AddComponent<ClickCounter>();
    EditorEvent<int32_t> event;
    // Declared calls are resolved from this object. The two calls without a target look for their
    // method on its ClickCounter.
    event.Holder(holder->SceneObject());
    PersistentCall add;
    add.Method = "Add";  // takes the event's argument
    event.AddPersistentListener(add);
    PersistentCall missing;
    missing.Target = "Nowhere";
    missing.Method = "Add";
    event.AddPersistentListener(missing);
    PersistentCall wrongCount;
    wrongCount.Method = "Count";  // takes nothing, but the call passes the event's int
    event.AddPersistentListener(wrongCount);
    // Must exist before Invoke, as the errors are raised there and not when the calls are added.
    Log::Capture log;
    event.Invoke(7);
    const std::vector<String> errors = log.Messages(LogType::Error);
    EXPECT_EQ(holder->SceneObject()->GetComponent<ClickCounter>()->Total, 7);
    EXPECT_EQ(holder->SceneObject()->GetComponent<ClickCounter>()->Clicks, 0);
    // The errors come in the order the calls were added: first the bad path, then the argument
    // count.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].Contains(String("no object at that path")));
    EXPECT_TRUE(errors[1].Contains(String("takes 0 arguments")));
    // A copy carries the declared calls but not the code listeners.
    int heard = 0;
    // Added after Invoke, so that the copy has a code listener to leave behind.
    event.AddListener([&heard](int32_t) { ++heard; });
    EditorEvent<int32_t> copy = event;
    EXPECT_EQ(copy.GetPersistentEventCount(), 3);
    EXPECT_EQ(copy.ListenerCount(), 0);
}

}  // namespace
}  // namespace UiTest
