#pragma once
// The key-value preferences store: int, float and string values by key, kept in one file.
//
// `PreferencesStore` is bound to a folder and reads its file when made; `Preferences` is the
// process-wide store over `Application::PersistentDataPath()`, made on first use and saved at
// application pause and at shutdown, after the scenes are torn down (a value set in an OnDestroy
// at quit is kept). Reading a key with the getter of another kind answers the default.
// Main-thread use is intended; a mutex guards the values because save back-ends may call from a
// worker.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <variant>

#include "platform/lang/string.h"

namespace Engine {

class PreferencesStore {
public:
    static constexpr const char* FileName = "Preferences.json";

    // Loads `folder`/Preferences.json when present. A damaged file is reported, moved aside with a
    // timestamp suffix, and the store starts from what could be read of it.
    explicit PreferencesStore(std::filesystem::path folder);
    // Unsaved changes are dropped, as at a crash; Save first to keep them.
    ~PreferencesStore() = default;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    int32_t GetInt(const String& key, int32_t defaultValue = 0) const;
    float GetFloat(const String& key, float defaultValue = 0.0f) const;
    String GetString(const String& key, const String& defaultValue = String::Empty()) const;
    void SetInt(const String& key, int32_t value);
    void SetFloat(const String& key, float value);
    // A null value is stored as the empty text.
    void SetString(const String& key, const String& value);
    bool HasKey(const String& key) const;
    void DeleteKey(const String& key);
    void DeleteAll();

    // Writes the values atomically when anything changed since the last write. False (with an
    // error logged) when the file could not be written; the changes stay pending.
    bool Save();
    // True when values changed since the last successful write.
    bool HasUnsavedChanges() const;

    const std::filesystem::path& Folder() const noexcept { return folder_; }
    std::filesystem::path FilePath() const { return folder_ / FileName; }

private:
    using Value = std::variant<int32_t, float, String>;

    template <typename T>
    T Get(const String& key, T defaultValue) const;
    void Put(const String& key, Value value);
    void Load();
    void MoveAside(const char* reason);

    std::filesystem::path folder_;
    mutable std::mutex mutex_;  // guards values_, version_, savedVersion_
    std::mutex saveMutex_;      // one writer at a time
    std::map<String, Value> values_;
    uint64_t version_ = 0;
    uint64_t savedVersion_ = 0;
    // Set when a damaged file could not be moved aside: writing would destroy it.
    bool writeBlocked_ = false;
};

// Static facade over the process-wide store.
class Preferences {
public:
    static int32_t GetInt(const String& key, int32_t defaultValue = 0);
    static float GetFloat(const String& key, float defaultValue = 0.0f);
    static String GetString(const String& key, const String& defaultValue = String::Empty());
    static void SetInt(const String& key, int32_t value);
    static void SetFloat(const String& key, float value);
    static void SetString(const String& key, const String& value);
    static bool HasKey(const String& key);
    static void DeleteKey(const String& key);
    static void DeleteAll();
    static bool Save();

    // The process-wide store, made on first use over Application::PersistentDataPath(). Reload
    // replaces it, so do not keep the reference across a Reload.
    static PreferencesStore& Store();
    // Saves pending changes, then binds the store anew to the current persistent-data folder and
    // reads it, as a restart would.
    static void Reload();
};

}  // namespace Engine
