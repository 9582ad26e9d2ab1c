#pragma once
// Key assets: settings assets holding the default cipher keys, authored outside the program and
// fetched by name through USecurityInterface::Load. The defaults are cached on first request for
// the rest of the run; a failed request leaves the cache empty, so the next one tries again.
//
// The asset fields are saved as "key", "iv", "publicKey" and "privateKey". In code they carry a
// "Text" suffix because the static getters own the plain names.
#include "platform/engine/data_asset.h"
#include "platform/lang/string.h"

namespace Veko::Data::Security {

class AESKey : public Engine::DataAsset {
public:
    static constexpr const char* DEFAULT_KEY = "AESKey";
    Engine::String KeyText;  // 16 UTF-8 bytes for AES-128
    Engine::String IVText;   // 16 UTF-8 bytes

    // NullReferenceException when no AESKey asset answers the name.
    static Engine::String Key(const Engine::String& keyName);
    static Engine::String IV(const Engine::String& keyName);
    static Engine::String DefaultKey();
    static Engine::String DefaultIV();
    // 16 random lowercase hex digits for the key, then for the IV.
    void CreateKey();
};

class DESKey : public Engine::DataAsset {
public:
    static constexpr const char* DEFAULT_KEY = "DESKey";
    Engine::String KeyText;  // 8 ASCII bytes
    Engine::String IVText;   // 8 ASCII bytes

    static Engine::String Key(const Engine::String& keyName);
    static Engine::String IV(const Engine::String& keyName);
    static Engine::String DefaultKey();
    static Engine::String DefaultIV();
    void CreateKey();
};

class RC4Key : public Engine::DataAsset {
public:
    static constexpr const char* DEFAULT_KEY = "RC4Key";
    Engine::String KeyText;

    static Engine::String Key(const Engine::String& keyName);
    static Engine::String DefaultKey();
    void CreateKey();
};

class RSAKey : public Engine::DataAsset {
public:
    static constexpr const char* DEFAULT_KEY = "RSAKey";
    Engine::String PublicKeyText;   // XML RSAKeyValue without private parameters
    Engine::String PrivateKeyText;  // XML RSAKeyValue with them

    static Engine::String PublicKey(const Engine::String& keyName);
    static Engine::String PrivateKey(const Engine::String& keyName);
    static Engine::String DefaultPublicKey();
    static Engine::String DefaultPrivateKey();
    // A new 1024-bit key pair.
    void CreateKey();
};

}  // namespace Veko::Data::Security
