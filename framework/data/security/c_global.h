#pragma once
// Run keys of the values scrambled in memory, drawn once per process (thread-safe) from the
// secure generator. Scrambled storage means nothing outside the run that wrote it.
#include <cstdint>

#include "platform/lang/string.h"

namespace Veko::Data::Security {

class cGlobal {
public:
    // Six decimal digits (100000..999999).
    static int32_t Key() noexcept { return Keys().Key; }
    // The first 16 characters of a new GUID's text: AES-128 key and IV of cString.
    static const Engine::String& KeyStr() noexcept { return Keys().KeyStr; }

private:
    struct RunKeys {
        int32_t Key;
        Engine::String KeyStr;
    };
    static const RunKeys& Keys() noexcept;
};

}  // namespace Veko::Data::Security
