/*
 * Turns a command line into an exit status by parsing it, choosing a view and playing one session
 * in it. The first overload deals with bad arguments and help before any engine work, then hands
 * the parsed options to the second, which picks the view and turns engine exceptions into status
 * 1.
 */
#include "app/program.h"

#include <unistd.h>

#include <cstdio>

#include "app/autoplay.h"
#include "app/session.h"
#include "app/terminal_view.h"
#include "platform/lang/exceptions.h"
#include "platform/render/screen_capture.h"

namespace VekoApp {

int RunProgram(const std::string& program, const std::vector<std::string>& args) {
    const ParseResult parsed = ParseArguments(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), parsed.Error.c_str(), UsageText(program).c_str());
        return 2;
    }
    if (parsed.Options.Help) {
        std::fputs(UsageText(program).c_str(), stdout);
        return 0;
    }
    return RunProgram(parsed.Options);
}

int RunProgram(const ProgramOptions& options) {
    ViewMode mode = options.Mode;
    if (mode == ViewMode::Auto) mode = isatty(STDOUT_FILENO) ? ViewMode::Terminal : ViewMode::Autoplay;
    try {
        Session::InstallSignalHandlers();
        if (mode == ViewMode::Terminal) {
            Session session(SessionOptionsOf(options));
            TerminalOptions view;
            if (!options.ScreenshotDir.empty()) view.ScreenshotDir = options.ScreenshotDir;
            const int code = RunTerminal(session, view);
            // Taken while the session is still in scope, and skipped when the terminal view
            // reports a failure.
            if (code == 0 && !options.Screenshot.empty()) Engine::ScreenCapture::CaptureScreenshot(Engine::String(options.Screenshot));
            return code;
        }
        Autoplay autoplay(options, [](const std::string& line) {
            std::fputs(line.c_str(), stdout);
            std::fputc('\n', stdout);
            // Flushed per line, so a reader on a pipe sees progress while the run goes on.
            std::fflush(stdout);
        });
        autoplay.Run();
        Session::RestoreSignalHandlers();
        return 0;
    } catch (const Engine::Exception& e) {
        // Unwinding has already destroyed whatever was built inside the try block.
        Session::RestoreSignalHandlers();
        std::fprintf(stderr, "Veko: %s: %s\n", e.TypeName(), e.what());
        return 1;
    }
}

}  // namespace VekoApp
