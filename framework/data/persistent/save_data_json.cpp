/*
 * Keeps each module as one JSON object. Writes fetch it through GetJson, change an entry and pass
 * it to Store; reads look the key up in the same object and convert the token. The value path
 * stores text and casts it back, while the object path stores a JSON tree built by ObjectToJson.
 * Parse and FileBytes mirror each other: one encrypts and then encodes, the other decodes and then
 * decrypts, both by the SaveData::EncryptSave setting of that moment.
 */
#include "framework/data/persistent/save_data_json.h"

#include "framework/data/json/j_value.h"
#include "framework/data/json/json_exception.h"
#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_data_files.h"
#include "framework/data/persistent/save_data_interface.h"
#include "framework/data/persistent/save_data_object.h"
#include "framework/extension/object_extension.h"
#include "platform/lang/exceptions.h"

namespace Veko::Data::Persistent {

using Engine::String;
namespace ObjectExtension = Veko::Extension::ObjectExtension;

SaveDataJson::SaveDataJson(bool encrypt) : SaveDataFileBackend(encrypt) {}

Json::JObjectPtr SaveDataJson::Parse(const String& module, const std::optional<std::string>& bytes) {
    String text = bytes ? Detail::DecodeSaveText(*bytes) : String();
    if (bytes && SaveData::EncryptSave()) text = SaveDataInterface::Decrypt()(text);
    // No file and an empty text both start the module as an empty object, so a first save needs no
    // special case.
    if (String::IsNullOrEmpty(text)) return std::make_shared<Json::JObject>();
    const String where = String("SaveData - the save file '") + GetSavePath(module) + String("' of module '") + module;
    Json::JObjectPtr obj;
    try {
        obj = Json::JObject::Parse(text);
    } catch (const Json::JsonException& e) {
        // The reader's own message names no file; the caller needs to know which save is damaged.
        throw Engine::FormatException(where + String("' is not a readable JSON object: ") + e.Message());
    } catch (const Engine::InvalidCastException& e) {  // an integer beyond the 64-bit range
        throw Engine::FormatException(where + String("' is not a readable JSON object: ") + e.Message());
    }
    if (!obj) throw Engine::FormatException(where + String("' holds no JSON object."));
    return obj;
}

void SaveDataJson::SetJsonValue(const String& module, const String& key, const String& text) {
    Json::JObjectPtr obj = GetJson(module);
    // A null text becomes a JSON null, which GetValue treats like a missing key and answers with
    // the default.
    obj->Item(key, text.IsNull() ? Json::JTokenPtr(std::make_shared<Json::JNull>()) : Json::JValue::Of(text));
    Store(module, obj);
}

void SaveDataJson::SetJsonObj(const String& module, const String& key, const String& json) {
    Json::JObjectPtr obj = GetJson(module);
    obj->Item(key, Json::JToken::Parse(json));  // a list maps to an array, which an object parse refuses
    Store(module, obj);
}

void SaveDataJson::SetValue(const String& module, const String& key, const rttr::variant& value) {
    // Values are held as text whatever their type: the number 4 is stored as "4", and GetValue
    // casts it back to the type asked for.
    const rttr::variant text = ObjectExtension::CastType(value, rttr::type::get<String>());
    SetJsonValue(module, key, text.is_valid() ? text.get_value<String>() : String());
}

void SaveDataJson::SetObject(const String& module, const String& key, const rttr::variant& obj) {
    SetJsonObj(module, key, Detail::ObjectToJson(obj));
}

namespace {
// A missing key and a key holding JSON null count alike, so both getters give the caller's default
// for either.
bool IsEmptyToken(const Json::JTokenPtr& token) {
    return !token || token->Type() == Json::JType::None || token->Type() == Json::JType::Null;
}
}  // namespace

rttr::variant SaveDataJson::GetValue(const String& module, const String& key, const rttr::variant& defaultValue,
                                     const rttr::type& type) {
    const Json::JTokenPtr token = GetJson(module)->Get(key);
    if (IsEmptyToken(token)) return defaultValue;
    // Objects and arrays are not JValue tokens, so an entry written by SetObject and read through
    // here is cast from its JSON text.
    const auto* value = dynamic_cast<const Json::JValue*>(token.get());
    return ObjectExtension::CastType(value ? value->Value() : rttr::variant(token->ToString()), type);
}

rttr::variant SaveDataJson::GetObject(const String& module, const String& key, const rttr::variant& defaultObj,
                                      const rttr::type& type) {
    const Json::JTokenPtr token = GetJson(module)->Get(key);
    if (IsEmptyToken(token)) return defaultObj;
    // The token goes back to text so that the null and fallback rules of JsonToObject apply here
    // as they do in the preferences back-end.
    return Detail::JsonToObject(token->ToString(), type, defaultObj);
}

// Changes the cached object only; the key stays in the file until the module is next saved.
void SaveDataJson::Delete(const String& module, const String& key) { GetJson(module)->Remove(key); }

std::string SaveDataJson::FileBytes(const String& module) {
    const Json::JObjectPtr obj = GetJson(module);
    const bool encrypt = SaveData::EncryptSave();
    String text = encrypt ? obj->ToString() : obj->ToFormatString();
    if (encrypt) text = SaveDataInterface::Encrypt()(text);
    return text.ToUtf8();
}

}  // namespace Veko::Data::Persistent
