/*
 * Runs the immediate-mode GUI as a recording: RunPass calls OnGUI on the eligible scripts, and the
 * widget calls made there become GUIWidget entries through Record, which links each one to the
 * innermost open group. Input queued through GUIDriver moves to the active list when a pass
 * starts, and the button, toggle, text field, scroll view and window helpers take from it as they
 * record. Begin calls push onto a stack of open groups and the matching End calls pop it. Both
 * sides share the State returned by S(), and the finished list replaces the one that Widgets, Find
 * and ChildrenOf read.
 */
#include "platform/gui/gui.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/host.h"
#include "platform/engine/object.h"
#include "platform/engine/script_component.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {
namespace {
// One queued user action. Button, toggle and text field inputs are matched by Key and Occurrence,
// scroll inputs by Key alone and window drags by WindowId. Vector is a drag distance or a scroll
// position, depending on Kind.
struct PendingInput {
    GUIWidgetKind Kind = GUIWidgetKind::Button;
    String Key = String("");
    int32_t Occurrence = 0;
    String Text = String("");
    Vector2 Vector = Vector2();
    int32_t WindowId = -1;
    // Matching widgets met so far in the pass; Take compares it with Occurrence.
    int32_t Seen = 0;
    bool Taken = false;
};

// An entry of the group stack. Index points into building, and Kind lets Close check that the End
// call fits the Begin call.
struct OpenGroup {
    GUIWidgetKind Kind;
    int32_t Index;
};

// building is filled during a pass and swapped into last at its end, so readers of last see a
// complete earlier pass even while a new one runs.
struct State {
    bool inPass = false;
    std::vector<GUIWidget> building;
    std::vector<GUIWidget> last;
    std::vector<OpenGroup> open;
    std::vector<PendingInput> queued;  // for the next pass
    std::vector<PendingInput> active;  // handed out in this pass
    Engine::Color color{1, 1, 1, 1};
    Engine::Color contentColor{1, 1, 1, 1};
    Engine::Color backgroundColor{1, 1, 1, 1};
    Matrix4x4 matrix = Matrix4x4::Identity();
    bool enabled = true;
    String nextControlName = String("");
    // Counts on across receivers within a pass, so the numbers given to ScrollTo are pass-wide;
    // ResetReceiverState leaves it alone.
    int32_t scrollViews = 0;
    int32_t dragWindowId = -1;  // the window whose function called DragWindow
    // -1 while no window function runs. WindowImpl saves and restores it around the function,
    // which lets windows nest.
    int32_t currentWindowId = -1;
    int64_t passes = 0;
};

State& S() {
    static State state;
    return state;
}

// The initialiser of a local static runs once, so any number of receivers adds a single hook; a
// second hook would run a second pass per frame.
void EnsureHook() {
    static const bool installed = [] {
        // After the cameras: the GUI is laid over the rendered frame.
        Host::AddHook(HostPhase::Render, [] { GUIDriver::RunPass(); });
        return true;
    }();
    (void)installed;
}

void RequirePass() {
    if (!S().inPass) throw InvalidOperationException("GUI functions can only be called from inside OnGUI");
}

// Runs before each receiver and again after the last one, so a colour, a disabled flag or an
// unused control name set by one script does not reach the next.
void ResetReceiverState() {
    State& s = S();
    s.color = s.contentColor = s.backgroundColor = Engine::Color(1, 1, 1, 1);
    s.matrix = Matrix4x4::Identity();
    s.enabled = true;
    s.nextControlName = String("");
    s.currentWindowId = -1;
    s.dragWindowId = -1;
}

// Only Width and Height are copied to the widget; the other option kinds leave no mark on it. When
// an option is given twice, the later one wins.
void ApplyOptions(GUIWidget& w, GUILayoutOptions options) {
    for (const GUILayoutOption& o : options) {
        if (o.Type == GUILayoutOption::Kind::Width) w.Width = o.Value;
        if (o.Type == GUILayoutOption::Kind::Height) w.Height = o.Value;
    }
}

// Records a widget under the innermost open group and returns its index.
int32_t Record(GUIWidget w) {
    RequirePass();
    State& s = S();
    // The current settings are copied into the widget here, so a later change affects only widgets
    // recorded after it.
    w.Color = s.color;
    w.ContentColor = s.contentColor;
    w.BackgroundColor = s.backgroundColor;
    w.Matrix = s.matrix;
    w.Enabled = s.enabled;
    w.Parent = s.open.empty() ? -1 : s.open.back().Index;
    w.ControlName = s.nextControlName;
    // The name serves one widget: whatever is recorded next uses it up, even a label or a space.
    s.nextControlName = String("");
    s.building.push_back(std::move(w));
    // An index stays valid when further widgets are recorded, while a reference may dangle because
    // push_back can move the vector.
    return static_cast<int32_t>(s.building.size()) - 1;
}

// The pending input for this widget, when it is the one the input was meant for. A disabled
// widget counts but takes nothing, as a greyed-out control cannot be used.
PendingInput* Take(const GUIWidget& w, const String& key, const String& altKey = String()) {
    for (PendingInput& p : S().active) {
        if (p.Taken || p.Kind != w.Kind) continue;
        if (!(p.Key == key || (!altKey.IsNull() && p.Key == altKey))) continue;
        // Seen counts matches before comparing. With a single queued input of Occurrence 1, the
        // first matching widget gives 0 != 1 and is skipped, and the second gives 1 == 1 and takes
        // it.
        if (p.Seen++ != p.Occurrence) continue;
        // Seen has already moved past Occurrence, so no later widget gets this input either and
        // RunPass reports it as not taken.
        if (!w.Enabled) return nullptr;
        p.Taken = true;
        return &p;
    }
    return nullptr;
}

// Record has already run when the index arrives here, so a group's own Parent is the group around
// it, not itself.
void Open(GUIWidgetKind kind, int32_t index) { S().open.push_back({kind, index}); }

// Only the innermost group can be closed. After BeginHorizontal and then BeginVertical,
// EndHorizontal throws because Vertical is on top, and the stack stays as it was.
void Close(GUIWidgetKind kind, const char* endName, const char* beginName) {
    RequirePass();
    State& s = S();
    if (s.open.empty() || s.open.back().Kind != kind)
        throw InvalidOperationException(String::Concat(endName, " without a matching ", beginName));
    s.open.pop_back();
}

// The kinds named here are those GUIDriver can queue input for; the name goes into the warning
// about input that was not taken.
const char* KindName(GUIWidgetKind kind) {
    switch (kind) {
        case GUIWidgetKind::Button: return "button";
        case GUIWidgetKind::Toggle: return "toggle";
        case GUIWidgetKind::TextField: return "text field";
        case GUIWidgetKind::Window: return "window";
        case GUIWidgetKind::ScrollView: return "scroll view";
        default: return "widget";
    }
}

bool ButtonImpl(GUIWidget w) {
    // Copied before the move, since w no longer reliably holds its text once Record has been given
    // it.
    const String text = w.Text;
    const int32_t i = Record(std::move(w));
    return Take(S().building[i], text) != nullptr;
}

bool ToggleImpl(GUIWidget w, bool value) {
    const String text = w.Text;
    const int32_t i = Record(std::move(w));
    GUIWidget& rec = S().building[i];
    if (Take(rec, text) != nullptr) value = !value;
    // The record shows the state after the click, the same value the caller gets back.
    rec.Value = value;
    return value;
}

String TextFieldImpl(GUIWidget w, const String& text, int32_t maxLength) {
    w.TextValue = text;
    const int32_t i = Record(std::move(w));
    GUIWidget& rec = S().building[i];
    String result = text.IsNull() ? String("") : text;
    // A control name is tried as the key first, and the current text also matches, so a named
    // field can still be addressed by what it contains.
    if (PendingInput* p = Take(rec, rec.ControlName.Length() > 0 ? rec.ControlName : result, result)) {
        result = p->Text.IsNull() ? String("") : p->Text;
        // Cuts typed text only; a negative maxLength means no limit. With maxLength 3, typing
        // "hello" gives "hel".
        if (maxLength >= 0 && result.Length() > maxLength) result = result.Substring(0, maxLength);
    }
    rec.TextValue = result;
    return result;
}

Vector2 ScrollImpl(GUIWidget w, Vector2 position) {
    State& s = S();
    // Scroll views have no text to match on, so their key is their position in the pass: "0" for
    // the first, "1" for the second.
    const String key = String(std::to_string(s.scrollViews++));
    w.Scroll = position;
    const int32_t i = Record(std::move(w));
    GUIWidget& rec = s.building[i];
    PendingInput* p = nullptr;
    // The loop runs on after a match, so of several positions queued for the same view the last
    // one is used.
    for (PendingInput& q : s.active)
        if (!q.Taken && q.Kind == GUIWidgetKind::ScrollView && q.Key == key) p = &q;
    if (p != nullptr && rec.Enabled) {
        p->Taken = true;
        rec.Scroll = p->Vector;
    }
    // Open touches only the group stack, not building, so rec is still valid for the return below.
    Open(GUIWidgetKind::ScrollView, i);
    return rec.Scroll;
}

// Records the window, runs func at once so that its widgets become children of the window, then
// applies queued drags if func asked for dragging. The caller has to keep the returned rectangle
// and pass it in next time, since no position is remembered between passes.
Rect WindowImpl(GUIWidget w, int32_t id, Rect rect, const GUI::WindowFunction& func) {
    State& s = S();
    w.Kind = GUIWidgetKind::Window;
    w.WindowId = id;
    w.Position = rect;
    const int32_t i = Record(std::move(w));
    // The outer values are kept on the call stack, so a window opened inside another one hands
    // them back when it ends.
    const int32_t outerWindow = s.currentWindowId;
    const int32_t outerDrag = s.dragWindowId;
    const size_t depth = s.open.size();
    // The Window entry also shields the groups outside: an End call in func that has no Begin of
    // its own meets Window on top of the stack and throws.
    Open(GUIWidgetKind::Window, i);
    s.currentWindowId = id;
    s.dragWindowId = -1;
    try {
        // An empty function gives a window without contents; calling it would throw
        // std::bad_function_call.
        if (func) func(id);
    } catch (...) {
        // Restores the stack and window ids before rethrowing, so an OnGUI that catches the
        // exception can go on with its outer groups intact.
        s.open.resize(depth);
        s.currentWindowId = outerWindow;
        s.dragWindowId = outerDrag;
        throw;
    }
    if (s.open.size() != depth + 1) {
        Log::Error(String::Concat("GUI: window ", std::to_string(id), " left a layout group open"));
    }
    // Drops the window's entry together with any groups func left open, so later widgets do not
    // become their children.
    s.open.resize(depth);
    const bool draggable = s.dragWindowId == id;
    s.currentWindowId = outerWindow;
    s.dragWindowId = outerDrag;
    if (draggable) {
        // Adds up the drags queued for this window. A rectangle at X 10 with drags of 5 and 3 in X
        // comes back at X 18.
        for (PendingInput& p : s.active) {
            if (p.Taken || p.Kind != GUIWidgetKind::Window || p.WindowId != id) continue;
            p.Taken = true;
            rect.X(rect.X() + p.Vector.X);
            rect.Y(rect.Y() + p.Vector.Y);
        }
    }
    // Looked up by index again because the widgets func recorded may have moved the vector.
    s.building[i].Position = rect;
    return rect;
}

void Queue(PendingInput input) { S().queued.push_back(std::move(input)); }
}  // namespace

// Constructing the first receiver is what installs the render hook, so no separate setup call is
// needed.
IGUIReceiver::IGUIReceiver() { EnsureHook(); }

// These accessors do not check for a running pass. A value set outside OnGUI has no effect there,
// because the state is reset before each receiver runs.
Color GUI::Color() { return S().color; }
void GUI::Color(Engine::Color value) { S().color = value; }
Color GUI::ContentColor() { return S().contentColor; }
void GUI::ContentColor(Engine::Color value) { S().contentColor = value; }
Color GUI::BackgroundColor() { return S().backgroundColor; }
void GUI::BackgroundColor(Engine::Color value) { S().backgroundColor = value; }
Matrix4x4 GUI::Matrix() { return S().matrix; }
void GUI::Matrix(const Matrix4x4& value) { S().matrix = value; }
bool GUI::Enabled() { return S().enabled; }
void GUI::Enabled(bool value) { S().enabled = value; }
void GUI::SetNextControlName(const String& name) { S().nextControlName = name.IsNull() ? String("") : name; }

void GUI::Label(const Rect& position, const GUIContent& content, const GUIStyle& style) {
    GUIWidget w{.Kind = GUIWidgetKind::Label, .Text = content.Text, .Style = style.Name(), .Position = position};
    Record(std::move(w));
}
void GUI::Box(const Rect& position, const GUIContent& content, const GUIStyle& style) {
    Record(GUIWidget{.Kind = GUIWidgetKind::Box, .Text = content.Text, .Style = style.Name(), .Position = position});
}
bool GUI::Button(const Rect& position, const GUIContent& content, const GUIStyle& style) {
    return ButtonImpl(GUIWidget{.Kind = GUIWidgetKind::Button, .Text = content.Text, .Style = style.Name(), .Position = position});
}
bool GUI::Toggle(const Rect& position, bool value, const GUIContent& content, const GUIStyle& style) {
    return ToggleImpl(GUIWidget{.Kind = GUIWidgetKind::Toggle, .Text = content.Text, .Style = style.Name(), .Position = position},
                      value);
}
String GUI::TextField(const Rect& position, const String& text, int32_t maxLength, const GUIStyle& style) {
    return TextFieldImpl(GUIWidget{.Kind = GUIWidgetKind::TextField, .Style = style.Name(), .Position = position}, text,
                         maxLength);
}
Rect GUI::Window(int32_t id, const Rect& clientRect, const WindowFunction& func, const GUIContent& title) {
    return WindowImpl(GUIWidget{.Text = title.Text, .Style = String("Window")}, id, clientRect, func);
}
// Marks the current window as draggable for WindowImpl, which reads the mark once the window
// function returns. The rectangle is kept in the record but does not decide whether a queued drag
// applies.
void GUI::DragWindow(const Rect& position) {
    RequirePass();
    State& s = S();
    // -1 stands for being outside a window, so a window needs an id of 0 or above for this call to
    // be accepted.
    if (s.currentWindowId < 0) throw InvalidOperationException("DragWindow can only be called inside a window function");
    s.dragWindowId = s.currentWindowId;
    Record(GUIWidget{.Kind = GUIWidgetKind::DragWindow, .Position = position, .WindowId = s.currentWindowId});
}
void GUI::DragWindow() { DragWindow(Rect(0, 0, 10000, 10000)); }
void GUI::BeginGroup(const Rect& position) {
    // Groups share the Area kind with BeginArea, so Close cannot tell the two apart; the style
    // name is what distinguishes them in the record.
    Open(GUIWidgetKind::Area, Record(GUIWidget{.Kind = GUIWidgetKind::Area, .Style = String("Group"), .Position = position}));
}
void GUI::EndGroup() { Close(GUIWidgetKind::Area, "EndGroup", "BeginGroup"); }

void GUILayout::Label(const GUIContent& content, GUILayoutOptions options) { Label(content, GUIStyle("Label"), options); }
void GUILayout::Label(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
    GUIWidget w{.Kind = GUIWidgetKind::Label, .Text = content.Text, .Style = style.Name()};
    ApplyOptions(w, options);
    Record(std::move(w));
}
void GUILayout::Box(const GUIContent& content, GUILayoutOptions options) {
    GUIWidget w{.Kind = GUIWidgetKind::Box, .Text = content.Text, .Style = String("Box")};
    ApplyOptions(w, options);
    Record(std::move(w));
}
bool GUILayout::Button(const GUIContent& content, GUILayoutOptions options) { return Button(content, GUIStyle("Button"), options); }
bool GUILayout::Button(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
    GUIWidget w{.Kind = GUIWidgetKind::Button, .Text = content.Text, .Style = style.Name()};
    ApplyOptions(w, options);
    return ButtonImpl(std::move(w));
}
bool GUILayout::Toggle(bool value, const GUIContent& content, GUILayoutOptions options) {
    GUIWidget w{.Kind = GUIWidgetKind::Toggle, .Text = content.Text, .Style = String("Toggle")};
    ApplyOptions(w, options);
    return ToggleImpl(std::move(w), value);
}
// -1 is the value TextFieldImpl treats as having no length limit.
String GUILayout::TextField(const String& text, GUILayoutOptions options) { return TextField(text, -1, options); }
String GUILayout::TextField(const String& text, int32_t maxLength, GUILayoutOptions options) {
    GUIWidget w{.Kind = GUIWidgetKind::TextField, .Style = String("TextField")};
    ApplyOptions(w, options);
    return TextFieldImpl(std::move(w), text, maxLength);
}
void GUILayout::Space(float pixels) { Record(GUIWidget{.Kind = GUIWidgetKind::Space, .SpaceSize = pixels}); }
void GUILayout::FlexibleSpace() { Record(GUIWidget{.Kind = GUIWidgetKind::FlexibleSpace}); }
void GUILayout::BeginHorizontal(GUILayoutOptions options) { BeginHorizontal(GUIStyle(), options); }
void GUILayout::BeginHorizontal(const GUIStyle& style, GUILayoutOptions options) {
    GUIWidget w{.Kind = GUIWidgetKind::Horizontal, .Style = style.Name()};
    ApplyOptions(w, options);
    Open(GUIWidgetKind::Horizontal, Record(std::move(w)));
}
void GUILayout::EndHorizontal() { Close(GUIWidgetKind::Horizontal, "EndHorizontal", "BeginHorizontal"); }
void GUILayout::BeginVertical(GUILayoutOptions options) { BeginVertical(GUIStyle(), options); }
void GUILayout::BeginVertical(const GUIStyle& style, GUILayoutOptions options) {
    GUIWidget w{.Kind = GUIWidgetKind::Vertical, .Style = style.Name()};
    ApplyOptions(w, options);
    Open(GUIWidgetKind::Vertical, Record(std::move(w)));
}
void GUILayout::EndVertical() { Close(GUIWidgetKind::Vertical, "EndVertical", "BeginVertical"); }
Vector2 GUILayout::BeginScrollView(Vector2 scrollPosition, GUILayoutOptions options) {
    return BeginScrollView(scrollPosition, GUIStyle(), options);
}
Vector2 GUILayout::BeginScrollView(Vector2 scrollPosition, const GUIStyle& style, GUILayoutOptions options) {
    // Checked here as well because ScrollImpl advances the scroll view counter before it reaches
    // the check in Record.
    RequirePass();
    GUIWidget w{.Kind = GUIWidgetKind::ScrollView, .Style = style.Name()};
    ApplyOptions(w, options);
    return ScrollImpl(std::move(w), scrollPosition);
}
void GUILayout::EndScrollView() { Close(GUIWidgetKind::ScrollView, "EndScrollView", "BeginScrollView"); }
void GUILayout::BeginArea(const Rect& screenRect) { BeginArea(screenRect, GUIContent(), GUIStyle()); }
void GUILayout::BeginArea(const Rect& screenRect, const GUIContent& content, const GUIStyle& style) {
    Open(GUIWidgetKind::Area,
         Record(GUIWidget{.Kind = GUIWidgetKind::Area, .Text = content.Text, .Style = style.Name(), .Position = screenRect}));
}
void GUILayout::EndArea() { Close(GUIWidgetKind::Area, "EndArea", "BeginArea"); }
Rect GUILayout::Window(int32_t id, const Rect& screenRect, const GUI::WindowFunction& func, const GUIContent& title,
                       GUILayoutOptions options) {
    GUIWidget w{.Text = title.Text, .Style = String("Window")};
    ApplyOptions(w, options);
    return WindowImpl(std::move(w), id, screenRect, func);
}

void GUIDriver::PressButton(const String& text, int32_t occurrence) {
    Queue({.Kind = GUIWidgetKind::Button, .Key = text, .Occurrence = occurrence});
}
void GUIDriver::ClickToggle(const String& text, int32_t occurrence) {
    Queue({.Kind = GUIWidgetKind::Toggle, .Key = text, .Occurrence = occurrence});
}
void GUIDriver::TypeText(const String& key, const String& text, int32_t occurrence) {
    Queue({.Kind = GUIWidgetKind::TextField, .Key = key, .Occurrence = occurrence, .Text = text});
}
void GUIDriver::DragWindow(int32_t windowId, Vector2 delta) {
    // The key only feeds the warning text; WindowImpl matches on WindowId. The drag is taken only
    // if the window's function calls DragWindow in that pass.
    Queue({.Kind = GUIWidgetKind::Window, .Key = String(std::to_string(windowId)), .Vector = delta, .WindowId = windowId});
}
void GUIDriver::ScrollTo(int32_t scrollViewOccurrence, Vector2 position) {
    // The number goes into Key, not Occurrence, because ScrollImpl compares keys: a value of 2
    // reaches the third scroll view of the pass.
    Queue({.Kind = GUIWidgetKind::ScrollView, .Key = String(std::to_string(scrollViewOccurrence)), .Vector = position});
}

const std::vector<GUIWidget>& GUIDriver::Widgets() { return S().last; }

// The occurrence counts down on matching widgets only, so 1 skips the first match and returns the
// second. The pointer is good until the next pass finishes or Clear is called.
const GUIWidget* GUIDriver::Find(GUIWidgetKind kind, const String& text, int32_t occurrence) {
    for (const GUIWidget& w : S().last)
        if (w.Kind == kind && w.Text == text && occurrence-- == 0) return &w;
    return nullptr;
}

// Finds direct children only, in call order; the pointers last as long as those from Find.
std::vector<const GUIWidget*> GUIDriver::ChildrenOf(int32_t parent) {
    std::vector<const GUIWidget*> out;
    for (const GUIWidget& w : S().last)
        if (w.Parent == parent) out.push_back(&w);
    return out;
}

int64_t GUIDriver::PassCount() { return S().passes; }

void GUIDriver::RunPass() {
    State& s = S();
    // A nested pass would clear the list being built and the input being handed out, so it is
    // refused.
    if (s.inPass) throw InvalidOperationException("A GUI pass is already running");
    s.inPass = true;
    s.building.clear();
    s.active.swap(s.queued);  // input queued from now on waits for the next pass
    s.queued.clear();
    s.scrollViews = 0;
    // A snapshot: receivers added or destroyed by an OnGUI take effect in the next pass.
    for (const Ref<ScriptComponent>& script : Object::FindObjectsOfType<ScriptComponent>()) {
        ScriptComponent* c = script.Get();
        // Tested when the script's turn comes, not when the list was made, so a script disabled by
        // an earlier OnGUI in this pass is skipped.
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        // Casts across from the component to the interface, as a script derives from both
        // separately; scripts without OnGUI give null.
        auto* receiver = dynamic_cast<IGUIReceiver*>(c);
        if (receiver == nullptr) continue;
        ResetReceiverState();
        s.open.clear();
        try {
            // An exception ends this receiver's turn only. It is logged, the widgets recorded so
            // far stay, and the remaining receivers still run.
            receiver->OnGUI();
            if (!s.open.empty()) Log::Error(String::Concat("GUI: ", c->TypeName(), ".OnGUI left a layout group open"));
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
        // Groups left open by an error or a forgotten End call must not become parents of the next
        // receiver's widgets.
        s.open.clear();
    }
    ResetReceiverState();
    // Must come before active is cleared; input still untaken here is reported and not carried
    // over to the next pass.
    for (const PendingInput& p : s.active)
        if (!p.Taken)
            Log::Warning(String::Concat("GUI: no ", KindName(p.Kind), " \"", p.Key, "\" (occurrence ", std::to_string(p.Occurrence),
                                        ") took the input in this pass"));
    s.active.clear();
    // Publishes the finished record. The older one lands in building and is cleared, which ends
    // the life of pointers obtained from Find or ChildrenOf.
    s.last.swap(s.building);
    s.building.clear();
    ++s.passes;
    s.inPass = false;
}

// The pass counter and the installed hook are left alone, so PassCount goes on from its old value
// and the passes continue.
void GUIDriver::Clear() {
    State& s = S();
    s.queued.clear();
    s.active.clear();
    s.last.clear();
    s.building.clear();
    s.open.clear();
    ResetReceiverState();
}
}  // namespace Engine
