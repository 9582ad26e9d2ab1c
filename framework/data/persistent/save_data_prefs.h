#pragma once
// Back-end 0: every entry in the engine's preferences store under module + "." + key, as
// invariant text (value path) or compact JSON (object path). With SaveData::EncryptSave on,
// entries go through PrefsAES. Nothing is kept in memory and no write flushes the store.
#include "framework/data/persistent/save_data_base.h"

namespace Veko::Data::Persistent {

class SaveDataPrefs : public SaveDataBase {
public:
    explicit SaveDataPrefs(bool encrypt) : SaveDataBase(encrypt) {}

    static Engine::String StoreKey(const Engine::String& module, const Engine::String& key) {
        return module + Engine::String(".") + key;
    }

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
    void Release() override {}
    void Release(const Engine::String&) override {}

private:
    static Engine::String ReadText(const Engine::String& storeKey);
    static void WriteText(const Engine::String& storeKey, const Engine::String& text);
};

}  // namespace Veko::Data::Persistent
