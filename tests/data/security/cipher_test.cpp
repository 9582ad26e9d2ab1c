// Known answers below were produced once with the openssl command line (AES, DES, RSA
// signatures) and Python's hashlib plus a direct transcription of the RC4 variant.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/data/security/aes_util.h"
#include "framework/data/security/base64_util.h"
#include "framework/data/security/cryptographic_exception.h"
#include "framework/data/security/des_util.h"
#include "framework/data/security/key_assets.h"
#include "framework/data/security/md5_util.h"
#include "framework/data/security/rc4_util.h"
#include "framework/data/security/rsa_util.h"
#include "framework/data/security/security_extension.h"
#include "framework/data/security/security_interface.h"
#include "framework/data/security/security_util.h"
#include "platform/engine/resources.h"
#include "platform/lang/base64.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Security {
namespace {

using Engine::String;

// The test key assets under assets/.
const String AesKeyText = "0123456789abcdef";
// The tests compare the overloads without key arguments with results obtained from these
// constants, so the constants and the default key assets have to hold the same text. AES gets
// sixteen bytes for key and IV here, DES eight.
const String AesIvText = "fedcba9876543210";
const String DesKeyText = "12345678";
const String DesIvText = "87654321";
const String RsaPrivate = R"(<RSAKeyValue><Modulus>0sjqvhZhUAu5qRQbw9irxdTKJm55hY4MuV3c6jxdO/EkC8GxpUIGlAnCveWWgkj63S4C2bAOg0RYhIYU3d1C0VAC8dhbxcKNupfZ9JQKETVXYs03x/O19n69VJ7piYm8WxqRTDhB2PlFooz3fUby1hevdpYoxtfbo+jXjWCGJUs=</Modulus><Exponent>AQAB</Exponent><P>/QgujbYDmGjRBevAh+HU4bwKekKigpeB9Pff7PVJC+uLJ4PAwLMbaaOQcrb0og0sSVuNQffUgpzeR3qLG73/9Q==</P><Q>1UHfhch6gWE65Ms+VLAPxJJrtkozQDe6nMDfqPuF+HI95H4TcSlhCc4u4wX3Dxzgmdcz1iFPYrhlnd+mfWKIPw==</Q><DP>GfD/zNmPTs3YODIuYAAAMlB0BorUXG0qDrJnC8UuAwHYF2oDlf4G3nK9eXVWaVLOaorvVYcSC34Hr+5ZWrPFDQ==</DP><DQ>GA6LSYs5DplKTH8E9Aa8cJ9X2UN7jpX6zi4PzP86uLEifEEgrlZNpQ6GSYPlv+WxDImzRkeRrgBBLlMJdAGGfw==</DQ><InverseQ>uo6lOpvW7vpgwPZs2oYa/WXXVNgoZBDdSqPUkN1aiwN65mfqP2GbPrCftw8whPrRBra58qoX99uko75FFigkHw==</InverseQ><D>CzB9PaAEhHJK5c3ad3gODk9wd7/PlaZnyINSEeEodeEkL7eVjZdGsB8ghmIkrj/fiVRC9HljG9bJ+CcB/pEbVdZvtS+jK4Wq9Z/dRjv6Fit1ptHeRUMRTHdnkd3LDmO8FHbPaOi2AsZb7CjnZAkWgo/VuvC5NcY4Geq1geTA4Sk=</D></RSAKeyValue>)";

TEST(AESUtilTest, KnownAnswersWithZeroPadding) {
    struct Case { const char* plain; const char* cipher; };
    // Zero bytes fill the last block up to 16. Five bytes become one block and 24 Base64
    // characters, twenty bytes become two blocks and 44 characters, and empty text has no block at
    // all, so it stays empty.
    const Case cases[] = {
        {"hello", "HtsO5gRwNQBua8vlXwDMMQ=="},
        {"0123456789ABCDEF", "cWNtN9G7OrdfnapNuoEaXw=="},  // a whole block gets no extra block
        {"Veko rubbish 20b!!!!", "4h4AxZl3aflpxRbOVP10ez8BDEEQe80LXiBK1HP6JWU="},
        {"h\xC3\xA9llo", "epPPjRe+VC/plMon36i/Fg=="},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AESUtil::Encrypt(String(c.plain), AesKeyText, AesIvText), String(c.cipher)) << c.plain;
        EXPECT_EQ(AESUtil::Decrypt(String(c.cipher), AesKeyText, AesIvText), String(c.plain)) << c.plain;
        EXPECT_EQ(AESUtil::Encrypt(String(c.plain)), String(c.cipher)) << "default key";
    }
}

TEST(AESUtilTest, ByteFormsCarryBase64AndTrailingZerosAreDropped) {
    const std::vector<uint8_t> plain = {'a', 'b', 0, 0};
    const std::vector<uint8_t> cipher = AESUtil::Encrypt(plain, AesKeyText, AesIvText);
    // The byte form returns the Base64 text as ASCII bytes. Its input ends in two zeros, yet the
    // cipher equals that of "ab", since padding fills the same 16-byte block with the same zeros;
    // that is why decryption cannot bring them back.
    EXPECT_EQ(std::string(cipher.begin(), cipher.end()), AESUtil::Encrypt(String("ab"), AesKeyText, AesIvText).ToUtf8());
    EXPECT_EQ(AESUtil::Decrypt(cipher, AesKeyText, AesIvText), (std::vector<uint8_t>{'a', 'b'}));
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(String(std::u16string_view(u"abc\0\0", 5)), AesKeyText, AesIvText), AesKeyText, AesIvText),
              String("abc"));
}

TEST(AESUtilTest, Failures) {
    EXPECT_THROW(AESUtil::Encrypt(String("x"), String("short"), AesIvText), CryptographicException);
    EXPECT_THROW(AESUtil::Encrypt(String("x"), AesKeyText, String("short")), CryptographicException);
    EXPECT_THROW(AESUtil::Decrypt(String("not base64!"), AesKeyText, AesIvText), Engine::FormatException);
    // This input is valid Base64, so it passes decoding and fails later because its length is not
    // a multiple of the 16-byte block. Text that is not Base64 fails earlier with FormatException.
    EXPECT_THROW(AESUtil::Decrypt(String("AAAA"), AesKeyText, AesIvText), CryptographicException);  // 3 bytes
    EXPECT_THROW(AESUtil::Encrypt(String(), AesKeyText, AesIvText), Engine::ArgumentNullException);
    EXPECT_THROW(AESUtil::Decrypt(String(), AesKeyText, AesIvText), Engine::ArgumentNullException);
}

TEST(DESUtilTest, KnownAnswersWithPkcs7) {
    struct Case { const char* plain; const char* cipher; };
    // This padding adds between one and eight bytes, even when the text already fills its blocks.
    // Empty text therefore becomes a whole block, and an eight-byte text grows to sixteen bytes,
    // or 24 Base64 characters.
    const Case cases[] = {
        {"", "zazGg9qwr7w="},  // padding only
        {"hello", "9GxQvERTbMU="},
        {"12345678", "hbOtkD8LIXgv8rFleQF7FA=="},
        {"h\xC3\xA9llo w\xC3\xB6rld", "QsO7FEbfMCkYSFPFObwHIg=="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DESUtil::Encrypt(String(c.plain), DesKeyText, DesIvText), String(c.cipher)) << c.plain;
        EXPECT_EQ(DESUtil::Decrypt(String(c.cipher), DesKeyText, DesIvText), String(c.plain)) << c.plain;
        EXPECT_EQ(DESUtil::Decrypt(String(c.cipher)), String(c.plain)) << "default key";
    }
    const std::vector<uint8_t> raw = DESUtil::Encrypt(std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}, DesKeyText, DesIvText);
    EXPECT_EQ(Engine::Base64::Encode(raw), String("9GxQvERTbMU="));  // raw bytes, no Base64
    EXPECT_EQ(DESUtil::Decrypt(raw, DesKeyText, DesIvText), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}));
}

TEST(DESUtilTest, Failures) {
    EXPECT_THROW(DESUtil::Encrypt(String("x"), String("1234567"), DesIvText), CryptographicException);
    EXPECT_THROW(DESUtil::Encrypt(String("x"), DesKeyText, String("123456789")), CryptographicException);
    // The length is right, so this key is turned down for its content. DES has a few keys under
    // which encrypting twice gives back the plain text, and this is one of them.
    EXPECT_THROW(DESUtil::Encrypt(String("x"), String("\x01\x01\x01\x01\x01\x01\x01\x01"), DesIvText),
                 CryptographicException);  // weak key
    // Decrypting under another IV garbles only the first block, so the padding check needs another key.
    EXPECT_THROW(DESUtil::Decrypt(String("9GxQvERTbMU="), String("abcdefgh"), DesIvText), CryptographicException);
    EXPECT_THROW(DESUtil::Decrypt(String("AAAA"), DesKeyText, DesIvText), CryptographicException);
}

TEST(RC4UtilTest, KnownAnswersAndRoundTrip) {
    // The cipher has one UTF-16 unit per input unit and is not turned into Base64, so it may hold
    // unprintable characters and is compared as numbers.
    EXPECT_EQ(RC4Util::RC4Encode(String("hello"), String("a1b2c3d4e5f60718")).Utf16(),
              (std::u16string{0x62, 0xbf, 0xd7, 0x1d, 0xb8}));
    const String wide(u"Veko\u4e2d\u6587");
    const String cipher = RC4Util::Encrypt(wide, String("key"));
    // Only the low byte is mixed with the key stream: 0x4e2d becomes 0x4ee3 and keeps its 0x4e.
    // XOR with the same stream restores the byte, so a second pass with the same key decrypts.
    EXPECT_EQ(cipher.Utf16(), (std::u16string{0x3c, 0x19, 0xa7, 0xac, 0x4ee3, 0x653e}));  // high bytes pass through
    EXPECT_EQ(RC4Util::Decrypt(cipher, String("key")), wide);
    EXPECT_EQ(RC4Util::Decrypt(RC4Util::Encrypt(String("hello"))), String("hello"));
    EXPECT_EQ(RC4Util::Encrypt(String("hello")), RC4Util::RC4Encode(String("hello"), String("a1b2c3d4e5f60718")));
    EXPECT_EQ(RC4Util::RC4Encode(String(""), String("k")), String(""));
    // Empty text is acceptable and gives empty text, but an empty key leaves nothing to build the
    // key stream from.
    EXPECT_THROW(RC4Util::RC4Encode(String("x"), String("")), Engine::ArgumentException);
    EXPECT_THROW(RC4Util::RC4Encode(String(), String("k")), Engine::ArgumentNullException);
}

TEST(MD5UtilTest, DigestsAndShortForm) {
    EXPECT_EQ(MD5Util::GetMd5(String("")), String("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(MD5Util::GetMd5(String("abc")), String("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(MD5Util::GetMd5(String("Veko.SaveSlotData")), String("c8af6f625ff9b1b8d7e03eb223182a1c"));
    EXPECT_EQ(MD5Util::GetShortMd5(String("abc")), String("nvtbr8"));
    EXPECT_THROW(MD5Util::GetMd5(String()), Engine::ArgumentNullException);
    EXPECT_THROW(MD5Util::GetMd5FormFile(String("no/such/file.bin")), Engine::Exception);
}

TEST(Base64UtilTest, PadsTheTextItself) {
    // The text is filled up with = to a multiple of four before encoding, so abc is encoded as
    // abc= and Decode returns the added sign too. The four characters of abcd need no filler.
    EXPECT_EQ(Base64Util::Encode(String("abc")), String("YWJjPQ=="));
    EXPECT_EQ(Base64Util::Decode(String("YWJjPQ==")), String("abc="));
    EXPECT_EQ(Base64Util::Encode(String("abcd")), String("YWJjZA=="));
}

TEST(RSAUtilTest, SignatureKnownAnswerAndVerification) {
    // A fixed expected value works because this signature scheme adds no random data, so the same
    // text and key give the same bytes.
    const String expected(
        "V4JeblkKS+mxIu2S4ZpJ0ybfhsHbNJ6icLd594D/0qul/mZA44q1bP0tDomim5xxGam9MziBG/kBQxNg9TF7DRnOed2cPmtT+FPwYnW6USccwfwRFfF"
        "WkjMWe+t50fcFYv+WUWhvXyuUINGcSkHFraVYtv5yXtMa4cOOrusK/2M=");
    EXPECT_EQ(RSAUtil::Sign(String("Sign me"), RsaPrivate), expected);
    EXPECT_EQ(RSAUtil::Sign(String("Sign me")), expected);  // default key asset
    EXPECT_TRUE(RSAUtil::SignCheck(String("Sign me"), expected));
    EXPECT_FALSE(RSAUtil::SignCheck(String("Sign me!"), expected));
    // Broken Base64, an unusable key and a null text also give false, so a caller does not have to
    // catch an exception for these cases.
    EXPECT_FALSE(RSAUtil::SignCheck(String("Sign me"), String("not base64!")));
    EXPECT_FALSE(RSAUtil::SignCheck(String("Sign me"), expected, String("<junk/>")));
    EXPECT_FALSE(RSAUtil::SignCheck(String(), expected));
}

TEST(RSAUtilTest, EncryptionRoundTripsAndFailures) {
    const String cipher = RSAUtil::Encrypt(String("secret \xC3\xA9"));
    // Only the length is checked, since the padding is random and the cipher text differs from one
    // call to the next.
    EXPECT_EQ(Engine::Base64::Decode(cipher).size(), 128u);
    EXPECT_EQ(RSAUtil::Decrypt(cipher, RsaPrivate), String("secret \xC3\xA9"));

    const std::vector<uint8_t> raw = {1, 2, 3};
    const std::vector<uint8_t> rawCipher = RSAUtil::Encrypt(raw);
    ASSERT_EQ(rawCipher.size(), 128u);
    std::vector<uint8_t> back = RSAUtil::Decrypt(rawCipher);
    ASSERT_EQ(back.size(), 128u);  // the number comes back at the modulus width
    // The byte form does not record how long its input was: three bytes return as the last three
    // of 128, with 125 bytes in front of them. The caller has to know the original length to cut
    // them out.
    EXPECT_EQ(std::vector<uint8_t>(back.end() - 3, back.end()), raw);

    // The padding needs at least 11 of the 128 bytes, so 117 bytes is the longest text and 118 is
    // one too many.
    EXPECT_THROW(RSAUtil::Encrypt(String(std::string(118, 'x'))), CryptographicException);  // over 128 - 11
    EXPECT_THROW(RSAUtil::Sign(String("x"), RSAKey::DefaultPublicKey()), CryptographicException);
    EXPECT_THROW(RSAUtil::Decrypt(cipher, RSAKey::DefaultPublicKey()), CryptographicException);
    EXPECT_THROW(RSAUtil::Encrypt(String("x"), String("<nope/>")), CryptographicException);
    EXPECT_THROW(RSAUtil::Decrypt(String("AAAA"), RsaPrivate), CryptographicException);
}

TEST(RSAUtilTest, CreatedKeySignsAndVerifies) {
    auto key = Engine::Object::Create<RSAKey>();
    key->CreateKey();
    EXPECT_THAT(key->PublicKeyText.ToUtf8(), ::testing::Not(::testing::HasSubstr("<D>")));
    EXPECT_THAT(key->PrivateKeyText.ToUtf8(), ::testing::HasSubstr("<InverseQ>"));
    const String sig = RSAUtil::Sign(String("land 3"), key->PrivateKeyText);
    // Both key texts must come from the same CreateKey call: the public one verifies and encrypts,
    // the private one signs and decrypts.
    EXPECT_TRUE(RSAUtil::SignCheck(String("land 3"), sig, key->PublicKeyText));
    EXPECT_EQ(RSAUtil::Decrypt(RSAUtil::Encrypt(String("coin"), key->PublicKeyText), key->PrivateKeyText), String("coin"));
    Engine::Object::DestroyImmediate(key);
}

TEST(USecurityUtilTest, RandHexStringAndCreatedKeys) {
    // Zero and negative lengths give empty text instead of raising. The length counts hex
    // characters, not bytes, so 16 characters stand for 8 bytes.
    EXPECT_EQ(USecurityUtil::RandHexString(0), String(""));
    EXPECT_EQ(USecurityUtil::RandHexString(-3), String(""));
    const std::string hex = USecurityUtil::RandHexString(16).ToUtf8();
    EXPECT_EQ(hex.size(), 16u);
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
    auto aes = Engine::Object::Create<AESKey>();
    aes->CreateKey();
    // The created texts are passed on directly as key and IV, so their lengths have to match what
    // the cipher accepts: sixteen here and eight for DES.
    EXPECT_EQ(aes->KeyText.Length(), 16);
    EXPECT_EQ(aes->IVText.Length(), 16);
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(String("x"), aes->KeyText, aes->IVText), aes->KeyText, aes->IVText),
              String("x"));
    auto des = Engine::Object::Create<DESKey>();
    des->CreateKey();
    EXPECT_EQ(des->KeyText.Length(), 8);
    Engine::Object::DestroyImmediate(aes);
    Engine::Object::DestroyImmediate(des);
}

TEST(KeyAssetTest, SecurityExtensionUsesTheDefaultKeys) {
    EXPECT_EQ(SecurityExtension::EncryptAES(String("hello")), String("HtsO5gRwNQBua8vlXwDMMQ=="));
    EXPECT_EQ(SecurityExtension::DecryptDES(String("9GxQvERTbMU=")), String("hello"));
    EXPECT_EQ(SecurityExtension::DecryptRC4(SecurityExtension::EncryptRC4(String("x"))), String("x"));
    EXPECT_EQ(SecurityExtension::DecryptRSA(SecurityExtension::EncryptRSA(String("x"))), String("x"));
}

TEST(KeyAssetTest, MissingAssetFailsAndALaterRequestTriesAgain) {
    EXPECT_THROW(AESKey::Key(String("Tests/NoSuchKey")), Engine::NullReferenceException);
    // An asset of another type under the name is treated like a missing one, so both cases raise
    // the same exception.
    EXPECT_THROW(RC4Key::Key(String("AESKey")), Engine::NullReferenceException);  // another type under the name
    auto key = Engine::Object::Create<AESKey>();
    key->KeyText = "k";
    Engine::Resources::Register(String("Tests/NoSuchKey"), key);
    EXPECT_EQ(AESKey::Key(String("Tests/NoSuchKey")), String("k"));
    // The empty reference replaces the entry before the key is destroyed, so the name does not
    // lead to a dead object.
    Engine::Resources::Register(String("Tests/NoSuchKey"), Engine::Ref<Engine::Object>());
    Engine::Object::DestroyImmediate(key);
}

// The default caches live for the process, so this runs in a fresh child process.
TEST(KeyAssetDeathTest, MissingDefaultAssetLeavesTheCacheEmpty) {
    // The threadsafe style starts the test program again for the child, so static caches filled by
    // earlier tests are empty there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            USecurityInterface::Load([](const String&) { return Engine::Ref<Engine::Object>(); });
            bool failed = false;
            try {
                (void)AESKey::DefaultKey();
            } catch (const Engine::NullReferenceException&) {
                // A first failure is expected because the loader returns nothing. After
                // Load(nullptr) the same request has to succeed, which it can only do if the
                // failure was not remembered; exit code 0 needs both.
                failed = true;
            }
            USecurityInterface::Load(nullptr);
            std::exit(failed && AESKey::DefaultKey() == AesKeyText ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Veko::Data::Security
