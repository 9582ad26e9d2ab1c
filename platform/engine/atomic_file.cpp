/*
 * Replaces whole files through POSIX descriptors and reads them back through streams. A write
 * passes through create, write, sync, close and rename in that order, and a failure at any of
 * these removes the temp file. Both public functions return false with a text built from errno or
 * an error code, and touch the caller's output bytes only on success.
 */
#include "platform/engine/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace Engine::Detail {

namespace {

// Reads errno, so call it straight after the failing call, before a close or unlink can overwrite
// the value.
std::string Reason(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " \"" + path.string() + "\": " + std::strerror(errno);
}

// One write may take fewer bytes than asked: with 10 bytes and a first result of 4, the loop goes
// on at offset 4 with 6 left. Empty input succeeds without a write.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename changes the folder, not the file, so the folder needs its own fsync. An empty path
// means the current folder, as for a bare file name.
bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        // A new folder's own entry must be durable too, or the file may vanish with it.
        if (ec || !SyncFolder(folder.parent_path())) {
            error = "cannot create folder \"" + folder.string() + "\": " + (ec ? ec.message() : std::strerror(errno));
            return false;
        }
    }
    // Unique per process and call, so two writers never share a temp file.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = path;
    // The suffix is added to the full path, keeping the temp file in the target's folder, since
    // rename cannot cross file systems. In process 812 the first call for "a.json" writes
    // "a.json.tmp-812-0".
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("cannot create", temp);
        return false;
    }
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        error = Reason("cannot write", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // The descriptor is not closed again on failure, because its number may already belong to
    // another thread's file.
    if (::close(fd) != 0) {
        error = Reason("cannot close", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Reason("cannot rename over", path);
        ::unlink(temp.c_str());
        return false;
    }
    if (!SyncFolder(folder)) {
        // The new file is in place; only the durability of the rename is in doubt.
        error = Reason("cannot sync folder of", path);
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = Reason("cannot open", path);
        return false;
    }
    std::ostringstream buffer;
    // An empty file sets the fail bit on the buffer, not on the input, so it still reads as
    // success with empty bytes.
    buffer << in.rdbuf();
    if (in.bad()) {
        error = Reason("cannot read", path);
        return false;
    }
    bytes = std::move(buffer).str();
    return true;
}

}  // namespace Engine::Detail
