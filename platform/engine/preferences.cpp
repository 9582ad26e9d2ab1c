/*
 * Keeps typed key-value settings in memory and stores them as a versioned JSON file. A store loads
 * its file when constructed; changes raise a version counter, and Save writes only when that
 * counter differs from the last saved one. A damaged file is moved aside rather than overwritten,
 * and if that fails, saving is blocked. The process-wide store is created on first use and is also
 * saved on pause and at shutdown.
 */
#include "platform/engine/preferences.h"

#include <cmath>
#include <ctime>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/application.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/host.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Load accepts only this exact number, and a file with another version is moved aside as damaged.
constexpr int kFormatVersion = 1;

void CheckKey(const String& key) {
    if (key.IsNull()) throw ArgumentNullException("key");
}

// JSON has no literal for these, so they travel as text.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Every finite float fits a double exactly, so narrowing it again on load restores the same
    // value.
    return static_cast<double>(value);
}

bool FloatFromJson(const Json& j, float& out) {
    if (j.is_number()) {
        // Beyond the float range the narrowing is undefined; our writer never leaves such a number.
        const double d = j.get<double>();
        // A number such as 1e39 is rejected, since the largest float is about 3.4e38. out is
        // written only on success.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "Infinity") out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    return false;
}

// The stamp resolves to whole seconds, so two calls can return the same text; MoveAside adds a
// number for that case.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
    return buffer;
}

void ReportError(const std::string& message) { Log::Error(String(message)); }

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path folder) : folder_(std::move(folder)) { Load(); }

// Runs from the constructor, before another thread can know the store, and so takes no lock. A
// missing file simply leaves the store empty.
void PreferencesStore::Load() {
    const auto path = FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::string text, error;
    if (!Detail::ReadWholeFile(path, text, error)) {
        // Unreadable is not the same as absent: never write over what could not be read.
        writeBlocked_ = true;
        ReportError("Preferences: " + error + "; changes will not be saved over it.");
        return;
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        MoveAside("it is not valid JSON");
        return;
    }
    const Json* entries = nullptr;
    if (root.is_object()) {
        auto version = root.find("Version");
        auto found = root.find("Entries");
        if (version != root.end() && version->is_number_integer() && version->get<int64_t>() == kFormatVersion &&
            found != root.end() && found->is_object()) {
            entries = &*found;
        }
    }
    if (!entries) {
        MoveAside("it does not hold a version 1 entry table");
        return;
    }
    std::string badKeys;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        const Json& entry = it.value();
        bool ok = false;
        // An entry is an object with exactly one member, whose name is the type, for example
        // {"Int": 5}. The type is kept in the file because a Float of 5 and an Int of 5 are
        // different values here.
        if (entry.is_object() && entry.size() == 1) {
            const auto& kind = entry.begin().key();
            const Json& v = entry.begin().value();
            if (kind == "Int" && v.is_number_integer()) {
                const auto n = v.get<int64_t>();
                // The range is checked on 64 bits before narrowing: 3000000000 is listed as
                // malformed instead of wrapping to a negative number.
                if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
                    values_.emplace(String(it.key()), static_cast<int32_t>(n));
                    ok = true;
                }
            } else if (kind == "Float") {
                float f = 0;
                if (FloatFromJson(v, f)) {
                    values_.emplace(String(it.key()), f);
                    ok = true;
                }
            } else if (kind == "String" && v.is_string()) {
                values_.emplace(String(it.key()), String(v.get_ref<const std::string&>()));
                ok = true;
            }
        }
        if (!ok) badKeys += (badKeys.empty() ? "\"" : ", \"") + it.key() + "\"";
    }
    if (!badKeys.empty()) {
        // The readable entries are kept; the original file stays aside with the rest.
        MoveAside(("entries " + badKeys + " are malformed").c_str());
        version_ = 1;  // the kept entries need writing back
    }
}

// Renames the file so that the next Save can write a fresh one without losing the old content. If
// the rename fails, writeBlocked_ makes Save refuse.
void PreferencesStore::MoveAside(const char* reason) {
    const auto path = FilePath();
    std::filesystem::path aside = path;
    aside += ".damaged-" + UtcStamp();
    std::error_code ec;
    // A name already in use gets "-1", then "-2" and so on, so an earlier damaged copy is not
    // replaced.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = path;
        aside += ".damaged-" + UtcStamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        writeBlocked_ = true;
        ReportError("Preferences file \"" + path.string() + "\" is damaged (" + reason + ") and could not be moved aside (" +
                    ec.message() + "); changes will not be saved over it.");
        return;
    }
    ReportError("Preferences file \"" + path.string() + "\" is damaged (" + reason + "); it was moved to \"" +
                aside.string() + "\".");
}

// There is no conversion between types: a key stored as an Int and read with GetFloat gives the
// default, just like a missing key. The value is copied out while the lock is held.
template <typename T>
T PreferencesStore::Get(const String& key, T defaultValue) const {
    CheckKey(key);
    std::scoped_lock lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void PreferencesStore::Put(const String& key, Value value) {
    CheckKey(key);
    std::scoped_lock lock(mutex_);
    // The new value also replaces the type, so SetFloat on an Int key turns it into a Float. The
    // version rises even when the value is unchanged.
    values_.insert_or_assign(key, std::move(value));
    ++version_;
}

int32_t PreferencesStore::GetInt(const String& key, int32_t defaultValue) const { return Get(key, defaultValue); }
float PreferencesStore::GetFloat(const String& key, float defaultValue) const { return Get(key, defaultValue); }
String PreferencesStore::GetString(const String& key, const String& defaultValue) const {
    return Get(key, defaultValue);
}

void PreferencesStore::SetInt(const String& key, int32_t value) { Put(key, value); }
void PreferencesStore::SetFloat(const String& key, float value) { Put(key, value); }
void PreferencesStore::SetString(const String& key, const String& value) {
    // Null is stored as an empty string, so a stored string reads back as non-null; a null default
    // is still returned as given.
    Put(key, value.IsNull() ? String::Empty() : value);
}

bool PreferencesStore::HasKey(const String& key) const {
    CheckKey(key);
    std::scoped_lock lock(mutex_);
    return values_.contains(key);
}

void PreferencesStore::DeleteKey(const String& key) {
    CheckKey(key);
    std::scoped_lock lock(mutex_);
    // Deleting a missing key changes nothing and does not make the store count as unsaved.
    if (values_.erase(key) > 0) ++version_;
}

void PreferencesStore::DeleteAll() {
    std::scoped_lock lock(mutex_);
    if (values_.empty()) return;
    values_.clear();
    ++version_;
}

bool PreferencesStore::HasUnsavedChanges() const {
    std::scoped_lock lock(mutex_);
    return version_ != savedVersion_;
}

// saveMutex_ is held for the whole save, so an older snapshot cannot land on disk after a newer
// one. mutex_ is held only while the values are copied into JSON, which lets other threads read
// and change settings during the write. Code that needs both locks must take saveMutex_ first.
bool PreferencesStore::Save() {
    std::scoped_lock saving(saveMutex_);
    Json entries = Json::object();
    uint64_t version = 0;
    {
        std::scoped_lock lock(mutex_);
        // Tested before the write block, so a store with nothing to save reports success even when
        // it may not write.
        if (version_ == savedVersion_) return true;
        if (writeBlocked_) {
            ReportError("Preferences: not saved, the damaged file \"" + FilePath().string() +
                        "\" could not be moved aside and would be lost.");
            return false;
        }
        version = version_;
        for (const auto& [key, value] : values_) {
            Json entry;
            if (const auto* i = std::get_if<int32_t>(&value)) entry["Int"] = *i;
            else if (const auto* f = std::get_if<float>(&value)) entry["Float"] = FloatToJson(*f);
            else entry["String"] = std::get<String>(value).ToUtf8();
            entries[key.ToUtf8()] = std::move(entry);
        }
    }
    Json root = {{"Version", kFormatVersion}, {"Entries", std::move(entries)}};
    std::string error;
    // On failure savedVersion_ stays as it was, so the changes still count as unsaved and a later
    // Save tries again.
    if (!Detail::WriteFileAtomically(FilePath(), root.dump(1, '\t'), error)) {
        ReportError("Preferences: could not save: " + error);
        return false;
    }
    std::scoped_lock lock(mutex_);
    // Records the version of the snapshot, not the current one. If version 5 was copied and a
    // change made it 6 during the write, 5 is stored and HasUnsavedChanges stays true.
    savedVersion_ = version;
    return true;
}

// ---- process-wide store ----

namespace {

std::mutex g_storeMutex;
std::unique_ptr<PreferencesStore> g_store;

// The static flag lets the hooks be added once per process, although Reload can cause several
// stores to be made. They call Preferences::Save, which looks up the current store, so they do not
// hold on to a replaced one.
PreferencesStore& Shared() {
    std::scoped_lock lock(g_storeMutex);
    if (!g_store) {
        g_store = std::make_unique<PreferencesStore>(std::filesystem::path(Application::PersistentDataPath().ToUtf8()));
        // Pending changes reach the disk when the application is paused or quits.
        static const bool hooked = [] {
            Host::AddPauseHook([](bool paused) {
                if (paused) Preferences::Save();
            });
            // After the scenes are torn down: a save manager's OnDestroy at quit still counts.
            Host::AddHook(HostPhase::Shutdown, [] { Preferences::Save(); });
            return true;
        }();
        (void)hooked;
    }
    return *g_store;
}

}  // namespace

PreferencesStore& Preferences::Store() { return Shared(); }

void Preferences::Reload() {
    std::unique_ptr<PreferencesStore> old;
    {
        // The lock ends with this block because Shared() below takes the same non-recursive mutex
        // and would deadlock.
        std::scoped_lock lock(g_storeMutex);
        old = std::move(g_store);
    }
    // Saving comes before the new store is loaded, so pending changes are in the file it reads. If
    // the save fails, they are dropped with the old store.
    if (old) old->Save();
    Shared();
}

// These calls go through Shared(), so the first of them creates the store and reads the file.
int32_t Preferences::GetInt(const String& key, int32_t defaultValue) { return Shared().GetInt(key, defaultValue); }
float Preferences::GetFloat(const String& key, float defaultValue) { return Shared().GetFloat(key, defaultValue); }
String Preferences::GetString(const String& key, const String& defaultValue) {
    return Shared().GetString(key, defaultValue);
}
void Preferences::SetInt(const String& key, int32_t value) { Shared().SetInt(key, value); }
void Preferences::SetFloat(const String& key, float value) { Shared().SetFloat(key, value); }
void Preferences::SetString(const String& key, const String& value) { Shared().SetString(key, value); }
bool Preferences::HasKey(const String& key) { return Shared().HasKey(key); }
void Preferences::DeleteKey(const String& key) { Shared().DeleteKey(key); }
void Preferences::DeleteAll() { Shared().DeleteAll(); }
bool Preferences::Save() { return Shared().Save(); }

}  // namespace Engine
