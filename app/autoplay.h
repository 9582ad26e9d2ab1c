#pragma once
// An autoplay run: the session, the pilot flying the scripted pointer, the progress reporter and
// the screenshots, for a number of frames. The program runs it whole (Run); tests drive it frame
// by frame and look at the game in between.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/pilot.h"
#include "app/reporter.h"
#include "app/session.h"

namespace VekoApp {

class Autoplay {
public:
    using Sink = Reporter::Sink;

    // Progress lines go to `lines`.
    Autoplay(const ProgramOptions& options, Sink lines);

    Session& GetSession() { return session_; }
    const Pilot& GetPilot() const { return pilot_; }

    // Starts the session and writes the start line.
    void Start();
    // One frame; false once the run has ended. Asks for the end when the frame budget is spent.
    bool Step();
    // Steps (or, with --realtime, runs at the wall clock) to the end of the budget and quits.
    void Run();
    // Asks for the end now and steps until the session has quit.
    void Finish();

    // Writes a PNG of the last rendered frame; false with a message on the error sink on failure.
    bool Screenshot(const std::string& path);
    // Screenshots written so far by --screenshot-every.
    int32_t PeriodicShots() const { return shots_; }

    // Errors (a screenshot that could not be written) go here; stderr by default.
    void OnError(Sink errors) { errors_ = std::move(errors); }

private:
    void AfterFrame();
    void BeforeQuit();

    ProgramOptions options_;
    Session session_;
    Pilot pilot_;
    Reporter reporter_;
    Sink errors_;
    double nextShot_ = 0;
    int32_t shots_ = 0;
    bool started_ = false;
};

// Session options from the program's.
SessionOptions SessionOptionsOf(const ProgramOptions& options);

}  // namespace VekoApp
