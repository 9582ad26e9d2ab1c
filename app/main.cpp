// The game program: plays the start scene for a number of fixed frames.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/session.h"
#include "platform/lang/exceptions.h"

int main(int argc, char** argv) {
    int frames = 300;
    VekoApp::SessionOptions options;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
            options.Seed = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--seed S]\n", argv[0]);
            return 2;
        }
    }
    try {
        VekoApp::Session session(options);
        VekoApp::Session::InstallSignalHandlers();
        session.Start();
        for (int i = 0; i < frames && session.Step(); ++i) {
        }
        session.RequestQuit();
        while (session.Step()) {
        }
        return 0;
    } catch (const Engine::Exception& e) {
        std::fprintf(stderr, "Veko: %s: %s\n", e.TypeName(), e.what());
        return 1;
    }
}
