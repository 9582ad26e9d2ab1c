#pragma once
// MD5 as 32 lowercase hex digits, and a six-character base-32 short form.
#include <cstdint>
#include <span>

#include "platform/lang/string.h"

namespace Veko::Data::Security {

class MD5Util {
public:
    static Engine::String GetMd5(std::span<const uint8_t> bytes);
    // Of the UTF-8 bytes; ArgumentNullException for null.
    static Engine::String GetMd5(const Engine::String& str);
    // Of the whole file; the file system's errors for a missing or unreadable file.
    static Engine::String GetMd5FormFile(const Engine::String& filePath);
    static Engine::String GetShortMd5(const Engine::String& str);
};

}  // namespace Veko::Data::Security
