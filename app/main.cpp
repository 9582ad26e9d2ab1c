// The game program. It grows with the engine: for now it checks the language layer it stands on
// and says what it did.
#include <cstdio>

#include "platform/platform.h"

int main() {
    const Engine::String greeting("Veko: language layer ready");
    std::printf("%s (%d UTF-16 units)\n", greeting.ToUtf8().c_str(), greeting.Length());
    std::printf("Veko: no engine host yet; nothing else to run.\n");
    return 0;
}
