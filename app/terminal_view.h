#pragma once
// The terminal front of a session (ncurses): the map, the status line and the top window drawn
// every frame; arrow keys or WASD and mouse drags steer the vehicle through the session's
// pointer, a number key or a click on a button's line presses it, `p` saves a screenshot, `q`
// quits. Frames run at 60 Hz of wall clock (Session::Run).
//
// Every way out restores the terminal: a normal quit, SIGINT, SIGTERM and SIGHUP (they quit
// through the session), a fatal signal (the modes are put back before the signal takes its
// course) and an exception (rethrown once the terminal is back). The engine log is held back
// while the screen is up, its last warning or error shown on the message line, and what it
// held is written to stderr afterwards.
#include <string>

#include "app/terminal_model.h"

namespace VekoApp {

class Session;

struct TerminalOptions {
    // Where `p` writes "veko-<frame>.png".
    std::string ScreenshotDir = ".";
    MapScale Scale;
};

// Starts the session when it has not started, runs it to its end in the terminal and returns
// the program's exit code: 0, or 1 when the terminal cannot be set up (the reason on stderr).
int RunTerminal(Session& session, const TerminalOptions& options = {});

}  // namespace VekoApp
