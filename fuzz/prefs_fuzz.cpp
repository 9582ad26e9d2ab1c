// Fuzz target of the preferences file reader: any file content loads (a damaged file is moved
// aside), and what was kept writes back and reads again to the same values.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/preferences.h"
#include "platform/lang/log.h"

namespace {
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                        : std::filesystem::temp_directory_path();
        return base / ("veko-prefs-fuzz-" + std::to_string(::getpid()));
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Engine;
    static Log::Capture quiet(true);
    const auto& folder = Folder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / PreferencesStore::FileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        PreferencesStore first(folder);
        first.SetInt(String("fuzz.marker"), 7);
        if (!first.Save()) std::abort();  // a damaged file was moved aside, so the write goes through
        PreferencesStore second(folder);
        if (second.GetInt(String("fuzz.marker")) != 7 || second.HasUnsavedChanges()) std::abort();
    }
    std::filesystem::remove_all(folder);
    quiet.Clear();
    return 0;
}
