#pragma once
// The immediate-mode GUI, headless. Once per frame, in the render phase after the cameras, the
// engine calls OnGUI on every enabled script (of an active object) that implements IGUIReceiver,
// in hierarchy order. Each GUI call records what it laid out (GUIWidget); the last finished pass
// is kept for inspection, and GUIDriver queues input (a press, a click, typing, a drag) that the
// next pass hands to the matching widget: nothing is drawn, so this is how a user is simulated.
//
// GUI calls outside OnGUI throw InvalidOperationException, as do group ends without their begin.
// The GUI colours, matrix and enabled flag are reset before each receiver's OnGUI.
#include <functional>
#include <initializer_list>

#include "platform/gui/gui_types.h"

namespace Engine {

// Scripts that draw immediate-mode GUI derive from this as well.
class IGUIReceiver {
public:
    IGUIReceiver();
    virtual ~IGUIReceiver() = default;
    virtual void OnGUI() = 0;
};

using GUILayoutOptions = std::initializer_list<GUILayoutOption>;

class GUI {
public:
    GUI() = delete;
    using WindowFunction = std::function<void(int32_t windowId)>;

    static Engine::Color Color();
    static void Color(Engine::Color value);
    static Engine::Color ContentColor();
    static void ContentColor(Engine::Color value);
    static Engine::Color BackgroundColor();
    static void BackgroundColor(Engine::Color value);
    static Matrix4x4 Matrix();
    static void Matrix(const Matrix4x4& value);
    static bool Enabled();
    static void Enabled(bool value);
    // Names the next control (text fields are typed into by this name).
    static void SetNextControlName(const String& name);

    static void Label(const Engine::Rect& position, const GUIContent& content, const GUIStyle& style = GUIStyle());
    static void Box(const Engine::Rect& position, const GUIContent& content, const GUIStyle& style = GUIStyle("Box"));
    static bool Button(const Engine::Rect& position, const GUIContent& content, const GUIStyle& style = GUIStyle("Button"));
    static bool Toggle(const Engine::Rect& position, bool value, const GUIContent& content,
                       const GUIStyle& style = GUIStyle("Toggle"));
    static String TextField(const Engine::Rect& position, const String& text, int32_t maxLength = -1,
                            const GUIStyle& style = GUIStyle("TextField"));
    // Runs func inside the window and returns the window's rectangle, moved by a drag when func
    // called DragWindow.
    static Engine::Rect Window(int32_t id, const Engine::Rect& clientRect, const WindowFunction& func, const GUIContent& title);
    // Inside a window function: the part of the window (window coordinates) that drags it.
    static void DragWindow(const Engine::Rect& position);
    static void DragWindow();
    static void BeginGroup(const Engine::Rect& position);
    static void EndGroup();
};

class GUILayout {
public:
    GUILayout() = delete;

    static GUILayoutOption Width(float value) { return {GUILayoutOption::Kind::Width, value}; }
    static GUILayoutOption Height(float value) { return {GUILayoutOption::Kind::Height, value}; }
    static GUILayoutOption MinWidth(float value) { return {GUILayoutOption::Kind::MinWidth, value}; }
    static GUILayoutOption MaxWidth(float value) { return {GUILayoutOption::Kind::MaxWidth, value}; }
    static GUILayoutOption MinHeight(float value) { return {GUILayoutOption::Kind::MinHeight, value}; }
    static GUILayoutOption MaxHeight(float value) { return {GUILayoutOption::Kind::MaxHeight, value}; }
    static GUILayoutOption ExpandWidth(bool value) { return {GUILayoutOption::Kind::ExpandWidth, value ? 1.0f : 0.0f}; }
    static GUILayoutOption ExpandHeight(bool value) { return {GUILayoutOption::Kind::ExpandHeight, value ? 1.0f : 0.0f}; }

    static void Label(const GUIContent& content, GUILayoutOptions options = {});
    static void Label(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
    static void Box(const GUIContent& content, GUILayoutOptions options = {});
    static bool Button(const GUIContent& content, GUILayoutOptions options = {});
    static bool Button(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
    static bool Toggle(bool value, const GUIContent& content, GUILayoutOptions options = {});
    static String TextField(const String& text, GUILayoutOptions options = {});
    static String TextField(const String& text, int32_t maxLength, GUILayoutOptions options = {});
    static void Space(float pixels);
    static void FlexibleSpace();
    static void BeginHorizontal(GUILayoutOptions options = {});
    static void BeginHorizontal(const GUIStyle& style, GUILayoutOptions options = {});
    static void EndHorizontal();
    static void BeginVertical(GUILayoutOptions options = {});
    static void BeginVertical(const GUIStyle& style, GUILayoutOptions options = {});
    static void EndVertical();
    static Vector2 BeginScrollView(Vector2 scrollPosition, GUILayoutOptions options = {});
    static Vector2 BeginScrollView(Vector2 scrollPosition, const GUIStyle& style, GUILayoutOptions options = {});
    static void EndScrollView();
    static void BeginArea(const Engine::Rect& screenRect);
    static void BeginArea(const Engine::Rect& screenRect, const GUIContent& content, const GUIStyle& style = GUIStyle());
    static void EndArea();
    static Engine::Rect Window(int32_t id, const Engine::Rect& screenRect, const GUI::WindowFunction& func,
                               const GUIContent& title, GUILayoutOptions options = {});
};

// Scripted input and the record of the last pass. Input waits for the next pass; there the first
// widget of that kind and text (the occurrence-th one, counting from 0 in pass order) takes it.
// Input that no widget took is reported as a warning in the log and dropped.
class GUIDriver {
public:
    GUIDriver() = delete;

    static void PressButton(const String& text, int32_t occurrence = 0);
    // Flips the toggle.
    static void ClickToggle(const String& text, int32_t occurrence = 0);
    // key: the field's control name, or else its current text.
    static void TypeText(const String& key, const String& text, int32_t occurrence = 0);
    static void DragWindow(int32_t windowId, Vector2 delta);
    static void ScrollTo(int32_t scrollViewOccurrence, Vector2 position);

    // Widgets of the last finished pass in call order.
    static const std::vector<GUIWidget>& Widgets();
    // The occurrence-th widget of that kind and text in the last pass, or null.
    static const GUIWidget* Find(GUIWidgetKind kind, const String& text, int32_t occurrence = 0);
    // Widgets whose Parent is that index (-1: the top level).
    static std::vector<const GUIWidget*> ChildrenOf(int32_t parent);
    // Number of passes run (frames with the GUI hook).
    static int64_t PassCount();

    // Runs one GUI pass now over the receivers (the render phase does this each frame).
    static void RunPass();
    // Drops queued input and the last record.
    static void Clear();
};
}  // namespace Engine
