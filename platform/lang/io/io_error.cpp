/*
 * Translates errno codes from failed file operations into typed exceptions, and holds the small
 * path checks that go with them. The code to translate arrives as an argument, so the stat and
 * getcwd calls made while the message is prepared can change errno without affecting the outcome.
 * Messages quote the absolute path unless the path is null or empty.
 */
#include "platform/lang/io/io_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/path.h"

namespace Engine::Detail {

namespace {

bool ParentExists(const String& fullPath) {
    const String parent = Path::GetDirectoryName(fullPath);
    // The root has no parent, and a null or empty path has none to test; these count as existing,
    // so ENOENT on them is reported as a missing file.
    if (String::IsNullOrEmpty(parent)) return true;
    struct stat st {};
    return ::stat(parent.ToUtf8().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

String Quoted(const char* before, const String& path, const char* after) {
    return String(before) + path + String(after);
}

}  // namespace

void ThrowIoError(int error, const String& path, bool isDirectory) {
    // GetFullPath throws on a null or empty path, which would hide the error being reported, so
    // such a path is quoted as it is.
    const String full = String::IsNullOrEmpty(path) ? path : Path::GetFullPath(path);
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            // ENOENT for "/data/a.txt" is a missing file while "/data" is a directory. If "/data"
            // is absent, or the error is ENOTDIR, control drops to the directory exception below.
            if (!isDirectory && error == ENOENT && ParentExists(full))
                throw FileNotFoundException(Quoted("Could not find file '", full, "'."));
            throw DirectoryNotFoundException(Quoted("Could not find a part of the path '", full, "'."));
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            throw UnauthorizedAccessException(Quoted("Access to the path '", full, "' is denied."));
        case EEXIST:
            throw IOException(Quoted("The file '", full, "' already exists."));
        case ENAMETOOLONG:
            throw IOException(Quoted("The path '", full, "' is too long, or a component of the specified path is too long."));
        case ENOTEMPTY:
            throw IOException(Quoted("Directory not empty : '", full, "'"));
        case EWOULDBLOCK:
            throw IOException(
                Quoted("The process cannot access the file '", full, "' because it is being used by another process."));
        default:
            throw IOException(String(std::strerror(error)) + String(" : '") + full + String("'"));
    }
}

void CheckPath(const String& path, const char* paramName) {
    if (path.IsNull()) throw ArgumentNullException(paramName);
    if (path.View().empty()) throw ArgumentException("The value cannot be an empty string.", paramName);
    // System calls read the path up to the first NUL, so an embedded one would make them act on a
    // shorter path.
    if (path.View().find(u'\0') != std::u16string_view::npos)
        throw ArgumentException("Null character in path.", paramName);
}

String TrimEndingSeparator(const String& path) {
    std::u16string_view v = path.View();
    std::size_t n = v.size();
    while (n > 1 && v[n - 1] == Path::DirectorySeparatorChar) --n;
    return n == v.size() ? path : String(v.substr(0, n));
}

std::string NativePath(const String& path) { return path.ToUtf8(); }

}  // namespace Engine::Detail
