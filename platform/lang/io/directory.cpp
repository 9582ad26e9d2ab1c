/*
 * Lists, creates, deletes and moves folders with POSIX calls and std::filesystem, turning error
 * codes into the library's exceptions through ThrowIoError. The three listing calls differ only in
 * the Kind they pass to List, which walks the tree and filters names with MatchesPattern. Paths
 * are checked before use and converted by NativePath just before a system call, while results and
 * messages keep the caller's own spelling where possible. Whether a link is followed depends on
 * the operation: stat looks through it, lstat looks at the link itself.
 */
#include "platform/lang/io/directory.h"

#include <stdio.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/directory_info.h"
#include "platform/lang/io/io_error.h"
#include "platform/lang/io/path.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

using Detail::CheckPath;
using Detail::NativePath;
using Detail::ThrowIoError;

enum class Kind { Files, Directories, Both };

// Returns paths built on the path as given, so a relative path yields relative results. The root
// is checked before the walk starts, so a missing folder or a plain file is reported under the
// caller's path.
std::vector<String> List(const String& path, const String& searchPattern, SearchOption option, Kind kind) {
    CheckPath(path);
    if (searchPattern.IsNull()) throw ArgumentNullException("searchPattern");
    if (option != SearchOption::TopDirectoryOnly && option != SearchOption::AllDirectories)
        throw ArgumentOutOfRangeException("searchOption", "Enum value was out of legal range.");
    const std::string root = NativePath(path);
    struct stat st {};
    if (::stat(root.c_str(), &st) != 0) ThrowIoError(errno == ENOENT ? ENOENT : errno, path, true);
    if (!S_ISDIR(st.st_mode)) ThrowIoError(ENOTDIR, path, true);

    std::vector<String> result;
    // Walk folder by folder so each level is sorted and the result reads in a stable order.
    std::vector<String> pending{path};
    while (!pending.empty()) {
        const String dir = pending.front();
        // Taking from the front and putting subfolders back at the front makes this a depth-first
        // walk without recursion. With folders a and b in the root, the result has a and b, then
        // everything below a, then everything below b.
        pending.erase(pending.begin());
        std::error_code ec;
        fs::directory_iterator it(NativePath(dir), ec);
        if (ec) ThrowIoError(ec.value(), dir, true);
        std::vector<std::pair<String, bool>> entries;
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec) ThrowIoError(ec.value(), dir, true);
            std::error_code typeEc;
            // Follows links, so a link to a folder counts as a folder. If the type cannot be
            // determined the answer is false and the entry is listed as a file.
            const bool isDir = it->is_directory(typeEc);
            entries.emplace_back(String(it->path().filename().string()), isDir);
        }
        // A failed increment turns the iterator into the end iterator and leaves the loop, so the
        // error has to be tested again here or a partial listing would pass as complete.
        if (ec) ThrowIoError(ec.value(), dir, true);
        std::sort(entries.begin(), entries.end());
        std::vector<String> subdirs;
        for (const auto& [name, isDir] : entries) {
            const String full = Path::Combine(dir, name);
            // For Files the comparison is false == isDir, which holds for non-folders; for
            // Directories it is true == isDir.
            const bool wanted = kind == Kind::Both || (kind == Kind::Directories) == isDir;
            if (wanted && Directory::MatchesPattern(name.View(), searchPattern.View())) result.push_back(full);
            // Subfolders are queued whether or not their own name matches; otherwise a search for
            // *.txt would not reach files inside a folder called docs.
            if (isDir && option == SearchOption::AllDirectories) subdirs.push_back(full);
        }
        pending.insert(pending.begin(), subdirs.begin(), subdirs.end());
    }
    return result;
}

}  // namespace

bool Directory::MatchesPattern(std::u16string_view name, std::u16string_view pattern) {
    // Only this exact pattern gets the special meaning. In a longer one such as a*.* the dot is
    // literal, so the name must contain one.
    if (pattern == u"*.*" || pattern == u"*") return true;
    // Iterative glob with one backtrack point for the last '*'.
    std::size_t n = 0, p = 0, starP = std::u16string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            // Records the star and lets it match nothing at first; the mismatch branch below
            // lengthens it when needed.
            starP = p++;
            starN = n;
        } else if (starP != std::u16string_view::npos) {
            // Gives the last star one more character and retries from just after it. For abcb
            // against *b, the star grows over a, b matches too early at index 1, and the star then
            // grows to abc so that the final b matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    // Once the name is used up, leftover stars may stand for nothing, but any other leftover
    // pattern character means no match.
    return p == pattern.size();
}

bool Directory::Exists(const String& path) {
    // An embedded NUL would end the C string early and test a different, shorter path.
    if (String::IsNullOrEmpty(path) || path.View().find(u'\0') != std::u16string_view::npos) return false;
    struct stat st {};
    return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::shared_ptr<DirectoryInfo> Directory::CreateDirectory(const String& path) {
    CheckPath(path);
    const String full = Path::GetFullPath(path);
    std::error_code ec;
    fs::create_directories(NativePath(full), ec);
    if (ec) {
        // create_directories reports a file in the way as "exists"; name it as a file clash.
        ThrowIoError(ec.value() == EEXIST || ec.value() == ENOTDIR ? EEXIST : ec.value(), path);
    }
    // Confirms that a folder really stands at the path, whatever create_directories reported.
    if (!Exists(full)) ThrowIoError(EEXIST, path);
    return std::make_shared<DirectoryInfo>(path);
}

void Directory::Delete(const String& path, bool recursive) {
    CheckPath(path);
    const std::string native = NativePath(path);
    struct stat st {};
    // lstat keeps a link distinct from its target, so the branch below can remove the link and
    // leave the target folder alone.
    if (::lstat(native.c_str(), &st) != 0) ThrowIoError(errno, path, true);
    if (!S_ISDIR(st.st_mode)) {
        // A link to a folder is removed itself, never followed.
        if (S_ISLNK(st.st_mode) && Exists(path)) {
            if (::unlink(native.c_str()) != 0) ThrowIoError(errno, path, true);
            return;
        }
        ThrowIoError(ENOTDIR, path, true);
    }
    if (recursive) {
        std::error_code ec;
        // Removes links inside the tree without entering them. It is not atomic: after an error,
        // part of the contents may already be gone.
        fs::remove_all(native, ec);
        if (ec) ThrowIoError(ec.value(), path, true);
        return;
    }
    if (::rmdir(native.c_str()) != 0) {
        const int err = errno;
        // POSIX lets rmdir report a non-empty folder as either EEXIST or ENOTEMPTY; both are
        // folded into one so callers get the same fault.
        ThrowIoError(err == EEXIST ? ENOTEMPTY : err, path, true);
    }
}

std::vector<String> Directory::GetFiles(const String& path, const String& searchPattern, SearchOption searchOption) {
    return List(path, searchPattern, searchOption, Kind::Files);
}

std::vector<String> Directory::GetDirectories(const String& path, const String& searchPattern,
                                              SearchOption searchOption) {
    return List(path, searchPattern, searchOption, Kind::Directories);
}

std::vector<String> Directory::GetFileSystemEntries(const String& path, const String& searchPattern,
                                                    SearchOption searchOption) {
    return List(path, searchPattern, searchOption, Kind::Both);
}

void Directory::Move(const String& sourceDirName, const String& destDirName) {
    CheckPath(sourceDirName, "sourceDirName");
    CheckPath(destDirName, "destDirName");
    const std::string from = NativePath(sourceDirName);
    const std::string to = NativePath(destDirName);
    struct stat st {};
    if (::stat(from.c_str(), &st) != 0) ThrowIoError(errno, sourceDirName, true);
    // Needed because rename would silently replace an empty destination folder. Using lstat means
    // a dangling link also counts as taken.
    if (::lstat(to.c_str(), &st) == 0)
        throw IOException(String("Cannot create '") + Path::GetFullPath(destDirName) +
                          String("' because a file or directory with the same name already exists."));
    // The source has already been found, so a failure here is reported against the destination,
    // for example when its parent folder is missing.
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowIoError(errno, destDirName, true);
}

String Directory::GetCurrentDirectory() {
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    if (ec) throw IOException("The current directory could not be read.");
    return String(cwd.string());
}

std::shared_ptr<DirectoryInfo> Directory::GetParent(const String& path) {
    CheckPath(path);
    // Making the path absolute gives a bare name like logs a parent, the current folder. Trimming
    // the ending separator makes /a/b/ and /a/b both yield /a.
    const String parent = Path::GetDirectoryName(Detail::TrimEndingSeparator(Path::GetFullPath(path)));
    if (parent.IsNull()) return nullptr;
    return std::make_shared<DirectoryInfo>(parent);
}

}  // namespace Engine
