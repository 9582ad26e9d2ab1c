#pragma once
// The program's command line: what a run does, parsed from the arguments with clear errors.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VekoApp {

enum class ViewMode {
    Auto,      // the terminal view on a terminal, else autoplay
    Autoplay,  // the pilot plays, progress lines on stdout
    Terminal,  // the top-down map in the terminal, keys and mouse steer
};

struct ProgramOptions {
    ViewMode Mode = ViewMode::Auto;
    double Minutes = 3.0;        // simulated minutes of autoplay
    int64_t Frames = -1;         // when set (>= 0), a frame count instead of minutes
    bool Realtime = false;       // pace frames to the wall clock
    double ProgressEvery = 10.0; // simulated seconds between progress lines
    int32_t Seed = 1;
    std::string DataDir;
    std::string Screenshot;           // written at the end of the run
    double ScreenshotEvery = 0;       // seconds between autoplay screenshots (0: none)
    std::string ScreenshotDir;
    int32_t ScreenWidth = 1080;
    int32_t ScreenHeight = 1920;
    bool Help = false;

    // Frames the run lasts in autoplay: Frames when given, else Minutes at 60 per second.
    int64_t FrameBudget() const;
};

struct ParseResult {
    ProgramOptions Options;
    std::string Error;  // empty when the arguments were understood
    bool Ok() const { return Error.empty(); }
};

// Parses the arguments after the program name.
ParseResult ParseArguments(const std::vector<std::string>& args);
// Usage, options and keys, as --help prints them.
std::string UsageText(const std::string& program);

}  // namespace VekoApp
