/*
 * Forwards each text call to the one-argument overload of the matching utility class, adding no
 * checks or conversions of its own. For RSA that overload encrypts with the default public key and
 * decrypts with the default private key, so RSAUtil's length limit and exceptions apply here too.
 */
#include "framework/data/security/security_extension.h"

#include "framework/data/security/aes_util.h"
#include "framework/data/security/des_util.h"
#include "framework/data/security/rc4_util.h"
#include "framework/data/security/rsa_util.h"

namespace Veko::Data::Security::SecurityExtension {

using Engine::String;

String EncryptAES(const String& str) { return AESUtil::Encrypt(str); }
String DecryptAES(const String& str) { return AESUtil::Decrypt(str); }
String EncryptDES(const String& str) { return DESUtil::Encrypt(str); }
String DecryptDES(const String& str) { return DESUtil::Decrypt(str); }
String EncryptRC4(const String& str) { return RC4Util::Encrypt(str); }
String DecryptRC4(const String& str) { return RC4Util::Decrypt(str); }
String EncryptRSA(const String& str) { return RSAUtil::Encrypt(str); }
String DecryptRSA(const String& str) { return RSAUtil::Decrypt(str); }

}  // namespace Veko::Data::Security::SecurityExtension
