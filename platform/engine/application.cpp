/*
 * Answers questions about the running program by combining three sources: project settings, the
 * host, and a process-wide state holding values set at run time. Folder lookups go through
 * ExplicitDataFolder first, fall back to settings or per-user folders, and end in EnsureFolder,
 * which creates the result. Frame rate, playing and quitting are passed on to the host, while log
 * entries are relayed through one event.
 */
#include "platform/engine/application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/engine/host.h"
#include "platform/engine/project_settings.h"
#include "platform/lang/log.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;  // guards the folder override and the listener lists
    String dataPathOverride;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool runInBackgroundSet = false;
    bool runInBackground = false;
    int32_t exitCode = 0;
};

State& S() {
    static State state;
    return state;
}

fs::path EnvPath(const char* name) {
    const char* v = std::getenv(name);
    // An unset variable and an empty one both give an empty path, so callers need a single check.
    return v && *v ? fs::path(v) : fs::path();
}

// <XDG folder>/<company>/<product>, with the XDG fallback under the home folder.
fs::path UserFolder(const char* xdgVariable, const char* homeFallback) {
    fs::path base = EnvPath(xdgVariable);
    // A relative XDG path is ignored, as the XDG base directory specification requires, and the
    // home folder is used instead.
    if (base.empty() || !base.is_absolute()) {
        fs::path home = EnvPath("HOME");
        if (home.empty()) {
            home = fs::temp_directory_path();
            Log::Error(String("Application: HOME is not set; user folders are made under \"" +
                                          home.string() + "\"."));
        }
        base = home / homeFallback;
    }
    const auto& settings = ProjectSettings::Current();
    return base / settings.CompanyName.ToUtf8() / settings.ProductName.ToUtf8();
}

String EnsureFolder(const fs::path& folder) {
    // The error_code overload keeps a failure from throwing: it is logged and the path is returned
    // anyway, so callers can receive a folder that does not exist.
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error(String("Application: cannot create folder \"" + folder.string() + "\": " + ec.message()));
    return String(folder.generic_string());
}

// The persistent folder when it is chosen explicitly (set here or by VEKO_DATA_DIR); else empty.
fs::path ExplicitDataFolder() {
    {
        // The inner block releases the lock before the environment is read; only the override
        // needs guarding.
        auto& s = S();
        std::scoped_lock lock(s.mutex);
        if (!String::IsNullOrEmpty(s.dataPathOverride)) return fs::path(s.dataPathOverride.ToUtf8());
    }
    return EnvPath("VEKO_DATA_DIR");
}

}  // namespace

String Application::ProductName() { return ProjectSettings::Current().ProductName; }
String Application::CompanyName() { return ProjectSettings::Current().CompanyName; }
String Application::Version() { return ProjectSettings::Current().Version; }
String Application::Identifier() { return ProjectSettings::Current().Identifier; }
String Application::EngineVersion() { return "0.1.0"; }

bool Application::IsPlaying() { return Host::IsPlaying(); }

String Application::PersistentDataPath() {
    fs::path folder = ExplicitDataFolder();
    if (folder.empty()) {
        const String& setting = ProjectSettings::Current().PersistentDataPath;
        // The setting is used as the whole path, whereas the fallback adds company and product
        // folders.
        folder = String::IsNullOrEmpty(setting) ? UserFolder("XDG_DATA_HOME", ".local/share") : fs::path(setting.ToUtf8());
    }
    return EnsureFolder(folder);
}

void Application::PersistentDataPath(const String& path) {
    auto& s = S();
    std::scoped_lock lock(s.mutex);
    s.dataPathOverride = path;
}

String Application::DataPath() {
    std::error_code ec;
    // Makes the root absolute against the working directory without throwing; normalising then
    // works on the text alone, turning "/a/./b/../c" into "/a/c".
    fs::path root = fs::absolute(fs::path(ProjectSettings::AssetRoot().ToUtf8()), ec);
    return String(root.lexically_normal().generic_string());
}

String Application::TemporaryCachePath() {
    fs::path data = ExplicitDataFolder();
    // An explicit data folder also moves the cache beneath it. The project's persistent path
    // setting does not, because ExplicitDataFolder never looks at it.
    return EnsureFolder(data.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : data / ".cache");
}

NetworkReachability Application::InternetReachability() { return S().reachability; }
void Application::InternetReachability(NetworkReachability value) { S().reachability = value; }

int32_t Application::TargetFrameRate() { return Host::TargetFrameRate(); }
void Application::TargetFrameRate(int32_t value) { Host::TargetFrameRate(value); }

bool Application::RunInBackground() {
    // The separate flag tells "set to false" apart from "never set"; only the latter reads the
    // project setting.
    return S().runInBackgroundSet ? S().runInBackground : ProjectSettings::Current().RunInBackground;
}
void Application::RunInBackground(bool value) {
    S().runInBackground = value;
    S().runInBackgroundSet = true;
}

void Application::Quit(int32_t exitCode) {
    // Stored before the host is told, so code that runs during the shutdown already reads the new
    // exit code.
    S().exitCode = exitCode;
    Host::Quit();
}

bool Application::IsQuitting() { return Host::IsQuitting(); }
int32_t Application::ExitCode() { return S().exitCode; }

void Application::OpenURL(const String& url) { Log::Info("Application.OpenURL: " + url); }

Event<void(const String&, const String&, LogType)>& Application::LogMessageReceived() {
    // Static storage lets the lambda below use the event without capturing it. Both statics are
    // initialised once, on the first call, so repeated calls do not subscribe again and deliver
    // entries twice.
    static Event<void(const String&, const String&, LogType)> event;
    // One log subscription forwards every entry; the event's snapshot makes changes from a
    // handler apply from the next entry.
    static const int64_t token = Log::Subscribe([](const String& condition, const String& stackTrace, LogType type) {
        event.Invoke(condition, stackTrace, type);
    });
    (void)token;
    return event;
}

}  // namespace Engine
