#pragma once
// Base of whole records saved as JSON under their key in the default module. A record type
// derives from sObject<Itself>, registers its members (Key comes from sObject's registration)
// and is saved explicitly; each save flushes the back-end. The untyped base is sObjectBase
// (registered as "Veko.Data.Persistent.sObject"), since C++ cannot name a class and a template alike.
//
//   class SaveSlotData : public sObject<SaveSlotData> { RTTR_ENABLE(sObjectBase) ... };
//   auto slot = SaveSlotData::Load("SaveSlotData");
//   if (!slot) slot = std::make_shared<SaveSlotData>("SaveSlotData");
//   SaveSlotData::Save(*slot);
#include <rttr/registration_friend.h>
#include <rttr/rttr_enable.h>

#include <memory>
#include <utility>

#include "framework/data/persistent/save_data.h"

namespace Veko::Data::Persistent {

class sObjectBase {
    RTTR_ENABLE()
    RTTR_REGISTRATION_FRIEND

public:
    virtual ~sObjectBase() = default;
    Engine::String Key() const { return key_; }

protected:
    sObjectBase() = default;
    explicit sObjectBase(Engine::String key) : key_(std::move(key)) {}
    sObjectBase(const sObjectBase&) = default;
    sObjectBase& operator=(const sObjectBase&) = default;
    void Key(Engine::String key) { key_ = std::move(key); }

private:
    Engine::String key_;
};

// No RTTR_ENABLE here: RTTR would walk the template argument (the record being registered)
// while registering the record and recurse. Records name sObjectBase as their RTTR base.
template <typename T>
class sObject : public sObjectBase {
public:
    void Save() const { Save(static_cast<const T&>(*this)); }

    static void Save(const T& record) {
        SaveData::SetObject<T>(SaveModule(), record.Key(), record);
        SaveData::Save(SaveModule());
    }
    // The record rebuilt from its stored JSON (its Key included), or null when nothing readable
    // is stored under `key`.
    static std::shared_ptr<T> Load(const Engine::String& key) {
        return SaveData::GetObject<std::shared_ptr<T>>(SaveModule(), key, std::shared_ptr<T>());
    }

protected:
    sObject() = default;
    explicit sObject(Engine::String key) : sObjectBase(std::move(key)) {}
    static Engine::String SaveModule() { return SaveData::DefaultModuleName(); }
};

}  // namespace Veko::Data::Persistent
