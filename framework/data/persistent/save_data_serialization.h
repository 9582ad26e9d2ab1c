#pragma once
// Back-end 3: each module is one SaveDataObject in one file under SaveData::SavePath(), written by
// Engine::BinarySerializer (never encrypted; EncryptSave only changes the file name). Touched
// modules stay cached; files change only on Save, SaveAsync and Clear, and are replaced atomically.
//
// A well-formed file whose object is not a SaveDataObject reads as absent (the module starts
// empty). A damaged or foreign file (JSON, truncated, newer, naming an unknown or unregistered
// type) raises SerializationException, leaves the cache as it was and is never overwritten by a
// later Save of that module. Every object stored must be serialisable: Save fails naming the type
// of one that is not.
#include <memory>

#include "framework/data/persistent/save_data_file_backend.h"
#include "platform/lang/collections.h"

namespace Veko::Data::Persistent {

// A module's entries: values as themselves, objects as the very object stored (a shared
// reference stays shared with the caller until the module is read from its file again).
// Registered as "Veko.Data.Persistent.SaveDataSerialization.SaveDataObject".
struct SaveDataObject {
    Engine::Dictionary<Engine::String, rttr::variant> Data;
};

class SaveDataSerialization : public SaveDataFileBackend<std::shared_ptr<SaveDataObject>> {
public:
    using SaveDataObject = Persistent::SaveDataObject;
    using ObjectPtr = std::shared_ptr<SaveDataObject>;

    explicit SaveDataSerialization(bool encrypt);

    void SetValue(const Engine::String& module, const Engine::String& key, const rttr::variant& value) override;
    void SetObject(const Engine::String& module, const Engine::String& key, const rttr::variant& obj) override;
    rttr::variant GetValue(const Engine::String& module, const Engine::String& key, const rttr::variant& defaultValue,
                           const rttr::type& type) override;
    // The entry itself: a value type must be held exactly, a class must be the type or derive
    // from it; anything else is an InvalidCastException.
    rttr::variant GetObject(const Engine::String& module, const Engine::String& key, const rttr::variant& defaultObj,
                            const rttr::type& type) override;
    void Delete(const Engine::String& module, const Engine::String& key) override;
    using SaveDataBase::Delete;

    // The object in the module's file; null without a file or when it holds another object.
    static ObjectPtr GetSerializeObject(const Engine::String& module);
    ObjectPtr GetData(const Engine::String& module) { return Module(module); }
    void SetData(const Engine::String& module, const Engine::String& key, const rttr::variant& value);

protected:
    ObjectPtr Parse(const Engine::String& module, const std::optional<std::string>& bytes) override;
    std::string FileBytes(const Engine::String& module) override;

private:
    static ObjectPtr FromBytes(const std::string& bytes);
};

}  // namespace Veko::Data::Persistent
