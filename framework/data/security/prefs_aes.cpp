/*
 * Keeps preferences as encrypted text under hashed names. Numbers become text and go through
 * SetString, which hashes the name and encrypts the value; reads take the same path backwards
 * through GetString and then parse. Calls that take a key hash it the same way, so changing the
 * hash would orphan existing entries.
 */
#include "framework/data/security/prefs_aes.h"

#include "framework/data/security/aes_util.h"
#include "framework/data/security/key_assets.h"
#include "framework/data/security/md5_util.h"
#include "platform/engine/preferences.h"
#include "platform/lang/convert.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Security {
namespace {

using Engine::Convert;
using Engine::CultureInfo;
using Engine::String;

template <typename T>
void SetNumber(const String& key, T value) {
    // The fixed culture keeps entries readable when the system language changes: 1.5 is stored
    // with a point, even where a comma is usual.
    PrefsAES::SetString(key, Convert::ToString(value, CultureInfo::InvariantCulture()));
}

// Only parse failures fall back to the default; key-asset and decryption failures reach the caller.
template <typename T>
T GetNumber(const String& key, T defaultValue) {
    // A null default tells an absent entry from stored text, which goes on to the parser.
    const String text = PrefsAES::GetString(key, String());
    if (text.IsNull()) return defaultValue;
    try {
        return Convert::ConvertText<T>(text, CultureInfo::InvariantCulture());
    } catch (const Engine::FormatException&) {
        return defaultValue;
    } catch (const Engine::OverflowException&) {
        // The type is not stored with the entry, so a value too large for the requested type, such
        // as 3000000000 read by GetInt, gives the default.
        return defaultValue;
    }
}

}  // namespace

void PrefsAES::SetString(const String& key, const String& value) {
    const String name = MD5Util::GetMd5(key);
    // Encryption completes before the store is called, so if it throws, the old entry remains.
    Engine::Preferences::SetString(name, AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
}

String PrefsAES::GetString(const String& key, const String& defaultValue) {
    const String text = Engine::Preferences::GetString(MD5Util::GetMd5(key), String::Empty());
    if (String::IsNullOrEmpty(text)) return defaultValue;
    // Uses the current default key and IV, so entries written under a different key asset cannot
    // be recovered here.
    return AESUtil::Decrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

void PrefsAES::SetInt(const String& key, int32_t value) { SetNumber(key, value); }
void PrefsAES::SetLong(const String& key, int64_t value) { SetNumber(key, value); }
void PrefsAES::SetFloat(const String& key, float value) { SetNumber(key, value); }
void PrefsAES::SetDouble(const String& key, double value) { SetNumber(key, value); }
// GetBool reads this through GetNumber, so both words must stay ones that ConvertText<bool>
// parses; otherwise it would silently return its default.
void PrefsAES::SetBool(const String& key, bool value) { SetString(key, String(value ? "True" : "False")); }

int32_t PrefsAES::GetInt(const String& key, int32_t defaultValue) { return GetNumber(key, defaultValue); }
int64_t PrefsAES::GetLong(const String& key, int64_t defaultValue) { return GetNumber(key, defaultValue); }
float PrefsAES::GetFloat(const String& key, float defaultValue) { return GetNumber(key, defaultValue); }
double PrefsAES::GetDouble(const String& key, double defaultValue) { return GetNumber(key, defaultValue); }
bool PrefsAES::GetBool(const String& key, bool defaultValue) { return GetNumber(key, defaultValue); }

bool PrefsAES::HasKey(const String& key) { return Engine::Preferences::HasKey(MD5Util::GetMd5(key)); }
void PrefsAES::DeleteKey(const String& key) { Engine::Preferences::DeleteKey(MD5Util::GetMd5(key)); }
void PrefsAES::DeleteAll() { Engine::Preferences::DeleteAll(); }
void PrefsAES::Save() { Engine::Preferences::Save(); }

}  // namespace Veko::Data::Security
