/*
 * Holds the one analytics back-end and supplies the values its events share. Each accessor runs
 * StartUp first, which does its work once until Reset. The user id is cached in memory, while the
 * first-launch values sit in the preferences store and so outlast a Reset.
 */
#include "services/analysis/analysis_manager.h"

#include "platform/engine/application.h"
#include "platform/engine/preferences.h"
#include "platform/engine/system_info.h"
#include "platform/lang/date_time.h"
#include "services/analysis/analysis_debug.h"

namespace {
bool started = false;
bool enabled = false;
std::shared_ptr<AnalysisBase> instance;
Engine::String userId;

// UTC+8 is a fixed shift.
Engine::DateTime ChinaNow() { return Engine::DateTime::UtcNow().AddHours(8); }

// The stored text, or `make()` stored and returned when there is none.
template <typename F>
Engine::String StoredOnce(const char* key, F make) {
    Engine::String stored = Engine::Preferences::GetString(key, "");
    // An empty stored text counts as absent, so a value that was empty when made is made again at
    // the next read.
    if (!Engine::String::IsNullOrEmpty(stored)) return stored;
    Engine::String value = make();
    Engine::Preferences::SetString(key, value);
    return value;
}
}  // namespace

void AnalysisManager::StartUp() {
    if (started) return;
    // Set before the back-end's Init runs, so an Init that calls back into this class returns here
    // at once instead of starting up again.
    started = true;
    enabled = true;
    AnalysisDebug::Log("Analysis Init.");
    if (!instance) {
        AnalysisDebug::Log("Analysis not use.");
        instance = std::make_shared<AnalysisBase>();
    }
    instance->Init();
}

std::shared_ptr<AnalysisBase> AnalysisManager::Instance() {
    StartUp();
    return instance;
}

void AnalysisManager::Instance(std::shared_ptr<AnalysisBase> value) {
    StartUp();
    instance = std::move(value);
}

bool AnalysisManager::EnableAnalysis() {
    StartUp();
    return enabled;
}

void AnalysisManager::EnableAnalysis(bool value) {
    // Must come before the assignment: the first start-up sets enabled to true and would overwrite
    // a false stored earlier.
    StartUp();
    enabled = value;
}

Engine::String AnalysisManager::UserID() {
    StartUp();
    // An empty identifier is not treated as cached, so the device is asked again on the next call.
    if (Engine::String::IsNullOrEmpty(userId)) userId = Engine::SystemInfo::DeviceUniqueIdentifier();
    return userId;
}

Engine::String AnalysisManager::RegisterTime() {
    StartUp();
    // The date is that of UTC+8: a first read at 17:30 UTC falls at 01:30 and stores the next
    // day's date.
    return StoredOnce("FirstLaunchTime", [] { return ChinaNow().ToString("yyyyMMdd"); });
}

Engine::String AnalysisManager::EventTime() {
    StartUp();
    return ChinaNow().ToString("yyyyMMdd-HHmmss");
}

Engine::String AnalysisManager::RegisterVersion() {
    StartUp();
    return StoredOnce("FirstLaunchVersion", [] { return Engine::Application::Version(); });
}

Engine::String AnalysisManager::AnalysisUserID() {
    StartUp();
    return UserID() + "_" + RegisterTime() + "+" + Engine::DateTime::UtcNow().ToString("yyyyMMdd-HHmmss");
}

void AnalysisManager::Reset() {
    started = false;
    enabled = false;
    instance.reset();
    userId = Engine::String();
}
