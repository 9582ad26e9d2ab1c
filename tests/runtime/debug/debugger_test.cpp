/*
 * Drives an on-screen debug window through a simulated host: each test puts the component on a
 * fresh scene object, writes log entries, sends input or moves a fake clock, advances frames, and
 * then inspects the widgets held by the GUI driver. Nothing shows up in the widgets until a frame
 * has been stepped, so every check follows a step. Host, GUI, screen, quality settings and the
 * real-time source are process-wide state, which is why the fixture resets them both before and
 * after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/debug/debugger.h"
#include "platform/engine/application.h"
#include "platform/engine/host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/system_info.h"
#include "platform/engine/time.h"
#include "platform/gui/gui.h"
#include "platform/lang/date_time.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"
#include "platform/lang/time_zone_info.h"
#include "platform/render/quality_settings.h"

using namespace Engine;
using Veko::DebugTool::Debugger;

namespace {

// Fake real time in seconds. It sits at namespace scope so that the lambda installed in SetUp can
// read it without a capture, and tests move it by plain assignment.
double realClock = 0.0;

class DebuggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Reset();
        GUIDriver::Clear();
        Screen::Reset();
        QualitySettings::Reset();
        // The clock goes back to zero and its source is installed before the component exists, so
        // the component never sees a time left over from an earlier test.
        realClock = 0.0;
        Time::SetRealtimeSource([] { return realClock; });
        // Counted before the component is added, so this is the number of handlers without the
        // debugger; a live debugger shows up as one more.
        baseHandlers = Application::LogMessageReceived().Count();
        debugger = SceneObject::Create("Debug")->AddComponent<Debugger>();
    }
    void TearDown() override {
        Time::SetRealtimeSource(nullptr);
        Host::Reset();
        GUIDriver::Clear();
        Screen::Reset();
        QualitySettings::Reset();
    }
    // Advances simulated frames of 0.1 each without touching realClock. The frame rate is measured
    // on realClock, so it stays at 0 however many frames run until a test moves that clock.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Host::Step(0.1f);
    }
    // Input is taken by the next pass, and that pass still records the state before it.
    static void Press(const String& text) {
        GUIDriver::PressButton(text);
        Step(2);
    }
    // The first step draws the shrunk window, since its button must exist before it can be
    // pressed. The caption contains the measured rate, so this works only while the rate is still
    // 0.
    static void Expand() {
        Step();
        Press("FPS:0");
    }
    // For widgets that must be present. Throwing turns a missing one into a test failure that
    // names the text, where using the null result would crash the whole run.
    static const GUIWidget& Widget(GUIWidgetKind kind, const String& text) {
        const GUIWidget* w = GUIDriver::Find(kind, text);
        if (!w) throw InvalidOperationException(String("no widget ") + text);
        return *w;
    }
    static bool Has(GUIWidgetKind kind, const String& text) { return GUIDriver::Find(kind, text) != nullptr; }
    static Rect WindowRect() { return *Widget(GUIWidgetKind::Window, "DEBUGGER").Position; }

    // Members are built before SetUp runs, so the capture is already active when the handlers are
    // counted there.
    Log::Capture capture{true};
    int32_t baseHandlers = 0;
    Ref<Debugger> debugger;
};

TEST_F(DebuggerTest, WarningThenErrorTurnTheFrameRateYellowThenRedAndClearResets) {
    Expand();
    Log::Warning("careful");
    Step();
    EXPECT_EQ(Widget(GUIWidgetKind::Button, "FPS:0").ContentColor, Color::Yellow());
    EXPECT_TRUE(Has(GUIWidgetKind::Toggle, "Warning [1]"));
    // The error takes over the colour from the earlier warning, but the warning stays counted and
    // listed, each row keeping the colour of its own kind.
    Log::Error("broken");
    Step();
    EXPECT_EQ(Widget(GUIWidgetKind::Button, "FPS:0").ContentColor, Color::Red());
    EXPECT_TRUE(Has(GUIWidgetKind::Toggle, "Warning [1]"));
    EXPECT_TRUE(Has(GUIWidgetKind::Toggle, "Error [1]"));
    EXPECT_EQ(Widget(GUIWidgetKind::Label, "broken").ContentColor, Color::Red());
    EXPECT_EQ(Widget(GUIWidgetKind::Label, "careful").ContentColor, Color::Yellow());

    Press("Clear");
    EXPECT_EQ(Widget(GUIWidgetKind::Button, "FPS:0").ContentColor, Color::White());
    EXPECT_TRUE(Has(GUIWidgetKind::Toggle, "Warning [0]"));
    EXPECT_TRUE(Has(GUIWidgetKind::Toggle, "Error [0]"));
    EXPECT_FALSE(Has(GUIWidgetKind::Label, "careful"));
    EXPECT_FALSE(Has(GUIWidgetKind::Label, "broken"));
}

TEST_F(DebuggerTest, EachLogKindIsListedUnderItsTypeAndCounted) {
    Expand();
    Log::Info("plain");
    // The window uses its own type names: an assertion is listed as Fatal and an exception as
    // Error, so these three calls must raise three different counters.
    Log::Assert("assumed");
    Log::Exception(InvalidOperationException("thrown"));
    Step();
    EXPECT_TRUE(Has(GUIWidgetKind::Toggle, "Info [1]"));
    EXPECT_TRUE(Has(GUIWidgetKind::Toggle, "Fatal [1]"));
    EXPECT_TRUE(Has(GUIWidgetKind::Toggle, "Error [1]"));
    // Labels in arrival order: type, time, message per row.
    std::vector<std::string> types;
    // Picks out the type labels by shape. "[Fatal] " has 8 characters and passes; a time such as
    // "[07:08:09] " has 11 and would pass the length test too, so the colon check is what drops
    // it.
    for (const GUIWidget& w : GUIDriver::Widgets())
        if (w.Kind == GUIWidgetKind::Label && w.Text.StartsWith("[") && w.Text.EndsWith("] ") && w.Text.Length() < 12 &&
            !w.Text.Contains(":"))
            types.push_back(w.Text.ToUtf8());
    EXPECT_EQ(types, (std::vector<std::string>{"[Info] ", "[Fatal] ", "[Error] "}));
    // A fatal entry alone does not colour the frame rate; the exception counts as an error.
    EXPECT_EQ(Widget(GUIWidgetKind::Button, "FPS:0").ContentColor, Color::Red());
}

TEST_F(DebuggerTest, EntriesCarryTheLocalTimeOfDay) {
    // Both the clock and the local zone are pinned. With the zone set to UTC no offset is added,
    // so 7:08:09 must appear unchanged, with each part padded to two digits.
    ScopedClock clock(DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc));
    TimeZoneInfo::SetLocal(TimeZoneInfo::Utc());
    Expand();
    Log::Info("stamped");
    Step();
    TimeZoneInfo::SetLocal(nullptr);
    EXPECT_TRUE(Has(GUIWidgetKind::Label, "[07:08:09] "));
}

TEST_F(DebuggerTest, HidingInfoKeepsCountingIt) {
    Expand();
    Log::Info("first");
    Step();
    // A toggle's caption includes its count, so it has to be looked up by the current number:
    // "Info [1]" here, but "Info [2]" once the second entry has arrived.
    GUIDriver::ClickToggle("Info [1]");
    Step(2);
    EXPECT_FALSE(Has(GUIWidgetKind::Label, "first"));
    EXPECT_EQ(Widget(GUIWidgetKind::Toggle, "Info [1]").ContentColor, Color::Gray());
    Log::Info("second");
    Log::Warning("shown");
    Step();
    const GUIWidget& toggle = Widget(GUIWidgetKind::Toggle, "Info [2]");
    // The filter state belongs to the log kind, not to the caption, so the toggle is still off
    // after its text changed.
    EXPECT_FALSE(toggle.Value);
    EXPECT_FALSE(Has(GUIWidgetKind::Label, "second"));
    EXPECT_TRUE(Has(GUIWidgetKind::Label, "shown"));
}

TEST_F(DebuggerTest, SelectingAnEntryShowsMessageBlankLineAndStackTraceUntilClear) {
    Expand();
    Log::Write(LogType::Warning, "first", "at A()");
    Log::Write(LogType::Error, "second", "at B()\nat C()");
    Step();
    // Row toggles have an empty caption and are told apart by index, so index 1 is the second
    // entry.
    GUIDriver::ClickToggle("", 1);
    Step(2);
    // The details join message and trace with two CRLF pairs, while line breaks inside the trace
    // stay as they were written.
    EXPECT_TRUE(Has(GUIWidgetKind::Label, "second\r\n\r\nat B()\nat C()"));
    EXPECT_TRUE(GUIDriver::Find(GUIWidgetKind::Toggle, "", 1)->Value);
    EXPECT_FALSE(GUIDriver::Find(GUIWidgetKind::Toggle, "", 0)->Value);

    Press("Clear");
    EXPECT_FALSE(Has(GUIWidgetKind::Label, "second\r\n\r\nat B()\nat C()"));
    Log::Info("later");
    Step();
    // Nothing is selected after Clear, even though an entry sits at the old index again.
    const GUIWidget* row = GUIDriver::Find(GUIWidgetKind::Toggle, "", 0);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->Value);
    EXPECT_FALSE(Has(GUIWidgetKind::Label, "later\r\n\r\n"));
}

TEST_F(DebuggerTest, GuiIsScaledToTheVirtualScreen) {
    struct Case {
        int32_t width, height;
        float x, y;
    };
    // The virtual screen is 600 by 1024 in portrait and 1024 by 600 in landscape, and each axis
    // scales on its own: 1080/600 = 1.8 and 1920/1024 = 1.875. A square screen counts as portrait,
    // giving 600/600 and 600/1024.
    for (const Case& c : {Case{1080, 1920, 1.8f, 1.875f}, Case{1920, 1080, 1.875f, 1.8f}, Case{600, 600, 1.0f, 600.0f / 1024.0f}}) {
        Screen::SetResolution(c.width, c.height, false);
        Step();
        EXPECT_EQ(Widget(GUIWidgetKind::Window, "DEBUGGER").Matrix, Matrix4x4::Scale(Vector3(c.x, c.y, 1)))
            << c.width << "x" << c.height;
    }
}

TEST_F(DebuggerTest, FrameRateIsFramesOverRealTimeTruncated) {
    // 30 frames, the last one 1.25 s after start-up.
    for (int frame = 1; frame <= 30; ++frame) {
        // Frames 1 to 29 end at 0.87 s, before a full second has passed, so no rate is taken yet.
        // Frame 30 lands on 1.25 s and gives 30 / 1.25 = 24.
        realClock = frame < 30 ? 0.03 * frame : 1.25;
        Step();
    }
    EXPECT_TRUE(Has(GUIWidgetKind::Button, "FPS:24"));
    // The count starts again from the measurement.
    for (int frame = 1; frame <= 10; ++frame) {
        // These ten frames reach only 1.75 s, half a second after the last measurement, so the old
        // value must stay on display.
        realClock = 1.25 + 0.05 * frame;
        Step();
    }
    EXPECT_TRUE(Has(GUIWidgetKind::Button, "FPS:24"));
    // Exactly one second after the last measurement is enough for a new one: ten frames plus this
    // one over 1.0 s make 11.
    realClock = 2.25;
    Step();
    EXPECT_TRUE(Has(GUIWidgetKind::Button, "FPS:11"));
}

TEST_F(DebuggerTest, FrameRateButtonExpandsAndShrinksTheWindowAndItDrags) {
    Step();
    EXPECT_EQ(WindowRect(), Rect(0, 0, 100, 60));
    const GUIWidget& shrunk = Widget(GUIWidgetKind::Button, "FPS:0");
    EXPECT_EQ(shrunk.Width, 80);
    EXPECT_EQ(shrunk.Height, 30);
    EXPECT_FALSE(Has(GUIWidgetKind::Button, "Console"));

    Press("FPS:0");
    EXPECT_EQ(WindowRect(), Rect(0, 0, 600, 360));
    for (const char* page : {"Console", "Memory", "System", "Screen", "Quality", "Environment"})
        EXPECT_TRUE(Has(GUIWidgetKind::Button, page)) << page;

    // The offset is added to the window position. Shrinking afterwards changes only the size, so
    // the window stays at (10, 5).
    GUIDriver::DragWindow(0, Vector2(10, 5));
    Step(2);
    EXPECT_EQ(WindowRect(), Rect(10, 5, 600, 360));
    Press("FPS:0");
    EXPECT_EQ(WindowRect(), Rect(10, 5, 100, 60));
    EXPECT_FALSE(Has(GUIWidgetKind::Button, "Console"));
}

TEST_F(DebuggerTest, PageButtonsSwitchPagesAndMarkTheCurrentOne) {
    Expand();
    // Console is the page shown first; the current page's button is white and the others are gray.
    EXPECT_EQ(Widget(GUIWidgetKind::Button, "Console").ContentColor, Color::White());
    EXPECT_EQ(Widget(GUIWidgetKind::Button, "System").ContentColor, Color::Gray());
    Press("System");
    EXPECT_EQ(Widget(GUIWidgetKind::Button, "System").ContentColor, Color::White());
    EXPECT_EQ(Widget(GUIWidgetKind::Button, "Console").ContentColor, Color::Gray());
    EXPECT_TRUE(Has(GUIWidgetKind::Label, "System Information"));
    // The captions are Chinese: processor count here, system memory in MB on the next line, then
    // project name and company name on the Environment page.
    EXPECT_TRUE(Has(GUIWidgetKind::Label, String("处理器数量：") + std::to_string(SystemInfo::ProcessorCount())));
    EXPECT_TRUE(Has(GUIWidgetKind::Label, String("系统内存：") + std::to_string(SystemInfo::SystemMemorySize()) + "MB"));
    // Clear belongs to the Console page, so its absence shows that the old page is no longer drawn
    // along with the new one.
    EXPECT_FALSE(Has(GUIWidgetKind::Button, "Clear"));

    Press("Environment");
    EXPECT_TRUE(Has(GUIWidgetKind::Label, String("项目名称：") + Application::ProductName()));
    EXPECT_TRUE(Has(GUIWidgetKind::Label, String("公司名称：") + Application::CompanyName()));
}

TEST_F(DebuggerTest, ScreenPageSwitchesFullScreen) {
    Expand();
    Press("Screen");
    EXPECT_TRUE(Has(GUIWidgetKind::Label, String("分辨率：") + Screen::CurrentResolution().ToString()));
    // Taken before the press, because the button inverts the current mode and must keep the
    // resolution as it is.
    const bool before = Screen::FullScreen();
    const int32_t width = Screen::Width(), height = Screen::Height();
    Press("全屏");
    EXPECT_EQ(Screen::FullScreen(), !before);
    EXPECT_EQ(Screen::Width(), width);
    EXPECT_EQ(Screen::Height(), height);
}

TEST_F(DebuggerTest, QualityPageNamesTheLowestAndHighestLevels) {
    QualitySettings::SetNames({"Low", "Medium", "High"});
    // Starts at the lowest of three levels. The label adds a "lowest" mark at 0 and a "highest"
    // mark at 2 and no mark at 1, so going up twice and down once visits all three forms.
    QualitySettings::SetQualityLevel(0);
    Expand();
    Press("Quality");
    EXPECT_TRUE(Has(GUIWidgetKind::Label, "图形质量：Low [最低]"));
    Press("提升一级图形质量");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    Step();
    EXPECT_TRUE(Has(GUIWidgetKind::Label, "图形质量：Medium"));
    Press("提升一级图形质量");
    Step();
    EXPECT_TRUE(Has(GUIWidgetKind::Label, "图形质量：High [最高]"));
    Press("降低一级图形质量");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(DebuggerTest, SwitchedOffItDrawsCountsAndCollectsNothing) {
    debugger->AllowDebugging = false;
    Step();
    Log::Warning("ignored");
    // More than a second of real time passes while switched off, yet the rate must still read 0
    // after switching on again, and the ignored warning must not have coloured it.
    realClock = 2.0;
    Step();
    EXPECT_EQ(GUIDriver::Find(GUIWidgetKind::Window, "DEBUGGER"), nullptr);
    EXPECT_EQ(Application::LogMessageReceived().Count(), baseHandlers);
    debugger->AllowDebugging = true;
    Step();
    EXPECT_TRUE(Has(GUIWidgetKind::Button, "FPS:0"));
    EXPECT_EQ(Widget(GUIWidgetKind::Button, "FPS:0").ContentColor, Color::White());
}

TEST_F(DebuggerTest, DestroyRemovesTheLogHandler) {
    Step();
    EXPECT_EQ(Application::LogMessageReceived().Count(), baseHandlers + 1);
    // The handler count is checked only after a further frame, which gives the destruction time to
    // take place.
    Object::Destroy(debugger->SceneObject());
    Step();
    EXPECT_EQ(Application::LogMessageReceived().Count(), baseHandlers);
    Log::Info("after");  // must not reach the destroyed component
    // Shows that the message really was logged, so the silence of the destroyed component is not
    // just a missing log call.
    EXPECT_TRUE(capture.Contains(LogType::Log, "after"));
}

}  // namespace
