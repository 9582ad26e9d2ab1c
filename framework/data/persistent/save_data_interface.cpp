/*
 * Holds the three text hooks that the save back-ends fetch and call. Each lives in a
 * function-local static, built with its default on first use, so it is ready even when another
 * static initialiser asks for it. The getters return copies, so a caller that has fetched a hook
 * keeps it when a setter later replaces the stored one.
 */
#include "framework/data/persistent/save_data_interface.h"

#include "framework/data/security/md5_util.h"
#include "framework/data/security/rc4_util.h"

namespace Veko::Data::Persistent {
namespace {

using Engine::String;
using Security::MD5Util;
using Security::RC4Util;

SaveDataInterface::TextHook& EncryptHook() {
    static SaveDataInterface::TextHook hook = [](const String& s) { return RC4Util::Encrypt(s); };
    return hook;
}
SaveDataInterface::TextHook& DecryptHook() {
    static SaveDataInterface::TextHook hook = [](const String& s) { return RC4Util::Decrypt(s); };
    return hook;
}
SaveDataInterface::TextHook& Md5Hook() {
    static SaveDataInterface::TextHook hook = [](const String& s) { return MD5Util::GetMd5(s); };
    return hook;
}

}  // namespace

SaveDataInterface::TextHook SaveDataInterface::Encrypt() { return EncryptHook(); }
void SaveDataInterface::Encrypt(TextHook hook) {
    // Calling an empty std::function throws std::bad_function_call, so a null hook is replaced
    // here and the stored one can be called unchecked.
    EncryptHook() = hook ? std::move(hook) : TextHook([](const String& s) { return RC4Util::Encrypt(s); });
}
SaveDataInterface::TextHook SaveDataInterface::Decrypt() { return DecryptHook(); }
void SaveDataInterface::Decrypt(TextHook hook) {
    DecryptHook() = hook ? std::move(hook) : TextHook([](const String& s) { return RC4Util::Decrypt(s); });
}
SaveDataInterface::TextHook SaveDataInterface::GetMd5() { return Md5Hook(); }
void SaveDataInterface::GetMd5(TextHook hook) {
    Md5Hook() = hook ? std::move(hook) : TextHook([](const String& s) { return MD5Util::GetMd5(s); });
}

}  // namespace Veko::Data::Persistent
