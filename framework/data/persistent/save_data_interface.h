#pragma once
// Replaceable text hooks of the save back-ends (file encryption and file-name hashing).
#include <functional>

#include "platform/lang/string.h"

namespace Veko::Data::Persistent {

class SaveDataInterface {
public:
    using TextHook = std::function<Engine::String(const Engine::String&)>;
    // Defaults: RC4Util::Encrypt, RC4Util::Decrypt, MD5Util::GetMd5. A null hook puts the default back.
    static TextHook Encrypt();
    static void Encrypt(TextHook hook);
    static TextHook Decrypt();
    static void Decrypt(TextHook hook);
    static TextHook GetMd5();
    static void GetMd5(TextHook hook);
};

}  // namespace Veko::Data::Persistent
