/*
 * Declares encrypt and decrypt pairs that take only the text, so call sites never handle a key;
 * text encrypted by one function goes back through the decrypt function of the same cipher.
 */
#pragma once
// Text shortcuts to the ciphers with their default keys.
#include "platform/lang/string.h"

namespace Veko::Data::Security::SecurityExtension {

Engine::String EncryptAES(const Engine::String& str);
Engine::String DecryptAES(const Engine::String& str);
Engine::String EncryptDES(const Engine::String& str);
Engine::String DecryptDES(const Engine::String& str);
Engine::String EncryptRC4(const Engine::String& str);
Engine::String DecryptRC4(const Engine::String& str);
Engine::String EncryptRSA(const Engine::String& str);
Engine::String DecryptRSA(const Engine::String& str);

}  // namespace Veko::Data::Security::SecurityExtension
