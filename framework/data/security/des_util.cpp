/*
 * Encrypts and decrypts with single DES through OpenSSL. The public overloads only adapt their
 * input and output, and both directions meet in Run, which checks key, IV and length before it
 * touches the cipher. DesCbc supplies the one shared cipher object, while each Run call has its
 * own context and buffer. The text forms wrap Run in UTF-8 and Base64, in opposite order for the
 * two directions.
 */
#include "framework/data/security/des_util.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <array>
#include <memory>

#include "framework/data/security/cryptographic_exception.h"
#include "framework/data/security/detail/crypto_bytes.h"
#include "framework/data/security/key_assets.h"
#include "platform/lang/base64.h"

namespace Veko::Data::Security {
namespace {

using Engine::String;
using Bytes = std::vector<uint8_t>;
constexpr size_t Block = 8;

// Single DES lives in OpenSSL's legacy provider. It is loaded into a library context of our own
// so the rest of the process keeps OpenSSL's default provider set untouched.
const EVP_CIPHER* DesCbc() {
    // Initialised once, even when first calls race. A failed load is remembered as well: the null
    // stays for the rest of the run and each later call throws. The library context is kept, since
    // the fetched cipher depends on it.
    static const EVP_CIPHER* cipher = [] {
        OSSL_LIB_CTX* ctx = OSSL_LIB_CTX_new();
        if (!ctx || !OSSL_PROVIDER_load(ctx, "legacy") || !OSSL_PROVIDER_load(ctx, "default")) return (EVP_CIPHER*)nullptr;
        return EVP_CIPHER_fetch(ctx, "DES-CBC", nullptr);
    }();
    if (!cipher) Detail::ThrowOpenSsl("DES is not available: OpenSSL's legacy provider could not be loaded.");
    return cipher;
}

// The four weak and twelve semi-weak DES keys, parity bits cleared.
bool IsWeakKey(std::span<const uint8_t> key) {
    static constexpr std::array<std::array<uint8_t, 8>, 16> weak = {{
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE},
        {0x1E, 0x1E, 0x1E, 0x1E, 0x0E, 0x0E, 0x0E, 0x0E}, {0xE0, 0xE0, 0xE0, 0xE0, 0xF0, 0xF0, 0xF0, 0xF0},
        {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE}, {0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00},
        {0x1E, 0xE0, 0x1E, 0xE0, 0x0E, 0xF0, 0x0E, 0xF0}, {0xE0, 0x1E, 0xE0, 0x1E, 0xF0, 0x0E, 0xF0, 0x0E},
        {0x00, 0xE0, 0x00, 0xE0, 0x00, 0xF0, 0x00, 0xF0}, {0xE0, 0x00, 0xE0, 0x00, 0xF0, 0x00, 0xF0, 0x00},
        {0x1E, 0xFE, 0x1E, 0xFE, 0x0E, 0xFE, 0x0E, 0xFE}, {0xFE, 0x1E, 0xFE, 0x1E, 0xFE, 0x0E, 0xFE, 0x0E},
        {0x00, 0x1E, 0x00, 0x1E, 0x00, 0x0E, 0x00, 0x0E}, {0x1E, 0x00, 0x1E, 0x00, 0x0E, 0x00, 0x0E, 0x00},
        {0xE0, 0xFE, 0xE0, 0xFE, 0xF0, 0xFE, 0xF0, 0xFE}, {0xFE, 0xE0, 0xFE, 0xE0, 0xFE, 0xF0, 0xFE, 0xF0},
    }};
    return std::any_of(weak.begin(), weak.end(), [&](const auto& w) {
        // Reads eight bytes, so the caller must have checked the key size. The mask drops the
        // parity bit, which DES ignores: a key of eight 0xFF bytes becomes eight 0xFE bytes and
        // matches the second entry.
        for (size_t i = 0; i < 8; ++i)
            if ((key[i] & 0xFE) != w[i]) return false;
        return true;
    });
}

Bytes Run(bool encrypt, std::span<const uint8_t> input, const String& keyText, const String& ivText) {
    const Bytes key = Detail::AsciiBytes(keyText, "key");
    const Bytes iv = Detail::AsciiBytes(ivText, "iv");
    // AsciiBytes yields one byte per UTF-16 unit, so this amounts to a key text of exactly eight
    // units. It must stay ahead of IsWeakKey.
    if (key.size() != Block) throw CryptographicException(String("Specified key is not a valid size for this algorithm."));
    if (iv.size() != Block)
        throw CryptographicException(
            String("Specified initialization vector (IV) does not match the block size for this algorithm."));
    if (IsWeakKey(key))
        throw CryptographicException(String("Specified key is a known weak key for 'DES' and cannot be used."));
    // Padded cipher text has at least one full block, so 0 or 12 bytes cannot be valid. Encryption
    // takes any length, and empty input yields one block of padding.
    if (!encrypt && (input.empty() || input.size() % Block != 0))
        throw CryptographicException(String("The input data is not a complete block."));
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes, so one spare block is enough: 13 bytes grow to 16, and 16 grow to
    // 24.
    Bytes out(input.size() + Block);
    int written = 0;
    int tail = 0;
    if (!ctx || EVP_CipherInit_ex(ctx.get(), DesCbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        Detail::ThrowOpenSsl("DES failed.");
    // The final step writes behind what the update produced. When decrypting, this is where the
    // padding is checked, so a wrong key usually shows up here and is reported as bad padding.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        if (!encrypt) throw CryptographicException(String("Padding is invalid and cannot be removed."));
        Detail::ThrowOpenSsl("DES failed.");
    }
    // Cuts the spare room off: encrypting 5 bytes allocates 13, writes 0 in the update and 8 in
    // the final step, and returns 8.
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

}  // namespace

Bytes DESUtil::Encrypt(std::span<const uint8_t> bytes, const String& key, const String& iv) { return Run(true, bytes, key, iv); }
Bytes DESUtil::Decrypt(std::span<const uint8_t> bytes, const String& key, const String& iv) { return Run(false, bytes, key, iv); }

String DESUtil::Encrypt(const String& text, const String& key, const String& iv) {
    return Engine::Base64::Encode(Run(true, Detail::Utf8Bytes(text, "text"), key, iv));
}

String DESUtil::Decrypt(const String& text, const String& key, const String& iv) {
    return Detail::Utf8Text(Run(false, Engine::Base64::Decode(text), key, iv));
}

// The default key and IV are fetched before the text is examined, so a missing key asset is
// reported even when the text is null.
String DESUtil::Encrypt(const String& str) { return Encrypt(str, DESKey::DefaultKey(), DESKey::DefaultIV()); }
String DESUtil::Decrypt(const String& str) { return Decrypt(str, DESKey::DefaultKey(), DESKey::DefaultIV()); }
Bytes DESUtil::Encrypt(std::span<const uint8_t> bytes) { return Encrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV()); }
Bytes DESUtil::Decrypt(std::span<const uint8_t> bytes) { return Decrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV()); }

}  // namespace Veko::Data::Security
