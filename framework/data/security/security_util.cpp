/*
 * Supplies random values from two separate sources: a clock-seeded Engine::Random, and OpenSSL's
 * RAND_bytes, whose failure raises an exception instead of yielding a value.
 */
#include "framework/data/security/security_util.h"

#include <openssl/rand.h>

#include <string>

#include "framework/data/security/detail/crypto_bytes.h"
#include "platform/lang/date_time.h"
#include "platform/lang/random.h"

namespace Veko::Data::Security {

Engine::Random& USecurityUtil::Rand() {
    static Engine::Random rand = [] {
        const Engine::DateTime now = Engine::DateTime::Now();
        // The XOR folds the upper 32 bits of the tick count into the lower ones, so the 32-bit
        // seed depends on both halves.
        const int64_t ticks = now.Ticks();
        return Engine::Random(static_cast<int32_t>(ticks ^ (ticks >> 32)));
    }();
    return rand;
}

uint32_t USecurityUtil::SecureNext(uint32_t bound) {
    // Rejection sampling keeps the draw uniform.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    for (;;) {
        uint32_t word = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&word), sizeof word) != 1)
            Detail::ThrowOpenSsl("The secure random generator failed.");
        // For a bound of 10 the limit is 4294967290, a multiple of 10. The six words from there up
        // are drawn again, otherwise remainders 0 to 5 would come up slightly more often.
        if (word < limit) return word % bound;
    }
}

Engine::String USecurityUtil::RandHexString(int32_t length) {
    if (length <= 0) return Engine::String::Empty();
    static constexpr char digits[] = "0123456789abcdef";
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    if (RAND_bytes(bytes.data(), length) != 1) Detail::ThrowOpenSsl("The secure random generator failed.");
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) out.push_back(digits[b & 0x0F]);  // one independent uniform nibble each
    return Engine::String(out);
}

}  // namespace Veko::Data::Security
