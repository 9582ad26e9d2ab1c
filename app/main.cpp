// The game program: `veko_game --help` lists its options.
#include <string>
#include <vector>

#include "app/program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return VekoApp::RunProgram(argc > 0 ? argv[0] : "veko_game", args);
}
