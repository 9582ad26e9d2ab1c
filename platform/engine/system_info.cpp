/*
 * Answers questions about the machine from Linux system files and POSIX calls. For the device
 * model and name a non-empty project setting wins over what the machine reports, while the
 * graphics values come from the settings alone. The file helpers turn a missing file into an empty
 * string, and the callers then pick a fallback. The device identifier is the one value written to
 * disk: it is read back if valid, otherwise made and stored.
 */
#include "platform/engine/system_info.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include <sys/utsname.h>
#include <unistd.h>

#include "platform/engine/application.h"
#include "platform/engine/atomic_file.h"
#include "platform/lang/log.h"
#include "platform/engine/project_settings.h"

namespace Engine {

namespace {

std::string Trim(std::string s) {
    // Takes unsigned char because std::isspace is undefined for negative char values, which UTF-8
    // bytes can be.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // base() gives the position just past the last character kept. For an all-blank string the
    // erase above has already emptied it, and this one removes nothing.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// The value of `key` in a "key<sep>value" file such as /proc/cpuinfo or /etc/os-release.
std::string FileValue(const char* path, const std::string& key, char separator) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the first separator, so the value may contain more of them. The first matching
        // line wins, which matters for /proc/cpuinfo, where "model name" is repeated for each
        // processor.
        auto at = line.find(separator);
        if (at == std::string::npos || Trim(line.substr(0, at)) != key) continue;
        std::string value = Trim(line.substr(at + 1));
        // Quotes go only as a pair; the size test keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

bool IsIdentifier(const std::string& s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewIdentifier() {
    std::random_device device;
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        // One 32-bit word gives eight digits, lowest four bits first, so four words make the 32
        // digits IsIdentifier asks for.
        uint32_t word = device();
        for (int j = 0; j < 8; ++j, word >>= 4) id.push_back(digits[word & 0xF]);
    }
    return id;
}

String Setting(const String& value, const std::string& fromMachine) {
    return String::IsNullOrEmpty(value) ? String(fromMachine) : value;
}

}  // namespace

String SystemInfo::DeviceUniqueIdentifier() {
    static std::mutex mutex;
    // Held across the read and the write, so that two threads making the first call do not each
    // create an identifier.
    std::scoped_lock lock(mutex);
    const auto path = std::filesystem::path(Application::PersistentDataPath().ToUtf8()) / IdentifierFileName;
    std::error_code ec;
    // With an error code a failed check does not throw; it counts as no file.
    if (std::filesystem::exists(path, ec)) {
        std::string text = FirstLine(path.c_str());
        if (IsIdentifier(text)) return String(text);
        Log::Error(String("SystemInfo: the device identifier file \"" + path.string() +
                                      "\" is damaged; a new identifier is made."));
    }
    std::string id = NewIdentifier(), error;
    // FirstLine drops the newline on the next read. If the write fails, the identifier is still
    // returned for this call.
    if (!Detail::WriteFileAtomically(path, id + "\n", error))
        Log::Error(String("SystemInfo: the device identifier could not be kept: " + error));
    return String(id);
}

String SystemInfo::DeviceModel() {
    std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    return Setting(ProjectSettings::Current().Device.DeviceModel, model.empty() ? "PC" : model);
}

String SystemInfo::DeviceName() {
    // The buffer is zeroed and its last byte is withheld from gethostname, so a name cut short
    // still ends in a null.
    char host[256] = {};
    std::string name = gethostname(host, sizeof host - 1) == 0 ? host : "";
    return Setting(ProjectSettings::Current().Device.DeviceName, name.empty() ? "localhost" : name);
}

String SystemInfo::OperatingSystem() {
    utsname u{};
    std::string text = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
    std::string distribution = FileValue("/etc/os-release", "PRETTY_NAME", '=');
    if (!distribution.empty()) text += " (" + distribution + ")";
    return String(text);
}

int32_t SystemInfo::SystemMemorySize() {
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Multiplied in 64 bits before dividing: 4194304 pages of 4096 bytes are 17179869184 bytes,
    // which gives 16384.
    return static_cast<int32_t>(static_cast<int64_t>(pages) * size / (1024 * 1024));
}

String SystemInfo::ProcessorType() {
    std::string model = FileValue("/proc/cpuinfo", "model name", ':');
    return String(model.empty() ? std::string("Unknown") : model);
}

// hardware_concurrency may return 0 when the count is not known, so the result is raised to at
// least 1.
int32_t SystemInfo::ProcessorCount() { return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())); }

String SystemInfo::GraphicsDeviceName() { return ProjectSettings::Current().Device.GraphicsDeviceName; }
String SystemInfo::GraphicsDeviceVendor() { return ProjectSettings::Current().Device.GraphicsDeviceVendor; }
int32_t SystemInfo::GraphicsMemorySize() { return ProjectSettings::Current().Device.GraphicsMemorySize; }

}  // namespace Engine
