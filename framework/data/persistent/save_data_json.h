#pragma once
// Back-end 1: each module is one JSON object in one file under SaveData::SavePath(), tab-formatted,
// or compact and passed through SaveDataInterface::Encrypt while SaveData::EncryptSave is on.
// Touched modules stay cached in memory; files change only on Save, SaveAsync and Clear.
// Asynchronous forms do the file work on the save worker; decryption, parsing and the cache stay
// on the main thread.
#include <memory>
#include <utility>
#include <vector>

#include "framework/data/json/j_object.h"
#include "framework/data/persistent/save_data_base.h"

namespace Veko::Data::Persistent {

class SaveDataJson : public SaveDataBase {
public:
    using ModuleCache = std::vector<std::pair<Engine::String, Json::JObjectPtr>>;

    explicit SaveDataJson(bool encrypt);

    // The cached modules, in the order they were first touched.
    const ModuleCache& ModDic() const noexcept { return modDic_; }

    void SetValue(const Engine::String& module, const Engine::String& key, const rttr::variant& value) override;
    void SetObject(const Engine::String& module, const Engine::String& key, const rttr::variant& obj) override;
    rttr::variant GetValue(const Engine::String& module, const Engine::String& key, const rttr::variant& defaultValue,
                           const rttr::type& type) override;
    rttr::variant GetObject(const Engine::String& module, const Engine::String& key, const rttr::variant& defaultObj,
                            const rttr::type& type) override;
    void Load(const Engine::String& module) override;
    void Load() override;
    void LoadAsync(const Engine::String& module, Callback onDone) override;
    void LoadAsync(Callback onDone) override;
    void Delete(const Engine::String& module, const Engine::String& key) override;
    using SaveDataBase::Delete;
    void Save(const Engine::String& module) override;
    void Save() override;
    void SaveAsync(const Engine::String& module, Callback onDone) override;
    void SaveAsync(Callback onDone) override;
    void Clear(const Engine::String& module) override;
    void Clear() override;
    void Release() override;
    void Release(const Engine::String& module) override;

private:
    Json::JObjectPtr* Find(const Engine::String& module);
    void Store(const Engine::String& module, Json::JObjectPtr obj);
    // The file's text (decrypted while encryption is on); null when there is no file.
    static Engine::String GetTextAsset(const Engine::String& module);
    // Refuses a text holding no JSON object, so a damaged file is never overwritten unnoticed.
    static Json::JObjectPtr ParseModule(const Engine::String& module, const Engine::String& text);
    Json::JObjectPtr GetJson(const Engine::String& module);
    void SetJsonValue(const Engine::String& module, const Engine::String& key, const Engine::String& text);
    void SetJsonObj(const Engine::String& module, const Engine::String& key, const Engine::String& json);
    // The file content Save writes for the module now.
    std::string FileBytes(const Engine::String& module);

    ModuleCache modDic_;
    // Lets a pending asynchronous load notice that this back-end is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Veko::Data::Persistent
