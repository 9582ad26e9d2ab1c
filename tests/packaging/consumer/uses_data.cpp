// Loads a data-layer asset by its registered type: fails unless the data module's registrations
// were linked in.
#include <cstdio>
#include "framework/data/security/key_assets.h"
#include "platform/engine/resources.h"

int main() {
    auto key = Engine::Resources::Load<Veko::Data::Security::AESKey>("AESKey");
    if (!key || key->KeyText.Length() != 16) {
        std::fprintf(stderr, "AESKey asset did not load\n");
        return 1;
    }
    std::printf("data ok\n");
    return 0;
}
