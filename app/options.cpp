/*
 * Turns the argument list into ProgramOptions and holds the help text. ParseArguments walks the
 * list once and stops at the first error, which it leaves as text in the result. Options apply in
 * order, so the last one wins: --autoplay --terminal gives Terminal. After an error Options can
 * hold earlier settings and even the refused number, so callers must check Ok() before using them.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>

namespace VekoApp {

namespace {

bool ParseInt(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text has to be consumed: "12x" stops at the x and fails. A number too large for 64
    // bits sets ec.
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars also reads "inf" and "nan". A nan would slip through the callers' range tests,
    // since comparisons such as nan < 0 are false, so isfinite turns it away here.
    return ec == std::errc() && ptr == end && !text.empty() && std::isfinite(out);
}

// "WxH" with both sides positive and at most 8192.
bool ParseSize(const std::string& text, int32_t& width, int32_t& height) {
    // Splits at the first x: "1080x1920" gives 1080 and 1920, "1080x" fails on its empty right
    // side, and "10x20x30" fails because "20x30" is not a whole number.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int64_t w = 0, h = 0;
    if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 8192 || h > 8192) return false;
    // Written only after both sides have passed, so a refused size leaves the caller's values as
    // they were.
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return true;
}

}  // namespace

int64_t ProgramOptions::FrameBudget() const {
    // -1 stands for not given, so --frames 0 counts as given and overrides --minutes, whichever
    // comes first.
    if (Frames >= 0) return Frames;
    // Rounded to the nearest frame: 3 minutes give 10800, and 0.001 minutes give 3.6 and so 4.
    return static_cast<int64_t>(std::llround(Minutes * 60.0 * 60.0));
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
    ParseResult result;
    ProgramOptions& o = result.Options;
    std::size_t i = 0;
    // The value after an option; sets an error when there is none.
    auto value = [&](const std::string& option, std::string& out) {
        if (i + 1 >= args.size()) {
            result.Error = option + " needs a value";
            return false;
        }
        // Moves i onto the value, and the loop's own step then goes on to the next option. The
        // value is taken whatever it looks like: "--seed --help" tries to read "--help" as the
        // seed.
        out = args[++i];
        return true;
    };
    // The callers ignore the returned false; filling Error is what ends the loop, through Ok().
    auto bad = [&](const std::string& option, const std::string& text, const char* expected) {
        result.Error = "bad value '" + text + "' for " + option + " (expected " + expected + ")";
        return false;
    };
    for (; i < args.size() && result.Ok(); ++i) {
        const std::string& a = args[i];
        std::string v, w;
        if (a == "--help" || a == "-h") {
            o.Help = true;
        } else if (a == "--autoplay") {
            o.Mode = ViewMode::Autoplay;
        } else if (a == "--terminal") {
            o.Mode = ViewMode::Terminal;
        } else if (a == "--realtime") {
            o.Realtime = true;
        } else if (a == "--minutes") {
            if (!value(a, v)) break;
            if (!ParseNumber(v, o.Minutes) || o.Minutes < 0) bad(a, v, "a number of minutes, 0 or more");
        } else if (a == "--frames") {
            if (!value(a, v)) break;
            if (!ParseInt(v, o.Frames) || o.Frames < 0) bad(a, v, "a frame count, 0 or more");
        } else if (a == "--progress-every") {
            if (!value(a, v)) break;
            if (!ParseNumber(v, o.ProgressEvery) || o.ProgressEvery <= 0) bad(a, v, "seconds above 0");
        } else if (a == "--seed") {
            if (!value(a, v)) break;
            int64_t seed = 0;
            // Read as 64 bits and then checked, so 2147483648 is refused instead of wrapping to a
            // negative seed.
            if (!ParseInt(v, seed) || seed < INT32_MIN || seed > INT32_MAX) bad(a, v, "a 32-bit integer");
            else o.Seed = static_cast<int32_t>(seed);
        } else if (a == "--data-dir") {
            if (!value(a, v)) break;
            if (v.empty()) bad(a, v, "a folder");
            else o.DataDir = v;
        } else if (a == "--screenshot") {
            if (!value(a, v)) break;
            // Autoplay takes an empty name to mean that no picture is wanted, so an empty argument
            // would be ignored without a word.
            if (v.empty()) bad(a, v, "a file name");
            else o.Screenshot = v;
        } else if (a == "--screenshot-every") {
            if (!value(a, v)) break;
            if (!ParseNumber(v, o.ScreenshotEvery) || o.ScreenshotEvery <= 0) {
                bad(a, v, "seconds above 0, then a folder");
                // Leaves before the folder is read; otherwise a missing folder would replace this
                // error with its own.
                break;
            }
            if (!value(a, w)) break;
            if (w.empty()) bad(a, w, "a folder");
            else o.ScreenshotDir = w;
        } else if (a == "--screen") {
            if (!value(a, v)) break;
            if (!ParseSize(v, o.ScreenWidth, o.ScreenHeight)) bad(a, v, "WIDTHxHEIGHT, each 1 to 8192");
        } else {
            result.Error = "unknown option '" + a + "'";
        }
    }
    return result;
}

std::string UsageText(const std::string& program) {
    // The raw literal is printed as it stands, line breaks and columns included. The defaults it
    // names repeat the initialisers in ProgramOptions and have to change with them.
    return "usage: " + program + R"( [options]

Plays the game: a small vehicle collects rubbish, recycles it for coins and buys more land.
On a terminal it shows a top-down map you steer; otherwise the autopilot plays and prints
progress lines.

Options:
  --autoplay               the autopilot plays, progress lines on stdout
                           (the default when stdout is not a terminal)
  --terminal               the terminal view: a map you steer (the default on a terminal)
  --minutes M              autoplay length in simulated minutes (default 3)
  --frames N               autoplay length in frames of 1/60 s, instead of --minutes
  --realtime               pace frames to the wall clock (60 per second)
  --progress-every S       simulated seconds between progress lines (default 10)
  --seed N                 seed of every random generator (default 1)
  --data-dir DIR           folder of the saved game (default: VEKO_DATA_DIR, else the
                           user's data folder)
  --screenshot FILE        write a PNG of the screen at the end of the run
  --screenshot-every S DIR write a PNG into DIR every S simulated seconds of autoplay
  --screen WxH             screen size in pixels (default 1080x1920)
  -h, --help               this text

Keys (terminal view):
  arrows or WASD           drive (a key counts as held until 150 ms after its last repeat)
  mouse                    drag to drive; click a window's button
  1-9                      press the numbered button of the top window
  p                        save a screenshot
  q                        quit (the game is saved)

Progress lines (autoplay):
  t=63.20 carried=7 coins=300 unlocked=1 phase=Gaming
  unlock land=1 cost=200 t=95.02

Exit status: 0 after a run or --help, 1 on an error while playing, 2 for a bad command line.
)";
}

}  // namespace VekoApp
