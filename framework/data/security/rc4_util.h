#pragma once
// The program's own RC4 variant over UTF-16 text: the stream index starts at 0 and j carries on
// from the key schedule; only the low byte of each code unit changes. It is its own inverse.
// Each call builds its result in its own buffer, so calls may run on several threads at once.
#include "platform/lang/string.h"

namespace Veko::Data::Security {

class RC4Util {
public:
    // ArgumentNullException for null input or key, ArgumentException for an empty key.
    static Engine::String RC4Encode(const Engine::String& input, const Engine::String& key);
    static Engine::String Encrypt(const Engine::String& data, const Engine::String& key) { return RC4Encode(data, key); }
    static Engine::String Decrypt(const Engine::String& data, const Engine::String& key) { return RC4Encode(data, key); }
    // With RC4Key::DefaultKey().
    static Engine::String Encrypt(const Engine::String& str);
    static Engine::String Decrypt(const Engine::String& str);
};

}  // namespace Veko::Data::Security
