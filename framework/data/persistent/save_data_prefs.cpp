/*
 * Maps the save calls straight onto the preferences store. Each read, write and delete builds the
 * "module.key" name and picks the plain store or PrefsAES by SaveData::EncryptSave at that moment,
 * so an entry has to be read and deleted under the setting it was written with. A module exists
 * only as a name prefix, which is why saving one module flushes the whole store, while loading,
 * and clearing a single module, throw.
 */
#include "framework/data/persistent/save_data_prefs.h"

#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_data_object.h"
#include "framework/data/security/prefs_aes.h"
#include "framework/extension/object_extension.h"
#include "platform/engine/preferences.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Persistent {

using Engine::String;
namespace ObjectExtension = Veko::Extension::ObjectExtension;

String SaveDataPrefs::ReadText(const String& storeKey) {
    if (SaveData::EncryptSave()) return Security::PrefsAES::GetString(storeKey, String());
    return Engine::Preferences::GetString(storeKey, String::Empty());
}

void SaveDataPrefs::WriteText(const String& storeKey, const String& text) {
    if (SaveData::EncryptSave()) Security::PrefsAES::SetString(storeKey, text.IsNull() ? String::Empty() : text);
    else Engine::Preferences::SetString(storeKey, text);
}

void SaveDataPrefs::SetValue(const String& module, const String& key, const rttr::variant& value) {
    const rttr::variant text = ObjectExtension::CastType(value, rttr::type::get<String>());
    // For module "Player", key "Level" and value 100, this writes the text "100" under
    // "Player.Level".
    WriteText(StoreKey(module, key), text.is_valid() ? text.get_value<String>() : String());
}

rttr::variant SaveDataPrefs::GetValue(const String& module, const String& key, const rttr::variant& defaultValue,
                                      const rttr::type& type) {
    const String text = ReadText(StoreKey(module, key));
    // ReadText gives an empty text for an absent key, so a stored empty text cannot be told from a
    // missing one: saving "" and reading it back gives defaultValue.
    if (String::IsNullOrEmpty(text)) return defaultValue;
    return ObjectExtension::CastType(rttr::variant(text), type);
}

void SaveDataPrefs::SetObject(const String& module, const String& key, const rttr::variant& obj) {
    WriteText(StoreKey(module, key), Detail::ObjectToJson(obj));
}

rttr::variant SaveDataPrefs::GetObject(const String& module, const String& key, const rttr::variant& defaultObj,
                                       const rttr::type& type) {
    const String text = ReadText(StoreKey(module, key));
    // Only an absent or empty entry is settled here; a text that cannot be read as the type also
    // ends in defaultObj, but inside JsonToObject, which logs it.
    if (String::IsNullOrEmpty(text)) return defaultObj;
    return Detail::JsonToObject(text, type, defaultObj);
}

void SaveDataPrefs::Delete(const String& module, const String& key) {
    const String storeKey = StoreKey(module, key);
    if (SaveData::EncryptSave()) Security::PrefsAES::DeleteKey(storeKey);
    else Engine::Preferences::DeleteKey(storeKey);
}

// The flush takes no module, so pending entries of other modules are written as well.
void SaveDataPrefs::Save(const String&) { Engine::Preferences::Save(); }
void SaveDataPrefs::Save() { Engine::Preferences::Save(); }
// DeleteAll takes no prefix, so preferences set outside the save system are removed too.
void SaveDataPrefs::Clear() { Engine::Preferences::DeleteAll(); }

// Getters read the store on each call, so there is no module copy to fill; the call throws instead
// of passing silently.
void SaveDataPrefs::Load(const String&) { throw Engine::Exception(String("SaveData - Prefs not support load!")); }
void SaveDataPrefs::Load() { throw Engine::Exception(String("SaveData - Prefs not support load!")); }
void SaveDataPrefs::LoadAsync(const String&, Callback) {
    throw Engine::Exception(String("SaveData - Prefs not support async load!"));
}
void SaveDataPrefs::LoadAsync(Callback) { throw Engine::Exception(String("SaveData - Prefs not support async load!")); }
// The flush comes first and runs on the calling thread, so the entries are already handed to the
// store's Save when the exception reaches the caller; onDone is not called.
void SaveDataPrefs::SaveAsync(const String&, Callback) {
    Engine::Preferences::Save();
    throw Engine::Exception(String("SaveData - Prefs not support async save!"));
}
void SaveDataPrefs::SaveAsync(Callback) {
    Engine::Preferences::Save();
    throw Engine::Exception(String("SaveData - Prefs not support async save!"));
}
void SaveDataPrefs::Clear(const String&) {
    throw Engine::Exception(String("SaveData - Prefs not support clear with module!"));
}

}  // namespace Veko::Data::Persistent
