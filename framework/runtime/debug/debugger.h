#pragma once
// The on-screen debug console: a draggable "DEBUGGER" window with the frame rate and, expanded,
// pages for the log, memory, system, screen, quality and application. Main thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/runtime/debug/debug_type.h"
#include "framework/runtime/debug/log_data.h"
#include "platform/engine/script_component.h"
#include "platform/gui/gui.h"
#include "platform/lang/log.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"

namespace Veko::DebugTool {

class Debugger : public Engine::ScriptComponent, public Engine::IGUIReceiver {
public:
    bool AllowDebugging = true;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnGUI() override;

    void LogHandler(const Engine::String& condition, const Engine::String& stackTrace, Engine::LogType type);
    void FitScreen();
    void ShrinkGUIWindow(int32_t windowId);
    void ExpansionGUIWindow(int32_t windowId);

private:
    void FpsButton(float width, bool expand);
    void ConsolePage();
    void MemoryPage();
    void SystemPage();
    void ScreenPage();
    void QualityPage();
    void EnvironmentPage();
    void ClearLog();

    DebugType _debugType = DebugType::Console;
    std::vector<LogData> _logInformations;
    int32_t _currentLogIndex = -1;
    int32_t _infoLogCount = 0;
    int32_t _warningLogCount = 0;
    int32_t _errorLogCount = 0;
    int32_t _fatalLogCount = 0;
    bool _showInfoLog = true;
    bool _showWarningLog = true;
    bool _showErrorLog = true;
    bool _showFatalLog = true;
    Engine::Vector2 _scrollLogView;
    Engine::Vector2 _scrollCurrentLogView;
    Engine::Vector2 _scrollSystemView;
    bool _expansion = false;
    Engine::Rect _windowRect{0, 0, 100, 60};
    int32_t _fps = 0;
    Engine::Color _fpsColor = Engine::Color::White();
    int32_t _frameNumber = 0;
    float _lastShowFPSTime = 0.0f;

    // A size asked for inside the window function; the window call returns the rectangle it was
    // given, so the new size is applied after it.
    std::optional<Engine::Vector2> _pendingSize;
    bool _subscribed = false;
};

}  // namespace Veko::DebugTool
