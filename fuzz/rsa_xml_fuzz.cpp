// Fuzz target of the RSA XML key reader: any key text either gives a usable key or fails with
// CryptographicException; the public-key path (encrypting, checking a signature) and the private
// one (signing) are both driven.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/data/security/cryptographic_exception.h"
#include "framework/data/security/rsa_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Veko::Data::Security;
    if (size == 0) return 0;
    const Engine::String key(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    const std::vector<uint8_t> message{1, 2, 3};
    try {
        if (data[0] & 1) (void)RSAUtil::Sign(std::span<const uint8_t>(message), key);
        else (void)RSAUtil::Encrypt(std::span<const uint8_t>(message), key);
    } catch (const CryptographicException&) {
    }
    (void)RSAUtil::SignCheck(std::span<const uint8_t>(message), Engine::String("AAAA"), key);
    return 0;
}
