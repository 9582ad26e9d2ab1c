#pragma once
// One run of the game program: the engine started on the start scene with the framework's
// start-up calls, stepped one fixed 60 Hz frame at a time (or paced to the wall clock), and ended
// through the host's quit so the destroy-time save and the preferences flush run.
//
// Quitting is asked for (RequestQuit, or a signal through RequestQuitFromSignal) and carried out
// after a frame: coins still flying to the counter land first, since a coin's value is added on
// arrival.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/pointer_driver.h"
#include "platform/engine/input_source.h"
#include "platform/lang/string.h"

namespace VekoApp {

struct SessionOptions {
    Engine::String StartScene = "Scenes/Main";
    int32_t Seed = 1;
    // The persistent-data folder; empty keeps the engine's (VEKO_DATA_DIR or its default).
    Engine::String DataDir;
    int32_t ScreenWidth = 1080;
    int32_t ScreenHeight = 1920;
    // Longest wait, in simulated seconds, for coins in flight to land before quitting.
    float QuitGrace = 5.0f;
};

class Session {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    explicit Session(SessionOptions options = {});
    // Quits a running session (the same path as RequestQuit, without the grace for coins).
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const SessionOptions& Options() const { return options_; }

    // Seeds every shared generator, sets the data folder, the screen and the scripted input,
    // makes the framework's start-up objects, starts the host on the start scene and runs the
    // game's service start-up once the scene is loaded.
    void Start();
    // One frame of FrameTime through Host::Step. False once the session has ended (nothing runs).
    bool Step();
    // Runs frames at 60 per second of wall clock (Host::Run) until the session ends.
    void Run();

    // Asks for the end of the run; the next post-frame check lets coins land, then quits.
    void RequestQuit();
    // Async-signal-safe: only sets a flag that the post-frame check reads.
    static void RequestQuitFromSignal();
    // Installs SIGINT and SIGTERM handlers that call RequestQuitFromSignal.
    static void InstallSignalHandlers();
    // Back to the default actions, once no session is left to quit: a signal ends the process.
    static void RestoreSignalHandlers();
    bool QuitRequested() const;
    // RequestQuit, then steps until the session has quit.
    void Finish();
    // Started and not yet quit.
    bool Running() const { return started_ && !ended_; }
    bool Ended() const { return ended_; }

    // Frames stepped and simulated seconds since Start.
    int64_t Frames() const { return frames_; }
    double SimulatedTime() const { return static_cast<double>(frames_) / 60.0; }

    PointerDriver& Pointer() { return *pointer_; }
    const std::shared_ptr<Engine::ScriptedInputSource>& Input() const { return input_; }

    // Called after every frame, before the quit check (the pilot plans here, the reporter writes).
    void OnFrame(std::function<void()> callback) { frameCallbacks_.push_back(std::move(callback)); }
    // Called once just before the host quits, while the scene is still alive.
    void OnQuit(std::function<void()> callback) { quitCallbacks_.push_back(std::move(callback)); }

    // Seeds the engine's global generator, the runtime's shared generator and the extension
    // classes' generators, all from one seed.
    static void SeedGenerators(int32_t seed);

private:
    void AfterFrame();
    void QuitNow();
    bool CoinsInFlight() const;

    SessionOptions options_;
    std::shared_ptr<Engine::ScriptedInputSource> input_;
    std::unique_ptr<PointerDriver> pointer_;
    std::vector<std::function<void()>> frameCallbacks_;
    std::vector<std::function<void()>> quitCallbacks_;
    std::vector<int32_t> hooks_;
    bool started_ = false;
    bool ended_ = false;
    bool quitRequested_ = false;
    bool inRun_ = false;
    double quitAskedAt_ = -1;
    int64_t frames_ = 0;
};

}  // namespace VekoApp
