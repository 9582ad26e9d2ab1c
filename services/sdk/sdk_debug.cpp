/*
 * Formats service log lines and decides whether the SDK's own lines are written. The switch is
 * read from the settings when first needed and then remembered until it is set or reset.
 */
#include "services/sdk/sdk_debug.h"

#include <optional>

#include "platform/lang/log.h"
#include "services/sdk/sdk_setting.h"

namespace {
// Unset differs from false: unset means the setting has not been read yet.
std::optional<bool>& Flag() {
    static std::optional<bool> flag;
    return flag;
}
}  // namespace

namespace ServiceLog {
// Tests no switch itself. Callers do so first, which lets SDK and purchase logging be turned off
// separately.
void Write(const char* colour, const Engine::String& title, const Engine::String& msg) {
    Engine::Log::Info(Engine::String("<color=") + colour + ">[" + title + "]</color>\t" + msg);
}
}  // namespace ServiceLog

bool SDKDebug::ShowLog() {
    if (!Flag()) Flag() = SDKSetting::CurrentDebugLog();
    return *Flag();
}

void SDKDebug::ShowLog(bool value) { Flag() = value; }

// The next ShowLog() reads the setting again.
void SDKDebug::Reset() { Flag().reset(); }

void SDKDebug::Log(const Engine::String& title, const Engine::String& msg) {
    if (ShowLog()) ServiceLog::Write("green", title, msg);
}

void SDKDebug::Warning(const Engine::String& title, const Engine::String& msg) {
    if (ShowLog()) ServiceLog::Write("yellow", title, msg);
}

void SDKDebug::Error(const Engine::String& title, const Engine::String& msg) {
    if (ShowLog()) ServiceLog::Write("red", title, msg);
}
