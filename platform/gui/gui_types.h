#pragma once
// Values of the immediate-mode GUI: content, styles, layout options and the record of one widget.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/lang/string.h"
#include "platform/math/color.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace Engine {

struct GUIContent {
    GUIContent() = default;
    GUIContent(String text) : Text(std::move(text)) {}  // NOLINT: text converts, as in the runtime
    GUIContent(const char* text) : Text(text) {}        // NOLINT
    GUIContent(String text, String tooltip) : Text(std::move(text)), Tooltip(std::move(tooltip)) {}
    String Text = String("");
    String Tooltip = String("");
};

// A style is known by its name here ("Box", "Button" ...); nothing is drawn with it. A text
// converts to the style of that name.
class GUIStyle {
public:
    GUIStyle() = default;
    GUIStyle(String name) : name_(std::move(name)) {}  // NOLINT
    GUIStyle(const char* name) : name_(name) {}        // NOLINT
    String Name() const { return name_; }
    void Name(String value) { name_ = std::move(value); }
    int32_t FontSize() const noexcept { return fontSize_; }
    void FontSize(int32_t value) noexcept { fontSize_ = value; }
    bool WordWrap() const noexcept { return wordWrap_; }
    void WordWrap(bool value) noexcept { wordWrap_ = value; }

private:
    String name_ = String("");
    int32_t fontSize_ = 0;
    bool wordWrap_ = false;
};

struct GUILayoutOption {
    enum class Kind { Width, Height, MinWidth, MaxWidth, MinHeight, MaxHeight, ExpandWidth, ExpandHeight };
    Kind Type;
    float Value;
};

enum class GUIWidgetKind {
    Window,
    Label,
    Button,
    Toggle,
    TextField,
    Box,
    Space,
    FlexibleSpace,
    Horizontal,  // a group; its children name it as Parent
    Vertical,
    ScrollView,
    Area,
    DragWindow,
};

// What one GUI call laid out in a pass. Position is set for the calls that take a rectangle;
// layout calls keep their options (Width / Height -1 when not given) instead.
struct GUIWidget {
    GUIWidgetKind Kind = GUIWidgetKind::Label;
    String Text = String("");
    String Style = String("");
    String ControlName = String("");
    std::optional<Engine::Rect> Position = std::nullopt;
    float Width = -1.0f;
    float Height = -1.0f;
    bool Value = false;                // toggles: the value returned
    String TextValue = String("");     // text fields: the text returned
    Vector2 Scroll = Vector2();        // scroll views: the position returned
    int32_t WindowId = -1;             // windows
    float SpaceSize = 0.0f;            // spaces
    Engine::Color Color{1, 1, 1, 1};   // GUI colours at the call
    Engine::Color ContentColor{1, 1, 1, 1};
    Engine::Color BackgroundColor{1, 1, 1, 1};
    Matrix4x4 Matrix = Matrix4x4::Identity();
    bool Enabled = true;
    int32_t Parent = -1;  // index of the enclosing group or window in the pass, -1 at the top
};
}  // namespace Engine
