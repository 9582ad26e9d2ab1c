#pragma once
// The runtime's failure kind of the cipher primitives: bad key sizes, incomplete blocks, bad
// padding, unusable RSA keys.
#include "platform/lang/exceptions.h"

namespace Veko::Data::Security {

class CryptographicException : public Engine::SystemException {
public:
    CryptographicException() : SystemException(Engine::String(), "Error occurred during a cryptographic operation.") {}
    explicit CryptographicException(Engine::String message)
        : SystemException(std::move(message), "Error occurred during a cryptographic operation.") {}
    const char* TypeName() const noexcept override { return "CryptographicException"; }
};

}  // namespace Veko::Data::Security
