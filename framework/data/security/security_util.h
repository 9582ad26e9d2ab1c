#pragma once
// Shared random source of the security classes.
#include <cstdint>
#include <functional>

#include "platform/lang/string.h"

namespace Engine {
class Random;
}

namespace Veko::Data::Security {

class USecurityUtil {
public:
    // One clock-seeded generator for the process, for callers that want a cheap shared stream.
    // Not locked: main thread only. Key material never comes from it (see RandHexString).
    static Engine::Random& Rand();

    // `length` lowercase hex digits; the empty text for 0 or less. Drawn from the operating
    // system's secure generator, since these texts become cipher keys.
    static Engine::String RandHexString(int32_t length);
    // Uniform non-negative integer below `bound` (> 0) from the secure generator.
    static uint32_t SecureNext(uint32_t bound);
};

}  // namespace Veko::Data::Security
