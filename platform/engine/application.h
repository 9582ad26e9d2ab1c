#pragma once
// The running application: product facts from the project settings, folders, reachability,
// frame rate, quitting and the log's message event.
#include <cstdint>
#include "platform/lang/event.h"
#include "platform/lang/log.h"
#include "platform/lang/string.h"

namespace Engine {

enum class RuntimePlatform : int32_t {
    LinuxPlayer = 0,
    LinuxEditor = 1,
    WindowsPlayer = 2,
    WindowsEditor = 3,
    OSXPlayer = 4,
    OSXEditor = 5,
    Android = 6,
    IPhonePlayer = 7,
    WebGLPlayer = 8,
    TvOS = 9,  // the Apple TV player
};

enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Application {
public:
    static String ProductName();
    static String CompanyName();
    static String Version();
    static String Identifier();
    // Version of the engine stand-in itself.
    static String EngineVersion();
    static RuntimePlatform Platform() { return RuntimePlatform::LinuxPlayer; }
    static bool IsEditor() { return false; }
    static bool IsMobilePlatform() { return false; }

    // True while the host runs (from Host::Start until the application quits).
    static bool IsPlaying();

    // Writable folder kept between runs, created on first use. In order: the path set here, the
    // VEKO_DATA_DIR environment variable, the project setting, else <XDG data home>/<company>/<product>.
    static String PersistentDataPath();
    // Sets the folder (programs, tests); a null or empty path goes back to the rules above.
    static void PersistentDataPath(const String& path);
    // The folder assets are read from.
    static String DataPath();
    // Folder for disposable files, created on first use: <persistent data>/.cache under
    // VEKO_DATA_DIR or a set path, else <XDG cache home>/<company>/<product>.
    static String TemporaryCachePath();

    static NetworkReachability InternetReachability();
    static void InternetReachability(NetworkReachability value);
    // The host's frame rate; -1 lets the host choose.
    static int32_t TargetFrameRate();
    static void TargetFrameRate(int32_t value);
    static bool RunInBackground();
    static void RunInBackground(bool value);

    // Asks the host to quit (at the end of the frame, or at once outside a frame). Without a
    // running host there is nothing to quit and nothing happens.
    static void Quit(int32_t exitCode = 0);
    // True while the host shuts down.
    static bool IsQuitting();
    // The code the last Quit asked for.
    static int32_t ExitCode();
    // No browser here: the address is logged.
    static void OpenURL(const String& url);

    // The log's message-received event: (message, stack trace, kind) for every entry of Engine::Log,
    // on the thread that wrote it. Add and remove handlers on the main thread.
    static Event<void(const String&, const String&, LogType)>& LogMessageReceived();
};

}  // namespace Engine
