#pragma once
// The persistence facade: typed values and whole objects under text keys, grouped in modules,
// forwarded to the back-end chosen by Type(). Key-only forms use DefaultModuleName(), the
// product name. Main thread only.
//
// Set/Get pick the value path for the types of SaveDataBase::ValueTypeDefine and the object path
// for every other type; SetValue/GetValue and SetObject/GetObject force a path.
// Module names become file names in the file back-ends, so a module holding a path separator,
// ".." or a rooted path is refused with an ArgumentException.
#include <memory>

#include "framework/data/json/json_type_adapter.h"
#include "framework/data/persistent/isave_data.h"
#include "framework/data/persistent/save_type.h"
#include "framework/data/security/anti_cheat_bool.h"

namespace Veko::Data::Persistent {

class SaveData {
public:
    static SaveType Type();
    // Another value drops the current back-end (unsaved file caches included).
    static void Type(SaveType value);
    static Engine::String DefaultModuleName();
    // <persistent data>/Save, created when the cached path is empty and no folder exists there.
    static Engine::String SavePath();
    static Engine::String SaveFileExt() { return Engine::String(".sav"); }
    static Security::cBool EncryptSave();
    static void EncryptSave(Security::cBool value);

    // Back to the state of a new run: no back-end, no cached save path, Type Prefs, EncryptSave
    // off (a test binding the persistent-data folder anew starts from here).
    static void Reset();

    // A new back-end of that kind, or null for a kind without one.
    static std::shared_ptr<ISaveData> CreateSaveDataInstance(SaveType type, bool encrypt);

    template <typename T>
    static void Set(const Engine::String& module, const Engine::String& key, const T& value) {
        if (IsValueType(rttr::type::get<T>())) SetValue<T>(module, key, value);
        else SetObject<T>(module, key, value);
    }
    template <typename T>
    static void Set(const Engine::String& key, const T& value) { Set<T>(DefaultModuleName(), key, value); }
    template <typename T>
    static T Get(const Engine::String& module, const Engine::String& key, const T& defaultValue) {
        return IsValueType(rttr::type::get<T>()) ? GetValue<T>(module, key, defaultValue)
                                                 : GetObject<T>(module, key, defaultValue);
    }
    template <typename T>
    static T Get(const Engine::String& key, const T& defaultValue) { return Get<T>(DefaultModuleName(), key, defaultValue); }

    template <typename T>
    static void SetValue(const Engine::String& module, const Engine::String& key, const T& value) {
        Impl(module).SetValue(module, key, rttr::variant(value));
    }
    template <typename T>
    static void SetValue(const Engine::String& key, const T& value) { SetValue<T>(DefaultModuleName(), key, value); }
    template <typename T>
    static T GetValue(const Engine::String& module, const Engine::String& key, const T& defaultValue) {
        return Unbox<T>(Impl(module).GetValue(module, key, rttr::variant(defaultValue), rttr::type::get<T>()));
    }
    template <typename T>
    static T GetValue(const Engine::String& key, const T& defaultValue) {
        return GetValue<T>(DefaultModuleName(), key, defaultValue);
    }

    template <typename T>
    static void SetObject(const Engine::String& module, const Engine::String& key, const T& obj) {
        Json::RegisterType<T>();  // lists, dictionaries and enumerations must be described to the mapper
        Impl(module).SetObject(module, key, rttr::variant(obj));
    }
    template <typename T>
    static void SetObject(const Engine::String& key, const T& obj) { SetObject<T>(DefaultModuleName(), key, obj); }
    template <typename T>
    static T GetObject(const Engine::String& module, const Engine::String& key, const T& defaultObj) {
        Json::RegisterType<T>();
        rttr::variant v = Impl(module).GetObject(module, key, rttr::variant(defaultObj), rttr::type::get<T>());
        if (!v.is_valid()) return T{};
        // The mapper may build a record behind a shared reference; Take copes with both forms.
        return Json::Detail::Take<T>(v);
    }
    template <typename T>
    static T GetObject(const Engine::String& key, const T& defaultObj) {
        return GetObject<T>(DefaultModuleName(), key, defaultObj);
    }

    static void Load(const Engine::String& module);
    static void Load();
    static void LoadAsync(const Engine::String& module, ISaveData::Callback onDone);
    static void LoadAsync(ISaveData::Callback onDone);
    static void Delete(const Engine::String& module, const Engine::String& key);
    static void Delete(const Engine::String& key);
    static void Save(const Engine::String& module);
    static void Save();
    static void SaveAsync(const Engine::String& module, ISaveData::Callback onDone);
    static void SaveAsync(ISaveData::Callback onDone);
    static void Clear(const Engine::String& module);
    static void Clear();
    static void Release();
    static void Release(const Engine::String& module);

private:
    static bool IsValueType(const rttr::type& type);
    // The current back-end after checking the module name; InvalidOperationException when Type
    // names no back-end.
    static ISaveData& Impl(const Engine::String& module);
    static ISaveData& Impl();

    template <typename T>
    static T Unbox(const rttr::variant& v) {
        if (!v.is_valid()) return T{};
        return v.template get_value<T>();
    }
};

}  // namespace Veko::Data::Persistent
