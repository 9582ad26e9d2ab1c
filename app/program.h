#pragma once
// The program behind main: parses the command line and runs the chosen view. Exit status 0
// after a run or --help, 1 on an error while playing, 2 for a bad command line.
#include <string>
#include <vector>

#include "app/options.h"

namespace VekoApp {

int RunProgram(const std::string& program, const std::vector<std::string>& args);
// The parsed options' run.
int RunProgram(const ProgramOptions& options);

}  // namespace VekoApp
