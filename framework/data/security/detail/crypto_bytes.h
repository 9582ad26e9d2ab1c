#pragma once
// Text <-> byte helpers shared by the cipher classes; null text is an ArgumentNullException.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/lang/string.h"

namespace Veko::Data::Security::Detail {

std::vector<uint8_t> Utf8Bytes(const Engine::String& text, const char* paramName);
// Code units above 0x7F become '?', as the runtime's ASCII encoding does.
std::vector<uint8_t> AsciiBytes(const Engine::String& text, const char* paramName);
Engine::String Utf8Text(std::span<const uint8_t> bytes);
// Throws CryptographicException with OpenSSL's last error appended to `what`.
[[noreturn]] void ThrowOpenSsl(const char* what);

}  // namespace Veko::Data::Security::Detail
