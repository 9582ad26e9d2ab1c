// Damaged and hostile RSA XML key texts: each is refused with CryptographicException naming what
// is wrong (the element, the XML, the key), never a crash or a key silently made of part of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/security/cryptographic_exception.h"
#include "framework/data/security/rsa_util.h"
#include "platform/lang/base64.h"

namespace Veko::Data::Security {
namespace {

using Engine::String;

const std::string Modulus =
    "0sjqvhZhUAu5qRQbw9irxdTKJm55hY4MuV3c6jxdO/EkC8GxpUIGlAnCveWWgkj63S4C2bAOg0RYhIYU3d1C0VAC8dhbxcKNupfZ9JQKETVXYs03"
    "x/O19n69VJ7piYm8WxqRTDhB2PlFooz3fUby1hevdpYoxtfbo+jXjWCGJUs=";
// Puts the parts into the XML exactly as given, without escaping or checking them, so a damaged
// part reaches the parser unchanged. The rest parameter lands after Exponent, still inside the
// root element, which is where the private elements go.
std::string Key(const std::string& modulus, const std::string& exponent, const std::string& rest = "") {
    return "<RSAKeyValue><Modulus>" + modulus + "</Modulus><Exponent>" + exponent + "</Exponent>" + rest +
           "</RSAKeyValue>";
}

TEST(RsaKeyBadInputTest, EachDamagedKeyIsRefusedWithItsReason) {
    // One row of the table: the key text, the operation to try it with, and a fragment that the
    // exception message must contain.
    struct Case {
        const char* name;
        std::string key;
        bool privateUse;  // signing, which needs the private part
        const char* says;
    };
    const std::string huge = Engine::Base64::Encode(std::vector<uint8_t>(4096, 0xC5)).ToUtf8();  // 32,768 bits
    // The truncated row keeps 60 characters: 22 for the two opening tags and 38 of the modulus, so
    // no element is closed. "AQ" lacks the padding that makes Base64 a multiple of four
    // characters, while "AQ==" is valid and gives one byte. In the public-key row nothing is
    // damaged; only signing refuses it. The row with D alone must name P, the next private element
    // it lacks.
    const std::vector<Case> cases{
        {"empty", "", false, "not an RSAKeyValue element"},
        {"another element", "<DSAKeyValue/>", false, "not an RSAKeyValue element"},
        {"truncated", Key(Modulus, "AQAB").substr(0, 60), false, "not well-formed XML"},
        {"no modulus", "<RSAKeyValue><Exponent>AQAB</Exponent></RSAKeyValue>", false, "'Modulus'"},
        {"empty modulus", Key("", "AQAB"), false, "'Modulus'"},
        {"modulus not Base64", Key("****", "AQAB"), false, "'Modulus'"},
        {"no exponent", "<RSAKeyValue><Modulus>" + Modulus + "</Modulus></RSAKeyValue>", false, "'Exponent'"},
        {"exponent cut", Key(Modulus, "AQ"), false, "'Exponent'"},
        {"modulus of one byte", Key("AQ==", "AQAB"), false, "Bad Length."},
        {"modulus beyond the size limit", Key(huge, "AQAB"), false, "RSA"},
        {"public key to sign with", Key(Modulus, "AQAB"), true, "Key does not exist."},
        {"private parts missing", Key(Modulus, "AQAB", "<D>AQAB</D>"), true, "'P'"},
        {"private part not Base64", Key(Modulus, "AQAB", "<D>AQAB</D><P>!!</P>"), true, "'P'"},
        {"unclosed private part", Key(Modulus, "AQAB", "<D>AQAB"), true, "not well-formed XML"},
    };
    const std::vector<uint8_t> message{1, 2, 3};
    for (const Case& c : cases) {
        // Adds the row's name to each failure below, since all the rows share the same assertions.
        SCOPED_TRACE(c.name);
        try {
            if (c.privateUse) (void)RSAUtil::Sign(std::span<const uint8_t>(message), String(c.key));
            else (void)RSAUtil::Encrypt(std::span<const uint8_t>(message), String(c.key));
            // Reached only when the call returned normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const CryptographicException& e) {
            // Only a fragment is compared, so the wording around the named element or reason may
            // change freely.
            EXPECT_THAT(e.Message().ToUtf8(), ::testing::HasSubstr(c.says));
        }
        // A signature check with such a key is simply false.
        EXPECT_FALSE(RSAUtil::SignCheck(std::span<const uint8_t>(message), String("AAAA"), String(c.key)));
    }
}

}  // namespace
}  // namespace Veko::Data::Security
