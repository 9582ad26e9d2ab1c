// ctest runs the cases of one test binary as parallel processes that share VEKO_DATA_DIR. Each
// process takes a folder of its own under it, so the saves and preferences of one case never meet
// another's; processes it starts keep its folder. A binary run by hand without VEKO_DATA_DIR works
// in a temporary folder, never in the user's own data folder.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct ProcessDataDir {
    std::filesystem::path own;

    ProcessDataDir() {
        if (std::getenv("VEKO_DATA_DIR_OWNED") != nullptr) return;
        const char* base = std::getenv("VEKO_DATA_DIR");
        std::error_code ec;
        const std::filesystem::path root = base != nullptr && *base != '\0'
                                               ? std::filesystem::path(base)
                                               : std::filesystem::temp_directory_path(ec) / "veko-test-data";
        own = root / ("process-" + std::to_string(getpid()));
        setenv("VEKO_DATA_DIR", own.c_str(), 1);
        setenv("VEKO_DATA_DIR_OWNED", "1", 1);
    }
    ~ProcessDataDir() {
        std::error_code ec;
        if (!own.empty()) std::filesystem::remove_all(own, ec);
    }
};

const ProcessDataDir processDataDir;

}  // namespace
