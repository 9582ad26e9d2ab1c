#pragma once
// File shortcuts over AESUtil and DESUtil: files are replaced whole on write. An AES byte file
// holds Base64 text, a DES byte file raw cipher bytes.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/lang/string.h"

namespace Veko::Data::Security {

class AESFileUtil {
public:
    static Engine::String ReadAllText(const Engine::String& path, const Engine::String& key, const Engine::String& iv);
    static void WriteAllText(const Engine::String& path, const Engine::String& text, const Engine::String& key,
                             const Engine::String& iv);
    static std::vector<uint8_t> ReadAllBytes(const Engine::String& path, const Engine::String& key, const Engine::String& iv);
    static void WriteAllBytes(const Engine::String& path, std::span<const uint8_t> bytes, const Engine::String& key,
                              const Engine::String& iv);
};

class DESFileUtil {
public:
    static Engine::String ReadAllText(const Engine::String& path, const Engine::String& key, const Engine::String& iv);
    static void WriteAllText(const Engine::String& path, const Engine::String& text, const Engine::String& key,
                             const Engine::String& iv);
    static std::vector<uint8_t> ReadAllBytes(const Engine::String& path, const Engine::String& key, const Engine::String& iv);
    static void WriteAllBytes(const Engine::String& path, std::span<const uint8_t> bytes, const Engine::String& key,
                              const Engine::String& iv);
};

}  // namespace Veko::Data::Security
