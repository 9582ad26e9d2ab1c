/*
 * Collects log messages and the frame rate and shows them in a draggable window inside the game.
 * Start subscribes LogHandler to the engine's log event and OnDestroy removes it again. Update
 * measures the frame rate, while OnGUI draws either a small window with just the FPS button or the
 * full one, whose buttons choose a page. The log list, its counts per type and the FPS colour
 * belong together: LogHandler updates them as messages arrive, and ClearLog resets them along with
 * the selection.
 */
#include "framework/runtime/debug/debugger.h"

#include <string>

#include "platform/engine/application.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/engine/system_info.h"
#include "platform/engine/time.h"
#include "platform/lang/date_time.h"
#include "platform/lang/number_text.h"
#include "platform/render/quality_settings.h"

namespace Veko::DebugTool {

using Engine::Color;
using Engine::GUI;
using Engine::GUILayout;
using Engine::LogType;
using Engine::String;

namespace {

using Handler = Engine::Delegate<void(const String&, const String&, LogType)>;

// The engine may drop the component without its destruction hook (a host reset), so the handler
// checks that its target is still alive before every call.
Handler MakeHandler(Debugger* self) {
    // The weak handle allows the check without keeping the component alive. The raw self pointer
    // may be used only after alive() has returned true.
    std::weak_ptr<Engine::Detail::ObjectHandle> handle = self->Handle();
    const auto alive = [handle] {
        auto h = handle.lock();
        return h && h->Target != nullptr;
    };
    // OnDestroy passes a second, newly made handler to Remove, so the two must match by something
    // stable. The target address and the method id are the same each time, whereas each call
    // creates a new lambda. The cast to void pointer gives the address of the complete object,
    // whichever base it is seen through.
    return Handler::Make(Engine::DelegateTarget::WithLiveness(dynamic_cast<const void*>(self), alive),
                         Engine::MethodId::Of(&Debugger::LogHandler),
                         [self, alive](const String& condition, const String& stackTrace, LogType type) {
                             if (alive()) self->LogHandler(condition, stackTrace, type);
                         });
}

String Text(int32_t value) { return String(std::to_string(value)); }

Color ShownColor(bool on) { return on ? Color::White() : Color::Gray(); }

// Compares with the type strings that LogHandler writes, so the two must change together; a string
// not named here is drawn white, as Info is.
Color TypeColor(const String& type) {
    if (type == String("Fatal") || type == String("Error")) return Color::Red();
    if (type == String("Warning")) return Color::Yellow();
    return Color::White();
}

String DeviceTypeText(Engine::DeviceType type) {
    switch (type) {
        case Engine::DeviceType::Handheld: return "Handheld";
        case Engine::DeviceType::Console: return "Console";
        case Engine::DeviceType::Desktop: return "Desktop";
        // Leaves the switch so that this value shares the final return with any number that has no
        // enumerator.
        case Engine::DeviceType::Unknown: break;
    }
    return "Unknown";
}

String GraphicsTypeText(Engine::GraphicsDeviceType type) {
    switch (type) {
        case Engine::GraphicsDeviceType::OpenGLCore: return "OpenGLCore";
        case Engine::GraphicsDeviceType::OpenGLES3: return "OpenGLES3";
        case Engine::GraphicsDeviceType::Vulkan: return "Vulkan";
        case Engine::GraphicsDeviceType::Null: break;
    }
    return "Null";
}

}  // namespace

void Debugger::Start() {
    // The switch is read at this moment: turning it on later brings up the window and the FPS
    // count, but does not subscribe to the log. _subscribed keeps a repeated call from adding a
    // second handler.
    if (!AllowDebugging || _subscribed) return;
    Engine::Application::LogMessageReceived().Add(MakeHandler(this));
    _subscribed = true;
}

void Debugger::OnDestroy() {
    // Removes what Start added, also when the switch was turned off in between, so the event
    // never keeps a handler on a destroyed component.
    if (!_subscribed) return;
    Engine::Application::LogMessageReceived().Remove(MakeHandler(this));
    _subscribed = false;
}

void Debugger::Update() {
    if (!AllowDebugging) return;
    _frameNumber += 1;
    const float now = Engine::Time::RealtimeSinceStartup();
    // Measured in real time, so a changed time scale does not distort the frame rate.
    const float elapsed = now - _lastShowFPSTime;
    if (elapsed >= 1.0f) {
        // Divides by the time that really passed, not by a flat second: 61 frames in 1.02 s give
        // 59.8, cut to 59. The division is never by zero because elapsed is at least 1 here.
        _fps = static_cast<int32_t>(static_cast<float>(_frameNumber) / elapsed);
        _frameNumber = 0;
        _lastShowFPSTime = now;
    }
}

void Debugger::OnGUI() {
    FitScreen();
    if (!AllowDebugging) return;
    // Window's result overwrites _windowRect, so a size written to it from inside the callback
    // would be lost. FpsButton therefore leaves the new size in _pendingSize, and it is applied
    // after the call.
    _pendingSize.reset();
    _windowRect = GUILayout::Window(
        0, _windowRect,
        [this](int32_t id) {
            if (_expansion) ExpansionGUIWindow(id);
            else ShrinkGUIWindow(id);
        },
        "DEBUGGER");
    // Only width and height change, so the window stays where the user dragged it.
    if (_pendingSize) {
        _windowRect.Width(_pendingSize->X);
        _windowRect.Height(_pendingSize->Y);
        _pendingSize.reset();
    }
}

void Debugger::LogHandler(const String& condition, const String& stackTrace, LogType type) {
    LogData log;
    log.time = Engine::DateTime::Now().ToString("HH:mm:ss");
    log.message = condition;
    log.stackTrace = stackTrace;
    // Five engine log types are reduced to four: exceptions count as Error, and failed asserts are
    // listed as Fatal. The strings set here are also what the page's filters and TypeColor compare
    // against.
    switch (type) {
        case LogType::Error:
        case LogType::Exception:
            log.type = "Error";
            _errorLogCount += 1;
            break;
        case LogType::Assert:
            log.type = "Fatal";
            _fatalLogCount += 1;
            break;
        case LogType::Warning:
            log.type = "Warning";
            _warningLogCount += 1;
            break;
        case LogType::Log:
            log.type = "Info";
            _infoLogCount += 1;
            break;
    }
    // Entries are only appended, so the index of a selected entry keeps pointing at the same
    // message until ClearLog.
    _logInformations.push_back(std::move(log));
    // The error test comes second so that red wins over yellow. The counts fall only in ClearLog,
    // so the colour lasts until then, even if later messages are plain information.
    if (_warningLogCount >= 1) _fpsColor = Color::Yellow();
    if (_errorLogCount >= 1) _fpsColor = Color::Red();
}

void Debugger::FitScreen() {
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    // Lets the window use fixed sizes on a virtual screen of 1024 by 600, or 600 by 1024 when the
    // height is at least the width. At 1920 by 1080 the factors are 1.875 and 1.8; the axes scale
    // separately, so shapes may stretch slightly.
    const Engine::Vector3 scale = h >= w ? Engine::Vector3(w / 600.0f, h / 1024.0f, 1.0f)
                                         : Engine::Vector3(w / 1024.0f, h / 600.0f, 1.0f);
    GUI::Matrix(Engine::Matrix4x4::Scale(scale));
}

// Draws the button that switches between the two window forms. A width of 0 leaves the width to
// the layout, as the full window does, while the small one asks for 80.
void Debugger::FpsButton(float width, bool expand) {
    GUI::ContentColor(_fpsColor);
    const String text = String("FPS:") + Text(_fps);
    const bool pressed = width > 0 ? GUILayout::Button(text, {GUILayout::Width(width), GUILayout::Height(30)})
                                   : GUILayout::Button(text, {GUILayout::Height(30)});
    if (pressed) {
        // The callback has already chosen which form to draw, so the new one appears on the next
        // OnGUI, together with the pending size.
        _expansion = expand;
        _pendingSize = expand ? Engine::Vector2(600, 360) : Engine::Vector2(100, 60);
    }
}

void Debugger::ShrinkGUIWindow(int32_t windowId) {
    (void)windowId;
    // The drag area is a strip 20 units high along the top edge, made far wider than either window
    // size so that it spans the full width.
    GUI::DragWindow(Engine::Rect(0, 0, 10000, 20));
    FpsButton(80, true);
    GUI::ContentColor(Color::White());
}

void Debugger::ExpansionGUIWindow(int32_t windowId) {
    (void)windowId;
    GUI::DragWindow(Engine::Rect(0, 0, 10000, 20));

    GUILayout::BeginHorizontal();
    FpsButton(0, false);
    // The position in this array is cast to DebugType, so the names must stay in the order of the
    // enum's values 0 to 5. A new page needs an enumerator, a name, a higher loop limit and a case
    // in the switch below.
    static const char* const pageNames[] = {"Console", "Memory", "System", "Screen", "Quality", "Environment"};
    for (int32_t page = 0; page < 6; ++page) {
        const DebugType type = static_cast<DebugType>(page);
        GUI::ContentColor(ShownColor(_debugType == type));
        // The switch comes after the buttons, so a click already shows the new page in the same
        // pass.
        if (GUILayout::Button(pageNames[page], {GUILayout::Height(30)})) _debugType = type;
    }
    GUI::ContentColor(Color::White());
    GUILayout::EndHorizontal();

    switch (_debugType) {
        case DebugType::Console: ConsolePage(); break;
        case DebugType::Memory: MemoryPage(); break;
        case DebugType::System: SystemPage(); break;
        case DebugType::Screen: ScreenPage(); break;
        case DebugType::Quality: QualityPage(); break;
        case DebugType::Environment: EnvironmentPage(); break;
    }
}

void Debugger::ClearLog() {
    _logInformations.clear();
    _infoLogCount = _warningLogCount = _errorLogCount = _fatalLogCount = 0;
    // The old index would otherwise select whichever new message later took that position.
    _currentLogIndex = -1;
    _fpsColor = Color::White();
}

void Debugger::ConsolePage() {
    GUILayout::BeginHorizontal();
    if (GUILayout::Button("Clear")) ClearLog();
    // Takes the flag by reference and stores the toggle's answer in it. The colour is chosen
    // beforehand, so it shows the state before a click. The count covers all messages of the type,
    // whether listed or hidden.
    const auto filter = [](bool& show, const char* name, int32_t count) {
        GUI::ContentColor(ShownColor(show));
        show = GUILayout::Toggle(show, String(name) + " [" + Text(count) + "]");
    };
    filter(_showInfoLog, "Info", _infoLogCount);
    filter(_showWarningLog, "Warning", _warningLogCount);
    filter(_showErrorLog, "Error", _errorLogCount);
    filter(_showFatalLog, "Fatal", _fatalLogCount);
    GUI::ContentColor(Color::White());
    GUILayout::EndHorizontal();

    _scrollLogView = GUILayout::BeginScrollView(_scrollLogView, "Box", {GUILayout::Height(165)});
    // Runs over the whole list and skips hidden entries, so i is the position in the full list and
    // a selection survives a change of filter.
    for (size_t i = 0; i < _logInformations.size(); ++i) {
        const LogData& log = _logInformations[i];
        const bool shown = (log.type == String("Info") && _showInfoLog) ||
                           (log.type == String("Warning") && _showWarningLog) ||
                           (log.type == String("Error") && _showErrorLog) ||
                           (log.type == String("Fatal") && _showFatalLog);
        if (!shown) continue;
        GUILayout::BeginHorizontal();
        const int32_t index = static_cast<int32_t>(i);
        // Acts like a radio button: switching on one row replaces the selection, while clicking
        // the selected row again returns false and changes nothing.
        if (GUILayout::Toggle(_currentLogIndex == index, "")) _currentLogIndex = index;
        GUI::ContentColor(TypeColor(log.type));
        GUILayout::Label(String("[") + log.type + "] ");
        GUILayout::Label(String("[") + log.time + "] ");
        GUILayout::Label(log.message);
        GUILayout::FlexibleSpace();
        // Restores white so that the row's type colour does not carry over to the controls that
        // follow.
        GUI::ContentColor(Color::White());
        GUILayout::EndHorizontal();
    }
    GUILayout::EndScrollView();

    _scrollCurrentLogView = GUILayout::BeginScrollView(_scrollCurrentLogView, "Box", {GUILayout::Height(100)});
    // The index is -1 while nothing is selected; that is tested first because the cast to size_t
    // would turn it into a huge number. The details stay visible even when the filter hides the
    // selected row above.
    if (_currentLogIndex >= 0 && static_cast<size_t>(_currentLogIndex) < _logInformations.size()) {
        const LogData& log = _logInformations[static_cast<size_t>(_currentLogIndex)];
        GUILayout::Label(log.message + "\r\n\r\n" + log.stackTrace);
    }
    GUILayout::EndScrollView();
}

void Debugger::MemoryPage() {
    GUILayout::BeginHorizontal();
    GUILayout::Label("Memory Information");
    GUILayout::EndHorizontal();
    GUILayout::BeginVertical("Box");
    GUILayout::EndVertical();
    GUILayout::BeginHorizontal();
    if (GUILayout::Button("卸载未使用的资源")) Engine::Resources::UnloadUnusedAssets();
    GUILayout::EndHorizontal();
    GUILayout::BeginHorizontal();
    // Objects are freed by reference count the moment they are unused, so there is no collector
    // with pending work to run here.
    GUILayout::Button("使用GC垃圾回收");
    GUILayout::EndHorizontal();
}

void Debugger::SystemPage() {
    using Engine::SystemInfo;
    GUILayout::BeginHorizontal();
    GUILayout::Label("System Information");
    GUILayout::EndHorizontal();
    _scrollSystemView = GUILayout::BeginScrollView(_scrollSystemView, "Box");
    // The values are queried again on every draw, and integers go through Text because the labels
    // are joined as strings. The labels run from operating system, memory and processor through
    // the graphics card to the device's model, name, type and identifier.
    GUILayout::Label(String("操作系统：") + SystemInfo::OperatingSystem());
    GUILayout::Label(String("系统内存：") + Text(SystemInfo::SystemMemorySize()) + "MB");
    GUILayout::Label(String("处理器：") + SystemInfo::ProcessorType());
    GUILayout::Label(String("处理器数量：") + Text(SystemInfo::ProcessorCount()));
    GUILayout::Label(String("显卡：") + SystemInfo::GraphicsDeviceName());
    GUILayout::Label(String("显卡类型：") + GraphicsTypeText(SystemInfo::GraphicsDeviceType()));
    GUILayout::Label(String("显存：") + Text(SystemInfo::GraphicsMemorySize()) + "MB");
    GUILayout::Label(String("显卡标识：") + Text(SystemInfo::GraphicsDeviceID()));
    GUILayout::Label(String("显卡供应商：") + SystemInfo::GraphicsDeviceVendor());
    GUILayout::Label(String("显卡供应商标识码：") + Text(SystemInfo::GraphicsDeviceVendorID()));
    GUILayout::Label(String("设备模式：") + SystemInfo::DeviceModel());
    GUILayout::Label(String("设备名称：") + SystemInfo::DeviceName());
    GUILayout::Label(String("设备类型：") + DeviceTypeText(SystemInfo::DeviceType()));
    GUILayout::Label(String("设备标识：") + SystemInfo::DeviceUniqueIdentifier());
    GUILayout::EndScrollView();
}

void Debugger::ScreenPage() {
    using Engine::Screen;
    GUILayout::BeginHorizontal();
    GUILayout::Label("Screen Information");
    GUILayout::EndHorizontal();
    GUILayout::BeginVertical("Box");
    // The DPI goes through NumberText because the local Text helper takes only whole numbers and
    // would cut off the fraction.
    GUILayout::Label(String("DPI：") + Engine::NumberText::ToString(Screen::Dpi()));
    GUILayout::Label(String("分辨率：") + Screen::CurrentResolution().ToString());
    GUILayout::EndVertical();
    GUILayout::BeginHorizontal();
    // Labelled as full screen, but works as a toggle: it inverts the current mode and passes the
    // present width and height unchanged.
    if (GUILayout::Button("全屏")) Screen::SetResolution(Screen::Width(), Screen::Height(), !Screen::FullScreen());
    GUILayout::EndHorizontal();
}

void Debugger::QualityPage() {
    using Engine::QualitySettings;
    GUILayout::BeginHorizontal();
    GUILayout::Label("Quality Information");
    GUILayout::EndHorizontal();
    GUILayout::BeginVertical("Box");
    const int32_t level = QualitySettings::GetQualityLevel();
    const auto& names = QualitySettings::Names();
    String suffix = "";
    // The lowest level is tested first, so if there is only one level, it is marked as lowest and
    // not as highest.
    if (level == 0) suffix = " [最低]";
    else if (level == static_cast<int32_t>(names.size()) - 1) suffix = " [最高]";
    // The level serves as an index into the names, so it has to lie between 0 and their count
    // minus 1.
    GUILayout::Label(String("图形质量：") + names.at(static_cast<size_t>(level)) + suffix);
    GUILayout::EndVertical();
    GUILayout::BeginHorizontal();
    // The label above has already been drawn, so a click on either button shows its new level on
    // the next draw.
    if (GUILayout::Button("降低一级图形质量")) QualitySettings::DecreaseLevel();
    GUILayout::EndHorizontal();
    GUILayout::BeginHorizontal();
    if (GUILayout::Button("提升一级图形质量")) QualitySettings::IncreaseLevel();
    GUILayout::EndHorizontal();
}

void Debugger::EnvironmentPage() {
    using Engine::Application;
    GUILayout::BeginHorizontal();
    GUILayout::Label("Environment Information");
    GUILayout::EndHorizontal();
    GUILayout::BeginVertical("Box");
    // The labels read project name, project version, engine version and company name, each fetched
    // from Application on every draw.
    GUILayout::Label(String("项目名称：") + Application::ProductName());
    GUILayout::Label(String("项目版本：") + Application::Version());
    GUILayout::Label(String("Dravo版本：") + Application::EngineVersion());
    GUILayout::Label(String("公司名称：") + Application::CompanyName());
    GUILayout::EndVertical();
    GUILayout::BeginHorizontal();
    if (GUILayout::Button("退出程序")) Application::Quit();
    GUILayout::EndHorizontal();
}

}  // namespace Veko::DebugTool
