#pragma once
// Single DES in CBC mode with PKCS#7 padding. Key and IV texts are taken as ASCII bytes (8 each).
// The text forms carry Base64, the byte forms raw cipher bytes. Weak and semi-weak keys are refused.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/lang/string.h"

namespace Veko::Data::Security {

class DESUtil {
public:
    static Engine::String Encrypt(const Engine::String& text, const Engine::String& key, const Engine::String& iv);
    static Engine::String Decrypt(const Engine::String& text, const Engine::String& key, const Engine::String& iv);
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes, const Engine::String& key, const Engine::String& iv);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes, const Engine::String& key, const Engine::String& iv);

    // The same with DESKey::DefaultKey() and DefaultIV().
    static Engine::String Encrypt(const Engine::String& str);
    static Engine::String Decrypt(const Engine::String& str);
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes);
};

}  // namespace Veko::Data::Security
