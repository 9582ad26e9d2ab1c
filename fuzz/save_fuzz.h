#pragma once
// Fuzz target body of a save-file reader (one target per file back-end): any file content either
// loads (values and records read back, or their defaults) or is refused with the back-end's
// error, and the file itself is never changed by reading it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "framework/data/json/json_exception.h"
#include "framework/data/persistent/save_data.h"
#include "framework/data/persistent/save_type.h"
#include "platform/engine/application.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/log.h"

namespace {
namespace fs = std::filesystem;
using Engine::String;
using Veko::Data::Persistent::SaveData;

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void ReadEverything() {
    (void)SaveData::GetValue<int32_t>(String("Coins"), 0);
    (void)SaveData::GetValue<float>(String("Speed"), 1.0f);
    (void)SaveData::GetValue<bool>(String("Tutorial"), false);
    (void)SaveData::GetValue<String>(String("Name"), String());
    (void)SaveData::GetObject<std::vector<int32_t>>(String("Plots"), {});
    (void)SaveData::GetObject<std::map<String, int32_t>>(String("Bins"), {});
}

// `Refused` is the exception a damaged file raises in this back-end.
template <typename Refused>
int FuzzSaveFile(Veko::Data::Persistent::SaveType type, const uint8_t* data, std::size_t size) {
    static Engine::Log::Capture quiet(true);
    static const fs::path root = [type] {
        fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        base /= "veko-save-fuzz-" + std::to_string(::getpid());
        fs::create_directories(base);
        Engine::Application::PersistentDataPath(String(base.string()));
        SaveData::Type(type);
        // The reader's types described before the first load, as a game does at start-up.
        (void)SaveData::GetObject<std::vector<int32_t>>(String("Warm"), {});
        (void)SaveData::GetObject<std::map<String, int32_t>>(String("Warm"), {});
        SaveData::EncryptSave(false);
        return base;
    }();
    const fs::path file = fs::path(SaveData::SavePath().ToUtf8()) / "Veko.sav";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    SaveData::Release();
    try {
        ReadEverything();
    } catch (const Refused&) {
    }
    if (ReadAll(file) != bytes) std::abort();
    quiet.Clear();
    return 0;
}

}  // namespace
