#pragma once
// Back-end 1: each module is one JSON object in one file under SaveData::SavePath(), tab-formatted,
// or compact and passed through SaveDataInterface::Encrypt while SaveData::EncryptSave is on.
// Touched modules stay cached in memory; files change only on Save, SaveAsync and Clear.
// Asynchronous forms do the file work on the save worker; decryption, parsing and the cache stay
// on the main thread.
#include "framework/data/json/j_object.h"
#include "framework/data/persistent/save_data_file_backend.h"

namespace Veko::Data::Persistent {

class SaveDataJson : public SaveDataFileBackend<Json::JObjectPtr> {
public:
    explicit SaveDataJson(bool encrypt);

    void SetValue(const Engine::String& module, const Engine::String& key, const rttr::variant& value) override;
    void SetObject(const Engine::String& module, const Engine::String& key, const rttr::variant& obj) override;
    rttr::variant GetValue(const Engine::String& module, const Engine::String& key, const rttr::variant& defaultValue,
                           const rttr::type& type) override;
    rttr::variant GetObject(const Engine::String& module, const Engine::String& key, const rttr::variant& defaultObj,
                            const rttr::type& type) override;
    void Delete(const Engine::String& module, const Engine::String& key) override;
    using SaveDataBase::Delete;

protected:
    // Refuses a text holding no JSON object, so a damaged file is never overwritten unnoticed.
    Json::JObjectPtr Parse(const Engine::String& module, const std::optional<std::string>& bytes) override;
    std::string FileBytes(const Engine::String& module) override;

private:
    Json::JObjectPtr GetJson(const Engine::String& module) { return Module(module); }
    void SetJsonValue(const Engine::String& module, const Engine::String& key, const Engine::String& text);
    void SetJsonObj(const Engine::String& module, const Engine::String& key, const Engine::String& json);
};

}  // namespace Veko::Data::Persistent
