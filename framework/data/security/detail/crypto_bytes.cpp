/*
 * Converts text to and from the bytes the ciphers work on, and turns OpenSSL failures into
 * CryptographicException.
 */
#include "framework/data/security/detail/crypto_bytes.h"

#include <openssl/err.h>

#include <string>

#include "framework/data/security/cryptographic_exception.h"
#include "platform/lang/encoding.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Security::Detail {

std::vector<uint8_t> Utf8Bytes(const Engine::String& text, const char* paramName) {
    if (text.IsNull()) throw Engine::ArgumentNullException(paramName);
    const std::string utf8 = text.ToUtf8();
    return {utf8.begin(), utf8.end()};
}

std::vector<uint8_t> AsciiBytes(const Engine::String& text, const char* paramName) {
    if (text.IsNull()) throw Engine::ArgumentNullException(paramName);
    std::vector<uint8_t> out;
    out.reserve(text.View().size());
    // One byte per UTF-16 unit keeps the byte count equal to the text length; a surrogate pair
    // gives two '?'.
    for (char16_t c : text.View()) out.push_back(c < 0x80 ? static_cast<uint8_t>(c) : uint8_t('?'));
    return out;
}

Engine::String Utf8Text(std::span<const uint8_t> bytes) {
    return Engine::Encoding::Default()->GetString(bytes);
}

void ThrowOpenSsl(const char* what) {
    std::string message = what;
    // Takes the earliest error queued on this thread; with an empty queue the message is `what`
    // alone.
    if (const unsigned long code = ERR_get_error()) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        message += " (";
        message += buffer;
        message += ")";
    }
    // Drops the remaining entries so that a later failure does not report them as its own.
    ERR_clear_error();
    throw CryptographicException(Engine::String(message));
}

}  // namespace Veko::Data::Security::Detail
