// The debug console by name, for scene files.
#include "framework/runtime/debug/debugger.h"
#include "platform/engine/component_registry.h"

RTTR_REGISTRATION {
    using namespace Veko::DebugTool;
    Engine::RegisterComponent<Debugger>("Veko.DebugTool.Debugger").property("AllowDebugging", &Debugger::AllowDebugging);
}
