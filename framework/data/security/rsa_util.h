#pragma once
// RSA with keys in the XML RSAKeyValue form (Base64 big-endian Modulus, Exponent and, for a
// private key, P, Q, DP, DQ, InverseQ, D). Signatures are PKCS#1 v1.5 over SHA-256; text
// encryption uses PKCS#1 v1.5 padding, byte encryption is the raw primitive without padding.
// Every call builds its key afresh from the text.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/lang/string.h"

namespace Veko::Data::Security {

class RSAUtil {
public:
    static Engine::String Sign(const Engine::String& str, const Engine::String& privateKey);
    static Engine::String Sign(std::span<const uint8_t> bytes, const Engine::String& privateKey);
    // False on any failure (bad Base64, bad key, wrong length, null text) instead of raising.
    static bool SignCheck(const Engine::String& str, const Engine::String& sign, const Engine::String& publicKey);
    static bool SignCheck(std::span<const uint8_t> bytes, const Engine::String& sign, const Engine::String& publicKey);
    static Engine::String Encrypt(const Engine::String& data, const Engine::String& publicKey);
    static Engine::String Decrypt(const Engine::String& data, const Engine::String& privateKey);
    // Raw: the value raised to the exponent modulo the modulus, as many bytes as the modulus.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes, const Engine::String& publicKey);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes, const Engine::String& privateKey);

    // With RSAKey's default private key (Sign, Decrypt) or public key (SignCheck, Encrypt).
    static Engine::String Sign(const Engine::String& str);
    static Engine::String Sign(std::span<const uint8_t> bytes);
    static bool SignCheck(const Engine::String& str, const Engine::String& sign);
    static bool SignCheck(std::span<const uint8_t> bytes, const Engine::String& sign);
    static Engine::String Encrypt(const Engine::String& data);
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes);
    static Engine::String Decrypt(const Engine::String& data);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes);

    // A new key pair of `bits` from the secure generator, as XML texts.
    static void CreateKeyPair(int32_t bits, Engine::String& publicKey, Engine::String& privateKey);
};

}  // namespace Veko::Data::Security
