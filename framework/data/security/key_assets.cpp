/*
 * Supplies cipher keys by asset name and keeps the default ones in memory. A default getter asks
 * its KeyCache, which on a miss calls the named getter, and that reaches the loader through Fetch.
 * The CreateKey methods change only the asset they are called on, so a default already cached
 * keeps its old text.
 */
#include "framework/data/security/key_assets.h"

#include <mutex>

#include "framework/data/security/rsa_util.h"
#include "framework/data/security/security_interface.h"
#include "framework/data/security/security_util.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Security {
namespace {

using Engine::String;

template <typename T>
T& Fetch(const String& keyName) {
    const Engine::Ref<Engine::Object> found = USecurityInterface::Load()(keyName);
    // A missing asset and an asset of another class both give null here, so they end in the same
    // exception.
    T* asset = found ? dynamic_cast<T*>(found.Get()) : nullptr;
    if (!asset) throw Engine::NullReferenceException();
    return *asset;
}

// A default filled on first request; empty (null or "") counts as not yet filled. Racing first
// requests would fetch the same asset, so one lock around the fill is all the order needed.
class KeyCache {
public:
    template <typename Fill>
    String Get(Fill fill) {
        // The lock is held while `fill` runs the loader, so the loader must not ask for the same
        // default: the mutex is not recursive. If the asset's field is empty, the empty text is
        // returned and the next request fetches again.
        std::scoped_lock lock(mutex_);
        if (String::IsNullOrEmpty(value_)) value_ = fill();
        return value_;
    }

private:
    std::mutex mutex_;
    String value_;
};

// Key and IV have separate caches, so one can be filled while the other is not.
KeyCache aesKey, aesIv, desKey, desIv, rc4Key, rsaPublic, rsaPrivate;

}  // namespace

String AESKey::Key(const String& keyName) { return Fetch<AESKey>(keyName).KeyText; }
String AESKey::IV(const String& keyName) { return Fetch<AESKey>(keyName).IVText; }
String AESKey::DefaultKey() { return aesKey.Get([] { return Key(DEFAULT_KEY); }); }
String AESKey::DefaultIV() { return aesIv.Get([] { return IV(DEFAULT_KEY); }); }
void AESKey::CreateKey() {
    KeyText = USecurityUtil::RandHexString(16);
    IVText = USecurityUtil::RandHexString(16);
}

String DESKey::Key(const String& keyName) { return Fetch<DESKey>(keyName).KeyText; }
String DESKey::IV(const String& keyName) { return Fetch<DESKey>(keyName).IVText; }
String DESKey::DefaultKey() { return desKey.Get([] { return Key(DEFAULT_KEY); }); }
String DESKey::DefaultIV() { return desIv.Get([] { return IV(DEFAULT_KEY); }); }
void DESKey::CreateKey() {
    // Eight hex digits make the eight ASCII bytes DESUtil demands. Their codes, 0x30 to 0x39 and
    // 0x61 to 0x66, match none of its refused weak keys.
    KeyText = USecurityUtil::RandHexString(8);
    IVText = USecurityUtil::RandHexString(8);
}

String RC4Key::Key(const String& keyName) { return Fetch<RC4Key>(keyName).KeyText; }
String RC4Key::DefaultKey() { return rc4Key.Get([] { return Key(DEFAULT_KEY); }); }
void RC4Key::CreateKey() { KeyText = USecurityUtil::RandHexString(16); }

String RSAKey::PublicKey(const String& keyName) { return Fetch<RSAKey>(keyName).PublicKeyText; }
String RSAKey::PrivateKey(const String& keyName) { return Fetch<RSAKey>(keyName).PrivateKeyText; }
String RSAKey::DefaultPublicKey() { return rsaPublic.Get([] { return PublicKey(DEFAULT_KEY); }); }
String RSAKey::DefaultPrivateKey() { return rsaPrivate.Get([] { return PrivateKey(DEFAULT_KEY); }); }
// Both fields are filled by one call and belong together; replacing just one breaks the pair.
void RSAKey::CreateKey() { RSAUtil::CreateKeyPair(1024, PublicKeyText, PrivateKeyText); }

}  // namespace Veko::Data::Security
