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

SaveDataJson::SaveDataJson(bool encrypt) : SaveDataBase(encrypt) {}

Json::JObjectPtr* SaveDataJson::Find(const String& module) {
    for (auto& [name, obj] : modDic_)
        if (name == module) return &obj;
    return nullptr;
}

void SaveDataJson::Store(const String& module, Json::JObjectPtr obj) {
    if (Json::JObjectPtr* slot = Find(module)) *slot = std::move(obj);
    else modDic_.emplace_back(module, std::move(obj));
}

String SaveDataJson::GetTextAsset(const String& module) {
    const std::optional<std::string> bytes = Detail::ReadSaveFile(GetSavePath(module));
    if (!bytes) return String();
    const String text = Detail::DecodeSaveText(*bytes);
    return SaveData::EncryptSave() ? SaveDataInterface::Decrypt()(text) : text;
}

Json::JObjectPtr SaveDataJson::ParseModule(const String& module, const String& text) {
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

Json::JObjectPtr SaveDataJson::GetJson(const String& module) {
    if (Json::JObjectPtr* cached = Find(module)) return *cached;
    const String text = GetTextAsset(module);
    Json::JObjectPtr obj = String::IsNullOrEmpty(text) ? std::make_shared<Json::JObject>() : ParseModule(module, text);
    modDic_.emplace_back(module, obj);
    return obj;
}

void SaveDataJson::SetJsonValue(const String& module, const String& key, const String& text) {
    Json::JObjectPtr obj = GetJson(module);
    obj->Item(key, text.IsNull() ? Json::JTokenPtr(std::make_shared<Json::JNull>()) : Json::JValue::Of(text));
    Store(module, obj);
}

void SaveDataJson::SetJsonObj(const String& module, const String& key, const String& json) {
    // The mapper has already logged why it wrote nothing; the old entry stays.
    if (String::IsNullOrEmpty(json)) return;
    Json::JObjectPtr obj = GetJson(module);
    obj->Item(key, Json::JToken::Parse(json));  // a list maps to an array, which an object parse refuses
    Store(module, obj);
}

void SaveDataJson::SetValue(const String& module, const String& key, const rttr::variant& value) {
    const rttr::variant text = ObjectExtension::CastType(value, rttr::type::get<String>());
    SetJsonValue(module, key, text.is_valid() ? text.get_value<String>() : String());
}

void SaveDataJson::SetObject(const String& module, const String& key, const rttr::variant& obj) {
    SetJsonObj(module, key, Detail::ObjectToJson(obj, key));
}

namespace {
bool IsEmptyToken(const Json::JTokenPtr& token) {
    return !token || token->Type() == Json::JType::None || token->Type() == Json::JType::Null;
}
}  // namespace

rttr::variant SaveDataJson::GetValue(const String& module, const String& key, const rttr::variant& defaultValue,
                                     const rttr::type& type) {
    const Json::JTokenPtr token = GetJson(module)->Get(key);
    if (IsEmptyToken(token)) return defaultValue;
    const auto* value = dynamic_cast<const Json::JValue*>(token.get());
    return ObjectExtension::CastType(value ? value->Value() : rttr::variant(token->ToString()), type);
}

rttr::variant SaveDataJson::GetObject(const String& module, const String& key, const rttr::variant& defaultObj,
                                      const rttr::type& type) {
    const Json::JTokenPtr token = GetJson(module)->Get(key);
    if (IsEmptyToken(token)) return defaultObj;
    return Detail::JsonToObject(token->ToString(), type, defaultObj);
}

void SaveDataJson::Delete(const String& module, const String& key) { GetJson(module)->Remove(key); }

void SaveDataJson::Load(const String& module) { (void)GetJson(module); }
void SaveDataJson::Load() { Load(SaveData::DefaultModuleName()); }

std::string SaveDataJson::FileBytes(const String& module) {
    const Json::JObjectPtr obj = GetJson(module);
    const bool encrypt = SaveData::EncryptSave();
    String text = encrypt ? obj->ToString() : obj->ToFormatString();
    if (encrypt) text = SaveDataInterface::Encrypt()(text);
    return text.ToUtf8();
}

void SaveDataJson::Save(const String& module) {
    const String path = GetSavePath(module);
    const std::string bytes = FileBytes(module);
    Detail::SaveWorker::WaitIdle();  // an older pending write must not land over this one
    Detail::WriteSaveFile(path, bytes);
}

void SaveDataJson::Save() {
    const ModuleCache modules = modDic_;
    for (const auto& entry : modules) Save(entry.first);
}

void SaveDataJson::SaveAsync(const String& module, Callback onDone) {
    // The content is taken now, so later changes wait for the next save.
    String path = GetSavePath(module);
    std::string bytes = FileBytes(module);
    Detail::SaveWorker::Post(
        [path = std::move(path), bytes = std::move(bytes)]() -> Detail::SaveWorker::Continuation {
            Detail::WriteSaveFile(path, bytes);
            return nullptr;
        },
        std::move(onDone));
}

void SaveDataJson::SaveAsync(Callback onDone) {
    std::vector<std::pair<String, std::string>> files;
    for (const auto& entry : modDic_) files.emplace_back(GetSavePath(entry.first), FileBytes(entry.first));
    Detail::SaveWorker::Post(
        [files = std::move(files)]() -> Detail::SaveWorker::Continuation {
            for (const auto& [path, bytes] : files) Detail::WriteSaveFile(path, bytes);
            return nullptr;
        },
        std::move(onDone));
}

void SaveDataJson::LoadAsync(const String& module, Callback onDone) {
    if (Find(module)) {
        Detail::SaveWorker::Post([]() -> Detail::SaveWorker::Continuation { return nullptr; }, std::move(onDone));
        return;
    }
    const String path = GetSavePath(module);
    std::weak_ptr<char> alive = alive_;
    Detail::SaveWorker::Post(
        [this, alive, module, path]() -> Detail::SaveWorker::Continuation {
            std::optional<std::string> bytes = Detail::ReadSaveFile(path);
            return [this, alive, module, bytes = std::move(bytes)] {
                // A back-end dropped meanwhile, or a module touched meanwhile, keeps what it has.
                if (alive.expired() || Find(module)) return;
                String text = bytes ? Detail::DecodeSaveText(*bytes) : String();
                if (bytes && SaveData::EncryptSave()) text = SaveDataInterface::Decrypt()(text);
                Store(module,
                      String::IsNullOrEmpty(text) ? std::make_shared<Json::JObject>() : ParseModule(module, text));
            };
        },
        std::move(onDone));
}

void SaveDataJson::LoadAsync(Callback onDone) { LoadAsync(SaveData::DefaultModuleName(), std::move(onDone)); }

void SaveDataJson::Clear(const String& module) {
    const String path = GetSavePath(module);
    Release(module);
    Detail::SaveWorker::WaitIdle();
    Detail::DeleteSaveFile(path);
}

void SaveDataJson::Clear() {
    modDic_.clear();
    Detail::SaveWorker::WaitIdle();
    Detail::DeleteFilesIn(SaveData::SavePath());
}

void SaveDataJson::Release() { modDic_.clear(); }

void SaveDataJson::Release(const String& module) {
    for (auto it = modDic_.begin(); it != modDic_.end(); ++it)
        if (it->first == module) {
            modDic_.erase(it);
            return;
        }
}

}  // namespace Veko::Data::Persistent
