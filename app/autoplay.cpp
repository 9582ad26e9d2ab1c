/*
 * Runs a game session for a set number of frames and hangs the pilot, the progress lines and the
 * screenshots on the session's two callbacks. Step and Run only advance the session: the work of
 * each frame happens in AfterFrame, the last report and picture in BeforeQuit. Start registers
 * both callbacks before it starts the session, and Step and Run call it when the caller has not.
 */
#include "app/autoplay.h"

#include <cstdio>
#include <filesystem>

#include "platform/lang/exceptions.h"
#include "platform/render/screen_capture.h"

namespace VekoApp {

SessionOptions SessionOptionsOf(const ProgramOptions& o) {
    SessionOptions s;
    s.Seed = o.Seed;
    s.DataDir = Engine::String(o.DataDir);
    s.ScreenWidth = o.ScreenWidth;
    s.ScreenHeight = o.ScreenHeight;
    return s;
}

Autoplay::Autoplay(const ProgramOptions& options, Sink lines)
    : options_(options),
      session_(SessionOptionsOf(options)),
      pilot_(session_.Pointer()),
      reporter_(std::move(lines), options.ProgressEvery),
      errors_([](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }) {}

void Autoplay::Start() {
    if (!options_.ScreenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.ScreenshotDir, ec);
        nextShot_ = options_.ScreenshotEvery;
    }
    session_.OnFrame([this] { AfterFrame(); });
    session_.OnQuit([this] { BeforeQuit(); });
    session_.Start();
    started_ = true;
    reporter_.Start(0.0);
}

void Autoplay::AfterFrame() {
    const double t = session_.SimulatedTime();
    if (!session_.QuitRequested()) pilot_.Frame(t);
    reporter_.Frame(t);
    // The 1e-9 absorbs rounding in the simulated time. The loop inside moves the due time past t,
    // so a frame that crosses several intervals writes one picture; it ends because ParseArguments
    // admits only intervals above 0.
    if (!options_.ScreenshotDir.empty() && t + 1e-9 >= nextShot_) {
        char name[64];
        std::snprintf(name, sizeof name, "shot-%06lld.png", static_cast<long long>(session_.Frames()));
        if (Screenshot((std::filesystem::path(options_.ScreenshotDir) / name).string())) ++shots_;
        while (nextShot_ <= t + 1e-9) nextShot_ += options_.ScreenshotEvery;
    }
    if (session_.Frames() >= options_.FrameBudget()) session_.RequestQuit();
}

void Autoplay::BeforeQuit() {
    reporter_.End(session_.SimulatedTime());
    if (!options_.Screenshot.empty()) Screenshot(options_.Screenshot);
}

bool Autoplay::Screenshot(const std::string& path) {
    try {
        Engine::ScreenCapture::CaptureScreenshot(Engine::String(path));
        return true;
    } catch (const Engine::Exception& e) {
        if (errors_) errors_(std::string("Veko: screenshot ") + path + ": " + e.what());
        return false;
    }
}

bool Autoplay::Step() {
    if (!started_) Start();
    return session_.Step();
}

void Autoplay::Run() {
    if (!started_) Start();
    // AfterFrame checks the budget only after a frame, so a budget of 0 has to ask for the end
    // here.
    if (options_.FrameBudget() == 0) session_.RequestQuit();
    if (options_.Realtime) {
        session_.Run();
    } else {
        while (session_.Step()) {
        }
    }
}

void Autoplay::Finish() {
    if (started_) session_.Finish();
}

}  // namespace VekoApp
