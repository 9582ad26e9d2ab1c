/*
 * Holds the facade's process-wide state and forwards each storage call to one back-end, built on
 * the first call that needs it. Calls naming a module pass through CheckModule before they reach
 * the back-end. Type and EncryptSave should be set before that first call: the encryption flag is
 * handed over when the back-end is built, and changing the type discards the back-end along with
 * what it caches.
 */
#include "framework/data/persistent/save_data.h"

#include <filesystem>

#include "framework/data/persistent/save_data_base.h"
#include "framework/data/persistent/save_data_json.h"
#include "framework/data/persistent/save_data_prefs.h"
#include "framework/data/persistent/save_data_serialization.h"
#include "platform/engine/application.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/io/path.h"

namespace Veko::Data::Persistent {
namespace {

using Engine::String;

struct State {
    SaveType type = SaveType::Prefs;
    String savePath;
    Security::cBool encryptSave{false};
    std::shared_ptr<ISaveData> impl;
};

// A function-local static is built on first use, so other static initialisers may call the facade.
State& S() {
    static State state;
    return state;
}

void CheckModule(const String& module) {
    if (module.IsNull()) throw Engine::ArgumentNullException("module");
    const std::u16string_view m = module.View();
    // Both separators are refused on every platform. "a/b", "C:x" and "a..b" are rejected, while
    // "a.b" passes.
    const bool separator = m.find(u'/') != m.npos || m.find(u'\\') != m.npos;
    const bool rooted = !m.empty() && (m.front() == u'/' || (m.size() > 1 && m[1] == u':'));
    if (separator || rooted || m == u".." || m.find(u"..") != m.npos)
        throw Engine::ArgumentException(String("SaveData - module name must not hold a path: ") + module,
                                        String("module"));
}

}  // namespace

SaveType SaveData::Type() { return S().type; }

void SaveData::Type(SaveType value) {
    // Setting the type already in use keeps the back-end and its cached modules.
    if (value != S().type) S().impl.reset();
    S().type = value;
}

String SaveData::DefaultModuleName() {
    // Runs once per process, so the name survives Reset and a later change of the product name is
    // not seen here.
    static const String name = [] {
        (void)SavePath();  // the folder exists as soon as the facade is used
        return Engine::Application::ProductName();
    }();
    return name;
}

String SaveData::SavePath() {
    State& s = S();
    if (String::IsNullOrEmpty(s.savePath)) {
        s.savePath = Engine::Path::Combine(Engine::Application::PersistentDataPath(), String("Save"));
        // The error code keeps a failed creation from throwing. The path is cached either way, so
        // the folder is not tried again until Reset empties the path.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(s.savePath.ToUtf8()), ec);
    }
    return s.savePath;
}

// Replacing the whole state also lets go of the back-end, so changes it held only in memory are
// not written.
void SaveData::Reset() { S() = State(); }

Security::cBool SaveData::EncryptSave() { return S().encryptSave; }
void SaveData::EncryptSave(Security::cBool value) { S().encryptSave = value; }

std::shared_ptr<ISaveData> SaveData::CreateSaveDataInstance(SaveType type, bool encrypt) {
    switch (type) {
        case SaveType::Serialization: return std::make_shared<SaveDataSerialization>(encrypt);
        case SaveType::Json: return std::make_shared<SaveDataJson>(encrypt);
        case SaveType::Prefs: return std::make_shared<SaveDataPrefs>(encrypt);
        default: return nullptr;
    }
}

bool SaveData::IsValueType(const rttr::type& type) { return SaveDataBase::IsValueType(type); }

ISaveData& SaveData::Impl() {
    State& s = S();
    (void)DefaultModuleName();
    // Null after this means the type has no back-end. Nothing is kept in that case, so a later
    // call with a valid type can still succeed.
    if (!s.impl) s.impl = CreateSaveDataInstance(s.type, s.encryptSave);
    if (!s.impl) throw Engine::InvalidOperationException(String("SaveData - no back-end for this save type."));
    return *s.impl;
}

ISaveData& SaveData::Impl(const String& module) {
    // Checked first, so a refused name throws before any back-end is built.
    CheckModule(module);
    return Impl();
}

void SaveData::Load(const String& module) { Impl(module).Load(module); }
void SaveData::Load() { Impl().Load(); }
void SaveData::LoadAsync(const String& module, ISaveData::Callback onDone) { Impl(module).LoadAsync(module, std::move(onDone)); }
void SaveData::LoadAsync(ISaveData::Callback onDone) { Impl().LoadAsync(std::move(onDone)); }
void SaveData::Delete(const String& module, const String& key) { Impl(module).Delete(module, key); }
void SaveData::Delete(const String& key) { Delete(DefaultModuleName(), key); }
void SaveData::Save(const String& module) { Impl(module).Save(module); }
void SaveData::Save() { Impl().Save(); }
void SaveData::SaveAsync(const String& module, ISaveData::Callback onDone) { Impl(module).SaveAsync(module, std::move(onDone)); }
void SaveData::SaveAsync(ISaveData::Callback onDone) { Impl().SaveAsync(std::move(onDone)); }
void SaveData::Clear(const String& module) { Impl(module).Clear(module); }
void SaveData::Clear() { Impl().Clear(); }
// Forwards only: the back-end instance itself stays, unlike after a change of Type.
void SaveData::Release() { Impl().Release(); }
void SaveData::Release(const String& module) { Impl(module).Release(module); }

}  // namespace Veko::Data::Persistent
