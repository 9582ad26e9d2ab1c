/*
 * Turns plain data into Base64 cipher text and back through one OpenSSL routine, Run, which serves
 * both directions. The encrypting overloads take key and IV as UTF-8 bytes, pad, encrypt and then
 * encode; the decrypting ones meet in DecryptInternal, which decodes, decrypts and strips the
 * padding. The overloads without a key pass on the defaults of AESKey. No state is kept between
 * calls, so data comes back intact only with the key and IV it was encrypted with.
 */
#include "framework/data/security/aes_util.h"

#include <openssl/evp.h>

#include <memory>

#include "framework/data/security/cryptographic_exception.h"
#include "framework/data/security/detail/crypto_bytes.h"
#include "framework/data/security/key_assets.h"
#include "platform/lang/base64.h"

namespace Veko::Data::Security {
namespace {

using Engine::String;
using Bytes = std::vector<uint8_t>;
// The AES block size in bytes, which is also the IV size; it stays the same for all three key
// lengths.
constexpr size_t Block = 16;

// The key length in bytes picks the AES variant. It is counted after the UTF-8 conversion, so a
// key text of 16 ASCII characters selects AES-128, while one non-ASCII character already counts as
// two or more.
const EVP_CIPHER* CipherFor(size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw CryptographicException(String("Specified key is not a valid size for this algorithm."));
    }
}

// Runs whole blocks through the cipher with OpenSSL's padding off; the zero padding is ours.
Bytes Run(bool encrypt, std::span<const uint8_t> input, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (iv.size() != Block)
        throw CryptographicException(
            String("Specified initialization vector (IV) does not match the block size for this algorithm."));
    // With padding off, OpenSSL would keep a partial block back and fail at the final step, so the
    // length is settled here. Empty input passes and returns empty below, but only after key and
    // IV have been checked.
    if (input.size() % Block != 0) throw CryptographicException(String("The input data is not a complete block."));
    Bytes out(input.size());
    if (input.empty()) return out;
    // The context is freed on every way out, including the throws below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int written = 0;
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        Detail::ThrowOpenSsl("AES failed.");
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) Detail::ThrowOpenSsl("AES failed.");
    return out;
}

}  // namespace

Bytes AESUtil::EncryptBytes(std::span<const uint8_t> plain, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    Bytes padded(plain.begin(), plain.end());
    // Rounds up to whole blocks: 17 bytes give (17 + 15) / 16 * 16 = 32, while 16 bytes stay 16
    // and empty stays empty. No extra block is added to data that already fits.
    padded.resize((plain.size() + Block - 1) / Block * Block, 0);
    return Run(true, padded, key, iv);
}

Bytes AESUtil::DecryptBytes(std::span<const uint8_t> cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    Bytes plain = Run(false, cipher, key, iv);
    while (!plain.empty() && plain.back() == 0) plain.pop_back();
    return plain;
}

Bytes AESUtil::Encrypt(std::span<const uint8_t> data, const String& key, const String& iv) {
    // The result is longer than the cipher bytes: 5 bytes of data become one 16-byte block and
    // then 24 Base64 characters.
    const std::string text = Engine::Base64::Encode(
        EncryptBytes(data, Detail::Utf8Bytes(key, "key"), Detail::Utf8Bytes(iv, "iv"))).ToUtf8();
    return {text.begin(), text.end()};
}

String AESUtil::Encrypt(const String& data, const String& key, const String& iv) {
    const Bytes plain = Detail::Utf8Bytes(data, "data");
    return Engine::Base64::Encode(EncryptBytes(plain, Detail::Utf8Bytes(key, "key"), Detail::Utf8Bytes(iv, "iv")));
}

Bytes AESUtil::DecryptInternal(const String& data, const String& key, const String& iv) {
    // Decoding comes first, so malformed Base64 is reported before a key or IV of the wrong size.
    const Bytes cipher = Engine::Base64::Decode(data);  // ArgumentNullException / FormatException
    return DecryptBytes(cipher, Detail::Utf8Bytes(key, "key"), Detail::Utf8Bytes(iv, "iv"));
}

String AESUtil::Decrypt(const String& data, const String& key, const String& iv) {
    return Detail::Utf8Text(DecryptInternal(data, key, iv));
}

Bytes AESUtil::Decrypt(std::span<const uint8_t> data, const String& key, const String& iv) {
    return DecryptInternal(Detail::Utf8Text(data), key, iv);
}

String AESUtil::Encrypt(const String& str) { return Encrypt(str, AESKey::DefaultKey(), AESKey::DefaultIV()); }
String AESUtil::Decrypt(const String& str) { return Decrypt(str, AESKey::DefaultKey(), AESKey::DefaultIV()); }
Bytes AESUtil::Encrypt(std::span<const uint8_t> bytes) { return Encrypt(bytes, AESKey::DefaultKey(), AESKey::DefaultIV()); }
Bytes AESUtil::Decrypt(std::span<const uint8_t> bytes) { return Decrypt(bytes, AESKey::DefaultKey(), AESKey::DefaultIV()); }

}  // namespace Veko::Data::Security
