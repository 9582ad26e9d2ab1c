/*
 * Splits, joins and normalises POSIX paths held as UTF-16 text. The file name and extension
 * operations share two helpers, one finding where the last segment starts and the other finding
 * the extension's dot within it, so they agree on what the file name is. Those that return a
 * String pass a null path through as null, whereas Combine and GetFullPath reject it. No operation
 * checks that a path exists.
 */
#include "platform/lang/io/path.h"

#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

using View = std::u16string_view;

bool IsSep(char16_t c) { return c == Path::DirectorySeparatorChar; }

// A separator at the end gives p.size(), so "a/b/" has an empty file name.
std::size_t FileNameStart(View p) {
    const auto i = p.find_last_of(Path::DirectorySeparatorChar);
    return i == View::npos ? 0 : i + 1;
}

// Index of the extension's '.', or npos.
std::size_t ExtensionDot(View p) {
    const std::size_t start = FileNameStart(p);
    const auto dot = p.find_last_of(u'.');
    // A dot in a folder name does not count: in "v1.2/readme" the last dot is at 2 but the name
    // starts at 5, so there is no extension.
    if (dot == View::npos || dot < start) return View::npos;
    return dot;
}

void CheckNull(const String& s, const char* name) {
    if (s.IsNull()) throw ArgumentNullException(name);
}

}  // namespace

String Path::Combine(const String& path1, const String& path2) { return Combine(std::vector<String>{path1, path2}); }

String Path::Combine(const String& path1, const String& path2, const String& path3) {
    // Checked here so the exception names the exact parameter; the vector form can only say
    // "paths" for three parts.
    CheckNull(path1, "path1");
    CheckNull(path2, "path2");
    CheckNull(path3, "path3");
    return Combine(std::vector<String>{path1, path2, path3});
}

String Path::Combine(const std::vector<String>& paths) {
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i].IsNull()) {
            if (paths.size() == 2) throw ArgumentNullException(i == 0 ? "path1" : "path2");
            throw ArgumentNullException("paths");
        }
    // The last rooted part wins, and everything before it is dropped: "a", "/b", "c" gives first =
    // 1 and the result "/b/c".
    std::size_t first = 0;
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (IsPathRooted(paths[i])) first = i;
    std::u16string out;
    for (std::size_t i = first; i < paths.size(); ++i) {
        const View part = paths[i].View();
        // An empty part adds no separator either, so "a", "", "b" gives "a/b".
        if (part.empty()) continue;
        if (!out.empty() && !IsSep(out.back())) out.push_back(DirectorySeparatorChar);
        out.append(part);
    }
    return String(std::move(out));
}

String Path::GetFileName(const String& path) {
    if (path.IsNull()) return String();
    const View p = path.View();
    return String(p.substr(FileNameStart(p)));
}

String Path::GetFileNameWithoutExtension(const String& path) {
    if (path.IsNull()) return String();
    const View p = path.View();
    const std::size_t start = FileNameStart(p);
    const std::size_t dot = ExtensionDot(p);
    // Only the last extension is cut, so "a.tar.gz" gives "a.tar". A name whose only dot comes
    // first, such as ".profile", is all extension and gives an empty string.
    return String(p.substr(start, dot == View::npos ? View::npos : dot - start));
}

String Path::GetExtension(const String& path) {
    if (path.IsNull()) return String();
    const View p = path.View();
    const std::size_t dot = ExtensionDot(p);
    if (dot == View::npos || dot + 1 == p.size()) return String::Empty();
    return String(p.substr(dot));
}

bool Path::HasExtension(const String& path) { return !String::IsNullOrEmpty(GetExtension(path)); }

String Path::ChangeExtension(const String& path, const String& extension) {
    if (path.IsNull()) return String();
    const View p = path.View();
    const std::size_t dot = ExtensionDot(p);
    std::u16string out(dot == View::npos ? p : p.substr(0, dot));
    if (extension.IsNull()) return String(std::move(out));
    const View e = extension.View();
    // An empty extension differs from a null one: it still leaves the dot, turning "a.txt" into
    // "a.".
    if (e.empty() || e.front() != u'.') out.push_back(u'.');
    out.append(e);
    return String(std::move(out));
}

String Path::GetDirectoryName(const String& path) {
    if (String::IsNullOrEmpty(path)) return String();
    const View p = path.View();
    const std::size_t start = FileNameStart(p);
    // Without a separator there is no folder part, which is reported as an empty string and not as
    // null.
    if (start == 0) return String::Empty();
    // Drop the separators in front of the file name, keeping a root '/'.
    std::size_t end = start;
    while (end > 1 && IsSep(p[end - 1])) --end;
    if (end == p.size()) return String();  // the path is a root ("/", "//")
    // Copies the folder part and skips a separator that follows another: "a//b/c" gives "a/b".
    std::u16string out;
    for (std::size_t i = 0; i < end; ++i)
        if (!(IsSep(p[i]) && !out.empty() && IsSep(out.back()))) out.push_back(p[i]);
    return String(std::move(out));
}

bool Path::IsPathRooted(const String& path) { return !path.View().empty() && IsSep(path.View().front()); }

String Path::GetPathRoot(const String& path) {
    if (path.IsNull()) return String();
    return IsPathRooted(path) ? String("/") : String::Empty();
}

String Path::GetFullPath(const String& path) {
    if (path.IsNull()) throw ArgumentNullException("path");
    if (path.View().empty()) throw ArgumentException("The path is empty.", "path");
    if (path.View().find(u'\0') != View::npos) throw ArgumentException("Null character in path.", "path");
    std::u16string full;
    if (!IsPathRooted(path)) {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) throw IOException("The current directory could not be read.");
        full = Utf8ToUtf16(cwd);
        full.push_back(DirectorySeparatorChar);
    }
    full.append(path.View());
    // Resolve "." and ".." segment by segment; ".." at the root stays at the root.
    std::vector<View> parts;
    // The entries of parts are views into full, so full must not change until the result has been
    // built.
    const View f = full;
    std::size_t i = 0;
    // With "/home/u" as the current directory, "../x/./y/" is scanned as "/home/u/../x/./y/". The
    // ".." removes "u", while "." and empty segments are skipped, leaving "home", "x" and "y".
    while (i <= f.size()) {
        std::size_t j = f.find(DirectorySeparatorChar, i);
        if (j == View::npos) j = f.size();
        const View seg = f.substr(i, j - i);
        if (seg == u"..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!seg.empty() && seg != u".") {
            parts.push_back(seg);
        }
        i = j + 1;
    }
    std::u16string out;
    for (View seg : parts) {
        out.push_back(DirectorySeparatorChar);
        out.append(seg);
    }
    // No segments left means the root. Otherwise a separator at the end of the input is kept, so
    // the example above ends as "/home/x/y/".
    if (out.empty() || IsSep(f.back())) out.push_back(DirectorySeparatorChar);
    return String(std::move(out));
}

String Path::GetTempPath() {
    const char* dir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, which also guarantees that p.back() has a character to
    // read.
    std::string p = dir && *dir ? dir : "/tmp";
    if (p.back() != '/') p.push_back('/');
    return String(p);
}

String Path::GetRandomFileName() {
    static constexpr char digits[] = "abcdefghijklmnopqrstuvwxyz012345";
    std::random_device rd;
    std::u16string name;
    // Gives eight characters, a dot and three more, 12 in all. Only a name is produced: no file is
    // created, and no check is made that the name is free.
    for (int i = 0; i < 11; ++i) {
        if (i == 8) name.push_back(u'.');
        // The table has 32 entries, a power of two, so the remainder favours no character.
        name.push_back(digits[rd() % 32]);
    }
    return String(std::move(name));
}

std::vector<char16_t> Path::GetInvalidFileNameChars() { return {u'\0', u'/'}; }

std::vector<char16_t> Path::GetInvalidPathChars() { return {u'\0'}; }

}  // namespace Engine
