#pragma once
// The two complete versions of the data the kill test's writer alternates between, and the check
// that what a load finds is exactly one of them. Shared by the writer program and the test.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_type.h"
#include "platform/engine/preferences.h"

namespace Veko::Reliability {

// Large enough that writing a file takes a while, so kills land inside writes too.
inline constexpr int32_t kPrefsKeys = 200;
inline constexpr int32_t kRecordLength = 1 << 16;

// Every file back-end the game can save through; the test runs the writer once per entry.
struct Backend {
    const char* Name;
    Data::Persistent::SaveType Type;
};
inline void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.Name; }
inline const std::vector<Backend>& FileBackends() {
    static const std::vector<Backend> backends{
        {"json", Data::Persistent::SaveType::Json},
        {"binary", Data::Persistent::SaveType::Serialization},
    };
    return backends;
}

inline Engine::String PrefsKey(int32_t i) { return Engine::String("key." + std::to_string(i)); }
inline Engine::String PrefsText(int32_t version, int32_t i) {
    return Engine::String("v" + std::to_string(version) + "-" + std::to_string(i) + std::string(200, 'a' + version));
}
inline std::vector<int32_t> RecordPlots(int32_t version) {
    std::vector<int32_t> plots;
    for (int32_t i = 0; i < 100; ++i) plots.push_back(version * 1000 + i);
    return plots;
}
inline Engine::String RecordText(int32_t version) {
    return Engine::String(std::string(kRecordLength, static_cast<char>('p' + version)));
}

// The binary back-end reads only collection types described to the mapper, so both processes do
// this before their first load, as a game does at start-up.
inline void RegisterRecordTypes() { Data::Json::RegisterType<std::vector<int32_t>>(); }

inline void WritePrefs(Engine::PreferencesStore& store, int32_t version) {
    store.SetInt(Engine::String("version"), version);
    for (int32_t i = 0; i < kPrefsKeys; ++i) store.SetString(PrefsKey(i), PrefsText(version, i));
    store.SetInt(Engine::String("version.end"), version);
}

// "" when the store holds exactly one version, or what is wrong.
inline std::string CheckPrefs(const Engine::PreferencesStore& store) {
    const int32_t version = store.GetInt(Engine::String("version"), -1);
    if (version != 0 && version != 1) return "no version key";
    if (store.GetInt(Engine::String("version.end"), -1) != version) return "the closing key is of another version";
    for (int32_t i = 0; i < kPrefsKeys; ++i)
        if (store.GetString(PrefsKey(i)) != PrefsText(version, i)) return "key " + std::to_string(i) + " is of another version";
    return "";
}

inline void WriteRecord(int32_t version) {
    using Data::Persistent::SaveData;
    SaveData::SetValue<int32_t>(Engine::String("Version"), version);
    SaveData::SetValue<Engine::String>(Engine::String("Text"), RecordText(version));
    SaveData::SetObject<std::vector<int32_t>>(Engine::String("Plots"), RecordPlots(version));
    SaveData::SetValue<int32_t>(Engine::String("VersionEnd"), version);
    SaveData::Save();
}

// Reads the record anew from its file.
inline std::string CheckRecord() {
    using Data::Persistent::SaveData;
    SaveData::Release();
    const int32_t version = SaveData::GetValue<int32_t>(Engine::String("Version"), -1);
    if (version != 0 && version != 1) return "no version value";
    if (SaveData::GetValue<int32_t>(Engine::String("VersionEnd"), -1) != version) return "the closing value is of another version";
    if (SaveData::GetValue<Engine::String>(Engine::String("Text"), Engine::String()) != RecordText(version))
        return "the text is of another version";
    if (SaveData::GetObject<std::vector<int32_t>>(Engine::String("Plots"), {}) != RecordPlots(version))
        return "the plot list is of another version";
    return "";
}

}  // namespace Veko::Reliability
