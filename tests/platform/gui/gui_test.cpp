/*
 * Runs immediate-mode GUI scripts through host frames and inspects the widgets that a pass
 * records. Panel draws everything anew in OnGUI and stores what the controls return in its own
 * fields, so its state lives in the script. Tests queue input through GUIDriver, step the host for
 * the pass that consumes it, then read the fields or the widget list. GUIDriver is static, so the
 * fixture clears it together with the host.
 */
#include <gtest/gtest.h>

#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/script_component.h"
#include "platform/gui/gui.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

using namespace Engine;

namespace {
// A small console: a draggable window with a toggle row, a counter button, a text field and a
// scrolled list.
class Panel : public ScriptComponent, public IGUIReceiver {
public:
    void OnGUI() override {
        ++passes;
        GUI::Matrix(Matrix4x4::Scale(Vector3(2, 2, 1)));
        // The returned rectangle is stored back, which is how a drag lasts into the next pass.
        rect = GUI::Window(0, rect, [this](int32_t) { Contents(); }, "PANEL");
    }
    void Contents() {
        // The drag area is far wider than the window, so its top 20 units serve as the handle at
        // any usual width.
        GUI::DragWindow(Rect(0, 0, 10000, 20));
        GUILayout::BeginHorizontal();
        GUI::ContentColor(Color::Yellow());
        // The label is built before the press is handled, so a press on Count:0 shows as Count:1
        // one pass later.
        if (GUILayout::Button(String::Concat("Count:", std::to_string(count)), {GUILayout::Width(80), GUILayout::Height(30)})) ++count;
        GUI::ContentColor(Color::White());
        show = GUILayout::Toggle(show, "Show");
        GUILayout::EndHorizontal();
        name = GUILayout::TextField(name, 5);
        scroll = GUILayout::BeginScrollView(scroll, "Box", {GUILayout::Height(165)});
        if (show)
            for (int i = 0; i < 3; ++i) {
                GUILayout::BeginHorizontal();
                // The rows act as a radio group. The chosen row returns true on each pass and
                // writes its own index again, which changes nothing; a click on another row moves
                // the index there.
                if (GUILayout::Toggle(selected == i, "")) selected = i;
                GUILayout::Label("row");
                GUILayout::FlexibleSpace();
                GUILayout::EndHorizontal();
            }
        GUILayout::EndScrollView();
    }
    int passes = 0;
    int count = 0;
    bool show = true;
    int selected = -1;
    String name = "abc";
    Vector2 scroll;
    Rect rect{0, 0, 100, 60};
};

class BrokenPanel : public ScriptComponent, public IGUIReceiver {
public:
    void OnGUI() override {
        // Opens a vertical group and closes a horizontal one, so the layout call throws out of
        // OnGUI.
        GUILayout::BeginVertical();
        GUILayout::EndHorizontal();
    }
};

class GUITest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        GUIDriver::Clear();
        panel = SceneObject::Create("Console")->AddComponent<Panel>();
    }
    void TearDown() override {
        Host::Reset();
        GUIDriver::Clear();
    }
    Ref<Panel> panel;
};

TEST_F(GUITest, RecordsEachPassWithGroupsColoursAndMatrix) {
    Host::Step(0.1f);
    Host::Step(0.1f);
    EXPECT_EQ(panel->passes, 2);
    const GUIWidget* window = GUIDriver::Find(GUIWidgetKind::Window, "PANEL");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Matrix, Matrix4x4::Scale(Vector3(2, 2, 1)));
    const GUIWidget* button = GUIDriver::Find(GUIWidgetKind::Button, "Count:0");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ContentColor, Color::Yellow());
    EXPECT_FLOAT_EQ(button->Width, 80.0f);
    EXPECT_FLOAT_EQ(button->Height, 30.0f);
    // Parent is an index into the widget list of the same pass.
    const GUIWidget& row = GUIDriver::Widgets()[button->Parent];
    EXPECT_EQ(row.Kind, GUIWidgetKind::Horizontal);
    EXPECT_EQ(GUIDriver::Widgets()[row.Parent].Kind, GUIWidgetKind::Window);
    const GUIWidget* show = GUIDriver::Find(GUIWidgetKind::Toggle, "Show");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->ContentColor, Color::White());
    // The three row toggles have indices 0 to 2. There is no fourth even after two passes, so the
    // list holds the latest pass alone.
    EXPECT_NE(GUIDriver::Find(GUIWidgetKind::Toggle, "", 2), nullptr);
    EXPECT_EQ(GUIDriver::Find(GUIWidgetKind::Toggle, "", 3), nullptr);

    // Nothing is laid out by a disabled script.
    panel->Enabled(false);
    Host::Step(0.1f);
    EXPECT_TRUE(GUIDriver::Widgets().empty());
}

TEST_F(GUITest, ScriptedInputReachesTheNextPassOnly) {
    Host::Step(0.1f);
    GUIDriver::PressButton("Count:0");
    GUIDriver::ClickToggle("", 1);
    GUIDriver::TypeText("abc", "hello world");
    GUIDriver::ScrollTo(0, Vector2(0, 40));
    GUIDriver::DragWindow(0, Vector2(10, 5));
    // Input is queued and not applied at once, so the field is unchanged until the next step.
    EXPECT_EQ(panel->count, 0);
    Host::Step(0.1f);
    EXPECT_EQ(panel->count, 1);
    EXPECT_EQ(panel->selected, 1);
    EXPECT_EQ(panel->name, String("hello"));  // cut to the field's maximum length
    EXPECT_EQ(panel->scroll, Vector2(0, 40));
    // The drag is added to the position as given, without regard to the panel's scale of 2, and
    // the size stays.
    EXPECT_EQ(panel->rect, Rect(10, 5, 100, 60));
    EXPECT_TRUE(GUIDriver::Find(GUIWidgetKind::Toggle, "", 1)->Value);
    Host::Step(0.1f);  // input is used once
    EXPECT_EQ(panel->count, 1);
    EXPECT_NE(GUIDriver::Find(GUIWidgetKind::Button, "Count:1"), nullptr);

    // Hiding the rows through the toggle, then pressing a button nobody draws: reported, dropped.
    GUIDriver::ClickToggle("Show");
    Host::Step(0.1f);
    EXPECT_FALSE(panel->show);
    EXPECT_EQ(GUIDriver::Find(GUIWidgetKind::Toggle, ""), nullptr);
    Log::Capture capture;
    GUIDriver::PressButton("Missing");
    Host::Step(0.1f);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_NE(capture.Entries()[0].Message.ToUtf8().find("Missing"), std::string::npos);
}

TEST_F(GUITest, MisuseIsAnError) {
    // Layout calls need a running GUI pass, and none is running here.
    EXPECT_THROW(GUILayout::Button("Outside"), InvalidOperationException);
    SceneObject::Create("Broken")->AddComponent<BrokenPanel>();
    Log::Capture capture;
    // The exception does not reach the caller of Step; it is caught and logged as a single entry.
    Host::Step(0.1f);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].Type, LogType::Exception);
    EXPECT_NE(GUIDriver::Find(GUIWidgetKind::Button, "Count:0"), nullptr);  // the other receiver still ran
}
}  // namespace
