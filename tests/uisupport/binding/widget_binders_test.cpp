/*
 * Checks how widget binders move values between UI widgets and keyed sources and destinations.
 * Place builds a widget with its binder, and the tests then change a widget or a bound variable
 * and look at the other end of the key. Where a widget raises an event the result is checked at
 * once; where a binder polls, Frame() has to run first. Other cases cover enabling and disabling,
 * keys without a source, broken targets and a chain loaded from an asset.
 */
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/lang/culture_info.h"
#include "tests/uisupport/binding/binding_fixture.h"

using namespace Veko::DataBinding;
using Engine::Ref;
using Engine::String;

namespace {

using UiTest::BindingTest;

// Adds a widget and its binder to one inactive object, sets the binder up, then activates.
template <typename TBinder, typename TWidget, typename Setup>
std::pair<Ref<TWidget>, Ref<TBinder>> Place(const char* key, DataDirection direction, Setup setup) {
    // The object stays inactive until the end because a binder pushes or pulls when it is enabled.
    // Key, direction and target must be in place by then, or that first transfer would use unset
    // values.
    auto holder = Engine::SceneObject::Create(key);
    holder->SetActive(false);
    Ref<TWidget> widget = holder->template AddComponent<TWidget>();
    Ref<TBinder> binder = holder->template AddComponent<TBinder>();
    binder->Key = String(key);
    binder->Direction = direction;
    // Reset comes after the widget is added, so the binder can pick it up as its target, and
    // before setup, so that what setup writes is not overwritten.
    binder->Reset();
    setup(*widget, *binder);
    holder->SetActive(true);
    return {widget, binder};
}
template <typename TBinder, typename TWidget>
std::pair<Ref<TWidget>, Ref<TBinder>> Place(const char* key, DataDirection direction) {
    return Place<TBinder, TWidget>(key, direction, [](TWidget&, TBinder&) {});
}

struct CultureScope {
    // The member initializer runs before the constructor body, so this holds the old culture by
    // the time the body switches to the new one.
    Engine::CultureInfo saved = Engine::CultureInfo::CurrentCulture();
    explicit CultureScope(const char* name) { Engine::CultureInfo::CurrentCulture(Engine::CultureInfo::GetCultureInfo(String(name))); }
    ~CultureScope() { Engine::CultureInfo::CurrentCulture(saved); }
};

TEST_F(BindingTest, SliderDrivesTextsAtOnce) {
    auto [text, textBinder] = Place<TextBinder, Engine::Text>("v", DataDirection::Target);
    // A format-value component's reset keeps its target: set it.
    auto [formatted, formatBinder] = Place<TextFormatValueBinder, Engine::Text>(
        "v", DataDirection::Target, [](Engine::Text& t, TextFormatValueBinder& b) { b.Target = Ref<Engine::Text>(&t); });
    // The source is placed last, so both texts already listen on "v" when the slider first
    // changes.
    auto [slider, sliderBinder] = Place<SliderBinder, Engine::Slider>("v", DataDirection::Source);
    slider->Value(0.5f);
    EXPECT_EQ(text->GetText(), String("0.5")) << "the slider's event broadcasts";
    EXPECT_EQ(formatted->GetText(), String("0.50"));
    {
        // Both texts receive 0.25 under the German culture. The formatted one shows "0,25", while
        // the plain TextBinder keeps the decimal point, as the last check of this test confirms
        // with "0.25".
        CultureScope german("de-DE");
        slider->Value(0.25f);
        EXPECT_EQ(formatted->GetText(), String("0,25"));
    }
    // Disabling must remove the binder's listener from the slider. The later 0.75 then goes
    // nowhere and the text stays at 0.25.
    sliderBinder->Enabled(false);
    EXPECT_EQ(slider->OnValueChanged().ListenerCount(), 0) << "nothing listens after disable";
    slider->Value(0.75f);
    EXPECT_EQ(text->GetText(), String("0.25"));
}

// No Frame() runs between a change and its check, so a Both binder must pass the change on through
// the toggle's event, in either direction.
TEST_F(BindingTest, TwoBothTogglesFollowEachOther) {
    auto [a, ab] = Place<ToggleBinder, Engine::Toggle>("on", DataDirection::Both);
    auto [b, bb] = Place<ToggleBinder, Engine::Toggle>("on", DataDirection::Both);
    a->IsOn(true);
    EXPECT_TRUE(b->IsOn());
    b->IsOn(false);
    EXPECT_FALSE(a->IsOn());
}

TEST_F(BindingTest, DisabledTextStopsFollowingAndPullsWhenEnabled) {
    String value("a");
    // The lambda reads the variable by reference at each pull, so a later assignment is seen
    // without binding again.
    UBind::BindSource<String>("s", [&] { return value; });
    auto [text, binder] = Place<TextBinder, Engine::Text>("s", DataDirection::Target);
    EXPECT_EQ(text->GetText(), String("a")) << "pulled at enable";
    binder->Enabled(false);
    value = String("b");
    Frame();
    EXPECT_EQ(text->GetText(), String("a"));
    // Enabling pulls straight away: "b" is expected without another Frame().
    binder->Enabled(true);
    EXPECT_EQ(text->GetText(), String("b"));
}

TEST_F(BindingTest, DestinationsWithoutASourceAreReset) {
    // The text is filled before activation, so an empty result proves that enabling overwrote it
    // rather than left it alone. The toggle below starts as on for the same reason.
    auto [text, tb] = Place<TextBinder, Engine::Text>("none", DataDirection::Target,
                                                     [](Engine::Text& t, TextBinder&) { t.SetText(String("x")); });
    EXPECT_EQ(text->GetText().Length(), 0) << "a null text";
    auto [toggle, gb] = Place<ToggleBinder, Engine::Toggle>("none2", DataDirection::Target,
                                                           [](Engine::Toggle& t, ToggleBinder&) { t.IsOn(true); });
    EXPECT_FALSE(toggle->IsOn());
    auto [group, cb] = Place<CanvasGroupBinder, Engine::CanvasGroup>("none3", DataDirection::Target);
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(BindingTest, EnablingPushesASourceAndPullsADestination) {
    // The value 0.7 is set while the object is inactive, before the binder is enabled, so it has
    // to reach the key through enabling and not through a change event.
    auto [slider, sb] = Place<SliderBinder, Engine::Slider>("p", DataDirection::Source,
                                                          [](Engine::Slider& s, SliderBinder&) { s.Value(0.7f); });
    auto [text, tb] = Place<TextBinder, Engine::Text>("p", DataDirection::Target);
    EXPECT_EQ(text->GetText(), String("0.7")) << "pulled from the source";
    sb->Enabled(false);
    sb->Enabled(true);
    EXPECT_EQ(sb->Binder()->PreviousData, 0.7f) << "kept across disable and enable";
    auto [image, ib] = Place<ImageBinder, Engine::Image>("nosprite", DataDirection::Target);
    EXPECT_FALSE(image->Sprite());
}

TEST_F(BindingTest, DropdownDestinationTakesAnIndex) {
    auto [dropdown, binder] = Place<DropdownBinder, Engine::Dropdown>("i", DataDirection::Target,
        [](Engine::Dropdown& d, DropdownBinder&) { d.AddOptions(std::vector<String>{String("a"), String("b"), String("c")}); });
    // Index 2 is the last of the three options. The source is bound after the destination was
    // enabled, so the value arrives with the next frame.
    int32_t index = 2;
    UBind::BindSource<int32_t>("i", [&] { return index; });
    Frame();
    EXPECT_EQ(dropdown->Value(), 2);
}

TEST_F(BindingTest, DropdownListBroadcastsAReplacedListNotAnEditedOne) {
    auto [source, sb] = Place<DropdownListBinder, Engine::Dropdown>("list", DataDirection::Source);
    auto [sink, kb] = Place<DropdownListBinder, Engine::Dropdown>("list", DataDirection::Target);
    // Pointers are compared here: the destination holds the very list object of the source, not an
    // equal copy.
    EXPECT_EQ(sink->OptionListObject(), source->OptionListObject()) << "pulled at enable";
    auto replaced = std::make_shared<Engine::Dropdown::OptionList>(
        Engine::Dropdown::OptionList{Engine::Dropdown::OptionData(String("a"))});
    source->OptionListObject(replaced);
    Frame();
    EXPECT_EQ(sink->OptionListObject(), replaced);
    // The destination gets a list of its own as a marker. Adding an option to the source keeps its
    // list pointer the same, so nothing is sent and the marker stays; a broadcast would have put
    // the replaced list back.
    auto other = std::make_shared<Engine::Dropdown::OptionList>();
    sink->OptionListObject(other);
    source->AddOptions(std::vector<String>{String("b")});
    Frame();
    EXPECT_EQ(sink->OptionListObject(), other) << "an edit in place is no change";
}

TEST_F(BindingTest, PropertyBinderPollsAtTheFrameWhateverItsUpdateType) {
    auto [group, binder] = Place<PropertyBinder, Engine::CanvasGroup>("alpha", DataDirection::Source,
        [](Engine::CanvasGroup& g, PropertyBinder& b) {
            // This binder reaches the widget through a component reference and a property name, so
            // both are filled in by hand.
            b.Target = Ref<Engine::Component>(&g);
            b.Property = String("Alpha");
            b.UpdateType = UpdateType::LateFrame;
        });
    EXPECT_EQ(binder->Binder()->UpdateType, UpdateType::Frame);
    // Starts at -1, a value the group is never given here, so 0.5 can only come from the binding.
    float seen = -1;
    UBind::BindTarget<float>("alpha", [&](float v) { seen = v; });
    group->Alpha(0.5f);
    Frame();
    EXPECT_EQ(seen, 0.5f);
}

TEST_F(BindingTest, GoneOrMalformedTargetsWriteNothing) {
    float value = 1;
    UBind::BindSource<float>("f", [&] { return value; });
    // Capturing starts before the binder is enabled, so messages logged during activation are
    // caught too.
    Engine::Log::Capture log;
    auto [text, binder] = Place<TextFormatValueBinder, Engine::Text>("f", DataDirection::Target,
        [](Engine::Text& t, TextFormatValueBinder& b) {
            b.Target = Ref<Engine::Text>(&t);
            // A single value is supplied, at index 0, so "{1}" has no argument. The formatting
            // fails with an error in the log and the old text is kept.
            b.Text = String("{1}");
            t.SetText(String("kept"));
        });
    Frame();
    EXPECT_EQ(text->GetText(), String("kept"));
    EXPECT_FALSE(log.Messages(Engine::LogType::Error).empty());
    // Destroys the widget while its binder lives on. The value then changes, so the following
    // frames have something to deliver to a target that is gone.
    Engine::Object::DestroyImmediate(text);
    value = 2;
    Frame();
    Frame();

    // Built without Place: there is no Text on the object and Reset is not called, so the binder
    // is enabled with no target and must answer with a warning.
    auto unset = Engine::SceneObject::Create("unset");
    unset->SetActive(false);
    auto lonely = unset->AddComponent<TextBinder>();
    lonely->Key = String("f");
    unset->SetActive(true);
    EXPECT_FALSE(log.Messages(Engine::LogType::Warning).empty());
    Frame();
}

}  // namespace

namespace {

TEST_F(BindingTest, ASceneAssetPlacesTheChain) {
    auto templ = Engine::Resources::Load<Engine::SceneObject>("Tests/UiSupport/SliderChain");
    ASSERT_TRUE(templ);
    auto panel = Engine::Object::Instantiate(templ);
    auto slider = Engine::SceneObject::Find("BindingSlider")->GetComponent<Engine::Slider>();
    auto label = Engine::SceneObject::Find("BindingLabel")->GetComponent<Engine::Text>();
    auto formatted = Engine::SceneObject::Find("BindingFormatted")->GetComponent<Engine::Text>();
    // Fatal on purpose, because the lines below dereference the three components.
    ASSERT_TRUE(slider && label && formatted);
    slider->Value(0.5f);
    EXPECT_EQ(label->GetText(), String("0.5"));
    EXPECT_EQ(formatted->GetText(), String("0.5"));
    // At 0.5 both labels read the same, so this step shows that the format is applied: 0.25 with
    // one decimal rounds up to "0.3".
    slider->Value(0.25f);
    EXPECT_EQ(formatted->GetText(), String("0.3")) << "{0:F1}";
}

}  // namespace
