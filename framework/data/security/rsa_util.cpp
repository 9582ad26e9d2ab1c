/*
 * Signs, verifies, encrypts and decrypts through OpenSSL's EVP layer, and writes new key pairs as
 * text. ReadKey turns a key text into an EVP_PKEY; SignBytes, Verify and Crypt each call it, so no
 * parsed key outlives the call that needed it. The public overloads add only the UTF-8 and Base64
 * conversion around those helpers, and the shorter ones supply the RSAKey defaults. Failures
 * surface as exceptions except in Verify, which turns them into false. CreateKeyPair emits the
 * same element names that ReadKey looks up.
 */
#include "framework/data/security/rsa_util.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

#include "framework/data/security/cryptographic_exception.h"
#include "framework/data/security/detail/crypto_bytes.h"
#include "framework/data/security/key_assets.h"
#include "platform/lang/base64.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Security {
namespace {

using Engine::String;
using Bytes = std::vector<uint8_t>;
using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using PKeyCtx = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;
using Bn = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

// The element's Base64 content, or empty when the element is absent.
std::string Element(const std::string& xml, const char* name) {
    // This is a plain text search, not XML parsing: the first match wins, and a tag with
    // attributes or inner spaces is not found. Including the closing bracket keeps a search for D
    // from stopping at DP.
    const std::string open = std::string("<") + name + ">";
    const std::string close = std::string("</") + name + ">";
    const size_t start = xml.find(open);
    if (start == std::string::npos) return {};
    const size_t from = start + open.size();
    const size_t end = xml.find(close, from);
    if (end == std::string::npos) throw CryptographicException(String("The RSA key text is not well-formed XML."));
    return xml.substr(from, end - from);
}

// Reads the decoded bytes as a big-endian number, so "AQAB" (bytes 1, 0, 1) gives 65537. An absent
// element arrives here as empty text and fails with the same message as bad Base64.
Bn ToBn(const std::string& base64, const char* name) {
    Bytes bytes;
    if (!Engine::Base64::TryDecode(String(base64), bytes) || bytes.empty())
        throw CryptographicException(String(std::string("The RSA key text has no valid '") + name + "' element."));
    return Bn(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr), &BN_free);
}

PKey ReadKey(const String& keyText, bool needPrivate) {
    if (keyText.IsNull()) throw Engine::ArgumentNullException(needPrivate ? "privateKey" : "publicKey");
    const std::string xml = keyText.ToUtf8();
    if (xml.find("<RSAKeyValue>") == std::string::npos)
        throw CryptographicException(String("The RSA key text is not an RSAKeyValue element."));
    const Bn n = ToBn(Element(xml, "Modulus"), "Modulus");
    const Bn e = ToBn(Element(xml, "Exponent"), "Exponent");
    // D alone decides whether the text counts as a private key. Once it is present the other five
    // private elements are required too, even when the caller needs just the public half. A
    // private key text therefore also works where a public one is expected.
    const bool hasPrivate = !Element(xml, "D").empty();
    if (needPrivate && !hasPrivate) throw CryptographicException(String("Key does not exist."));

    std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> bld(OSSL_PARAM_BLD_new(), &OSSL_PARAM_BLD_free);
    OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get());
    OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get());
    // Declared outside the branch because the builder keeps pointers to the pushed numbers until
    // OSSL_PARAM_BLD_to_param has run; freeing them at the end of the block would leave it reading
    // released memory.
    Bn d(nullptr, &BN_free), p(nullptr, &BN_free), q(nullptr, &BN_free), dp(nullptr, &BN_free),
        dq(nullptr, &BN_free), qi(nullptr, &BN_free);
    if (hasPrivate) {
        d = ToBn(Element(xml, "D"), "D");
        p = ToBn(Element(xml, "P"), "P");
        q = ToBn(Element(xml, "Q"), "Q");
        dp = ToBn(Element(xml, "DP"), "DP");
        dq = ToBn(Element(xml, "DQ"), "DQ");
        qi = ToBn(Element(xml, "InverseQ"), "InverseQ");
        OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_D, d.get());
        OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_FACTOR1, p.get());
        OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_FACTOR2, q.get());
        OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_EXPONENT1, dp.get());
        OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_EXPONENT2, dq.get());
        OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_COEFFICIENT1, qi.get());
    }
    std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(OSSL_PARAM_BLD_to_param(bld.get()), &OSSL_PARAM_free);
    PKeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), &EVP_PKEY_CTX_free);
    EVP_PKEY* raw = nullptr;
    // The selection must match what was pushed: a key pair when D was read, otherwise just modulus
    // and exponent. On success raw holds a new key, which the returned PKey then owns.
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &raw, hasPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        Detail::ThrowOpenSsl("The RSA key text does not form a usable key.");
    return PKey(raw, &EVP_PKEY_free);
}

Bytes SignBytes(std::span<const uint8_t> data, const String& privateKey) {
    PKey key = ReadKey(privateKey, true);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    size_t length = 0;
    // The first EVP_DigestSign call has no output buffer and only reports the largest signature
    // size; the second one does the signing.
    if (!md || EVP_DigestSignInit(md.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(md.get(), nullptr, &length, data.data(), data.size()) != 1)
        Detail::ThrowOpenSsl("RSA signing failed.");
    Bytes sig(length);
    if (EVP_DigestSign(md.get(), sig.data(), &length, data.data(), data.size()) != 1)
        Detail::ThrowOpenSsl("RSA signing failed.");
    // The second call overwrites length with the number of bytes actually written, so the buffer
    // is cut to that.
    sig.resize(length);
    return sig;
}

// The catch-all keeps the noexcept promise, because ReadKey throws on a malformed key. The
// signature is decoded first, so a null or non-Base64 one is turned away before any key parsing.
bool Verify(std::span<const uint8_t> data, const String& sign, const String& publicKey) noexcept {
    try {
        Bytes sig;
        if (sign.IsNull() || !Engine::Base64::TryDecode(sign, sig)) return false;
        PKey key = ReadKey(publicKey, false);
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        // EVP_DigestVerify gives 1 for a match and 0 or a negative number otherwise, so the result
        // must be compared with 1 and not tested for non-zero.
        return md && EVP_DigestVerifyInit(md.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
               EVP_DigestVerify(md.get(), sig.data(), sig.size(), data.data(), data.size()) == 1;
    } catch (...) {
        return false;
    }
}

// Shared by the four key-taking Encrypt and Decrypt overloads. Decryption demands a private key
// text, encryption accepts either kind.
Bytes Crypt(bool encrypt, std::span<const uint8_t> input, const String& keyText, int padding) {
    PKey key = ReadKey(keyText, !encrypt);
    const size_t size = static_cast<size_t>(EVP_PKEY_get_size(key.get()));
    Bytes in(input.begin(), input.end());
    if (padding == RSA_NO_PADDING) {
        // The raw primitive reads the bytes as one big-endian number.
        if (in.size() > size) throw CryptographicException(String("Bad Length."));
        // Without padding OpenSSL wants input exactly as long as the modulus. Zeros in front leave
        // the big-endian value unchanged: 3 bytes under a 2048-bit key get 253 zeros to reach 256.
        in.insert(in.begin(), size - in.size(), 0);
    } else if (encrypt && in.size() > size - 11) {
        // PKCS#1 v1.5 encryption padding takes at least 11 bytes, so a 2048-bit key carries at
        // most 256 - 11 = 245 bytes in one call. Longer data is refused, not split into blocks.
        throw CryptographicException(String("Bad Length."));
    }
    PKeyCtx ctx(EVP_PKEY_CTX_new(key.get(), nullptr), &EVP_PKEY_CTX_free);
    const int init = encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get());
    if (!ctx || init != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), padding) != 1)
        Detail::ThrowOpenSsl("RSA failed.");
    if (padding == RSA_PKCS1_PADDING && !encrypt) {
        // Reporting a padding failure instead of a random result (OpenSSL's implicit rejection).
        EVP_PKEY_CTX_ctrl_str(ctx.get(), "rsa_pkcs1_implicit_rejection", "0");
    }
    Bytes out(size);
    size_t length = size;
    const int ok = encrypt ? EVP_PKEY_encrypt(ctx.get(), out.data(), &length, in.data(), in.size())
                           : EVP_PKEY_decrypt(ctx.get(), out.data(), &length, in.data(), in.size());
    if (ok != 1) Detail::ThrowOpenSsl(encrypt ? "RSA encryption failed." : "RSA decryption failed.");
    // Padded decryption yields fewer bytes than the modulus, so the buffer shrinks to the message.
    // Raw output keeps its full width, so 3 bytes encrypted and decrypted raw under a 2048-bit key
    // come back as 256 bytes with 253 leading zeros.
    if (padding != RSA_NO_PADDING) out.resize(length);
    return out;
}

// A positive width pads the number with leading zeros to that many bytes; 0 means the shortest
// form, so 65537 takes 3 bytes.
std::string BnBase64(const EVP_PKEY* key, const char* param, int width) {
    // Must start as null: EVP_PKEY_get_bn_param then allocates the number, and freeing it falls to
    // this function.
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(key, param, &raw) != 1) Detail::ThrowOpenSsl("RSA key export failed.");
    Bn bn(raw, &BN_free);
    Bytes bytes(static_cast<size_t>(width > 0 ? width : BN_num_bytes(bn.get())));
    BN_bn2binpad(bn.get(), bytes.data(), static_cast<int>(bytes.size()));
    return Engine::Base64::Encode(bytes).ToUtf8();
}

}  // namespace

String RSAUtil::Sign(std::span<const uint8_t> bytes, const String& privateKey) {
    return Engine::Base64::Encode(SignBytes(bytes, privateKey));
}
String RSAUtil::Sign(const String& str, const String& privateKey) {
    return Sign(Detail::Utf8Bytes(str, "str"), privateKey);
}
bool RSAUtil::SignCheck(std::span<const uint8_t> bytes, const String& sign, const String& publicKey) {
    return Verify(bytes, sign, publicKey);
}
bool RSAUtil::SignCheck(const String& str, const String& sign, const String& publicKey) {
    // Utf8Bytes is evaluated before Verify is entered, outside its catch, so null text is answered
    // here.
    if (str.IsNull()) return false;
    return Verify(Detail::Utf8Bytes(str, "str"), sign, publicKey);
}
// The limit applies to the UTF-8 bytes, not the characters. With a 2048-bit key the 256-byte
// result becomes 344 Base64 characters.
String RSAUtil::Encrypt(const String& data, const String& publicKey) {
    return Engine::Base64::Encode(Crypt(true, Detail::Utf8Bytes(data, "data"), publicKey, RSA_PKCS1_PADDING));
}
String RSAUtil::Decrypt(const String& data, const String& privateKey) {
    return Detail::Utf8Text(Crypt(false, Engine::Base64::Decode(data), privateKey, RSA_PKCS1_PADDING));
}
// The input, read as a number, must be below the modulus. Input of full length but larger value
// passes Crypt's length check and is then refused by OpenSSL, which raises an exception.
Bytes RSAUtil::Encrypt(std::span<const uint8_t> bytes, const String& publicKey) {
    return Crypt(true, bytes, publicKey, RSA_NO_PADDING);
}
Bytes RSAUtil::Decrypt(std::span<const uint8_t> bytes, const String& privateKey) {
    return Crypt(false, bytes, privateKey, RSA_NO_PADDING);
}

String RSAUtil::Sign(const String& str) { return Sign(str, RSAKey::DefaultPrivateKey()); }
String RSAUtil::Sign(std::span<const uint8_t> bytes) { return Sign(bytes, RSAKey::DefaultPrivateKey()); }
bool RSAUtil::SignCheck(const String& str, const String& sign) {
    return SignCheck(str, sign, RSAKey::DefaultPublicKey());
}
bool RSAUtil::SignCheck(std::span<const uint8_t> bytes, const String& sign) {
    return SignCheck(bytes, sign, RSAKey::DefaultPublicKey());
}
String RSAUtil::Encrypt(const String& data) { return Encrypt(data, RSAKey::DefaultPublicKey()); }
Bytes RSAUtil::Encrypt(std::span<const uint8_t> bytes) { return Encrypt(bytes, RSAKey::DefaultPublicKey()); }
String RSAUtil::Decrypt(const String& data) { return Decrypt(data, RSAKey::DefaultPrivateKey()); }
Bytes RSAUtil::Decrypt(std::span<const uint8_t> bytes) { return Decrypt(bytes, RSAKey::DefaultPrivateKey()); }

void RSAUtil::CreateKeyPair(int32_t bits, String& publicKey, String& privateKey) {
    PKey key(EVP_RSA_gen(static_cast<unsigned>(bits)), &EVP_PKEY_free);
    if (!key) Detail::ThrowOpenSsl("RSA key generation failed.");
    const int size = EVP_PKEY_get_size(key.get());
    // The exponent is written in its shortest form, the modulus at full key width. This fragment
    // goes into both texts, so the private text also contains the whole public key.
    const std::string pub = "<Modulus>" + BnBase64(key.get(), OSSL_PKEY_PARAM_RSA_N, size) + "</Modulus><Exponent>" +
                            BnBase64(key.get(), OSSL_PKEY_PARAM_RSA_E, 0) + "</Exponent>";
    // The primes and the numbers derived from them are about half as long as the modulus: 128
    // bytes each for a 2048-bit key, whose modulus and D take 256.
    const int half = (size + 1) / 2;
    publicKey = String("<RSAKeyValue>" + pub + "</RSAKeyValue>");
    privateKey = String("<RSAKeyValue>" + pub + "<P>" + BnBase64(key.get(), OSSL_PKEY_PARAM_RSA_FACTOR1, half) +
                        "</P><Q>" + BnBase64(key.get(), OSSL_PKEY_PARAM_RSA_FACTOR2, half) + "</Q><DP>" +
                        BnBase64(key.get(), OSSL_PKEY_PARAM_RSA_EXPONENT1, half) + "</DP><DQ>" +
                        BnBase64(key.get(), OSSL_PKEY_PARAM_RSA_EXPONENT2, half) + "</DQ><InverseQ>" +
                        BnBase64(key.get(), OSSL_PKEY_PARAM_RSA_COEFFICIENT1, half) + "</InverseQ><D>" +
                        BnBase64(key.get(), OSSL_PKEY_PARAM_RSA_D, size) + "</D></RSAKeyValue>");
}

}  // namespace Veko::Data::Security
