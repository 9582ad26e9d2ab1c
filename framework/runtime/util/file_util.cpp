/*
 * Decides a file's kind from its path text alone, without touching the disk, and separately asks
 * the file system whether a folder has entries.
 */
#include "framework/runtime/util/file_util.h"

#include <span>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/directory.h"

namespace Veko::Util::FileUtil {

namespace {
// The spans view constant arrays of static lifetime, so returning them is valid.
std::span<const char* const> Extensions(FileType type) {
    switch (type) {
        case FileType::Picture: return FileFormatPicture;
        case FileType::Code: return FileFormatCode;
        case FileType::Script: return FileFormatScript;
        case FileType::Temp: return FileFormatTemp;
    }
    return {};
}
}  // namespace

bool FileFormatCheck(const Engine::String& filePath, FileType type) {
    if (filePath.IsNull()) throw Engine::NullReferenceException();
    const std::u16string& text = filePath.Utf16();
    const size_t dot = text.rfind(u'.');
    // "a.tar.png" gives "png", a bare "png" also counts as a picture, and "dir.v2/readme" gives
    // "v2/readme", which matches nothing.
    const Engine::String last = dot == std::u16string::npos ? filePath : Engine::String(text.substr(dot + 1));
    for (const char* extension : Extensions(type))
        if (last == Engine::String(extension)) return true;
    return false;
}

bool IsDirectoryEmpty(const Engine::String& path) {
    // True does not prove that the folder exists.
    if (Engine::String::IsNullOrEmpty(path) || !Engine::Directory::Exists(path)) return true;
    return Engine::Directory::GetFileSystemEntries(path).empty();
}

}  // namespace Veko::Util::FileUtil
