#include "app/program.h"

#include <unistd.h>

#include <cstdio>

#include "app/autoplay.h"
#include "app/session.h"
#include "platform/lang/exceptions.h"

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
            std::fputs("Veko: the terminal view is not built yet; run with --autoplay\n", stderr);
            return 1;
        }
        Autoplay autoplay(options, [](const std::string& line) {
            std::fputs(line.c_str(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        });
        autoplay.Run();
        return 0;
    } catch (const Engine::Exception& e) {
        std::fprintf(stderr, "Veko: %s: %s\n", e.TypeName(), e.what());
        return 1;
    }
}

}  // namespace VekoApp
