/*
 * Encrypts text on each write and decrypts it on each read, so repeated reads repeat the AES work.
 * Enumeration decrypts once and then walks its own plain copy.
 */
#include "framework/data/security/anti_cheat_string.h"

#include "framework/data/security/aes_util.h"
#include "framework/data/security/c_global.h"
#include "framework/data/security/detail/anti_cheat_value_impl.h"
#include "framework/data/security/serialization_info.h"

namespace Veko::Data::Security {

using Engine::String;

// The index runs from -1 before the start to the length after the end, and stays there on further
// calls. For "ab" it goes 0, 1, then 2 with false; a null text counts as empty.
bool cString::CharEnumerator::MoveNext() noexcept {
    const int32_t length = text_.IsNull() ? 0 : text_.Length();
    if (index_ + 1 < length) {
        ++index_;
        return true;
    }
    index_ = length;
    return false;
}

char16_t cString::CharEnumerator::Current() const {
    if (index_ < 0) throw Engine::InvalidOperationException(String("Enumeration has not started. Call MoveNext."));
    if (index_ >= text_.Length()) throw Engine::InvalidOperationException(String("Enumeration already finished."));
    return text_[index_];
}

cString::cString(const String& value) { Value(value); }

cString::cString(const SerializationInfo& info) { Value(info.GetValue<String>("Value")); }

String cString::Value() const { return AESUtil::Decrypt(value_, cGlobal::KeyStr(), cGlobal::KeyStr()); }

// Must use the same key and IV as the getter above, or stored text could not be read back.
void cString::Value(String value) { value_ = AESUtil::Encrypt(value, cGlobal::KeyStr(), cGlobal::KeyStr()); }

rttr::variant cString::Clone() const { return rttr::variant(*this); }

void cString::GetObjectData(SerializationInfo& info) const { info.AddValue("Value", Value()); }

template class AntiCheatScalar<cString, String>;

}  // namespace Veko::Data::Security
