#pragma once
// One message as the debug console lists it.
#include "platform/lang/string.h"

namespace Veko::DebugTool {

struct LogData {
    Engine::String time = Engine::String("");        // local "HH:mm:ss"
    Engine::String type = Engine::String("");        // "Info", "Warning", "Error" or "Fatal"
    Engine::String message = Engine::String("");
    Engine::String stackTrace = Engine::String("");
};

}  // namespace Veko::DebugTool
