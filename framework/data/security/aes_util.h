#pragma once
// AES in CBC mode with zero padding; cipher text travels as Base64. Key and IV texts are taken
// as UTF-8 bytes (16, 24 or 32 bytes of key; 16 of IV). Decryption drops every trailing zero
// byte, so plain data that itself ends in zeros loses them.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/lang/string.h"

namespace Veko::Data::Security {

class AESUtil {
public:
    // UTF-8 bytes of the Base64 text of the cipher bytes.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data, const Engine::String& key, const Engine::String& iv);
    static Engine::String Encrypt(const Engine::String& data, const Engine::String& key, const Engine::String& iv);
    static std::vector<uint8_t> DecryptInternal(const Engine::String& data, const Engine::String& key, const Engine::String& iv);
    static Engine::String Decrypt(const Engine::String& data, const Engine::String& key, const Engine::String& iv);
    // `data` is Base64 text as UTF-8 bytes.
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> data, const Engine::String& key, const Engine::String& iv);

    // The same with AESKey::DefaultKey() and DefaultIV().
    static Engine::String Encrypt(const Engine::String& str);
    static Engine::String Decrypt(const Engine::String& str);
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes);

    // The raw primitive: zero-padded CBC over bytes, no Base64.
    static std::vector<uint8_t> EncryptBytes(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                             std::span<const uint8_t> iv);
    static std::vector<uint8_t> DecryptBytes(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                             std::span<const uint8_t> iv);
};

}  // namespace Veko::Data::Security
