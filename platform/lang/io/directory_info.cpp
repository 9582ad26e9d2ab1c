/*
 * Keeps a folder as two strings, the path as given and its full form, and passes the file system
 * work to the static functions of Directory and File with the full form. The constructor sets both
 * strings, and after that only MoveTo changes them. Listings turn each path found into a new
 * object that does not depend on this one.
 */
#include "platform/lang/io/directory_info.h"

#include "platform/lang/exceptions.h"
#include "platform/lang/io/file_info.h"
#include "platform/lang/io/io_error.h"
#include "platform/lang/io/path.h"

namespace Engine {

DirectoryInfo::DirectoryInfo(const String& path) {
    // Checked before either field is set, so a rejected path throws and no object comes to exist.
    Detail::CheckPath(path);
    originalPath_ = path;
    fullName_ = Path::GetFullPath(path);
}

String DirectoryInfo::Name() const {
    const String trimmed = Detail::TrimEndingSeparator(fullName_);
    // "/data/logs/" is trimmed to "/data/logs" and gives "logs". A bare "/" has no name after its
    // separator, so it is returned whole.
    return trimmed.View() == u"/" ? trimmed : Path::GetFileName(trimmed);
}

std::shared_ptr<DirectoryInfo> DirectoryInfo::Parent() const { return Engine::Directory::GetParent(fullName_); }

std::shared_ptr<DirectoryInfo> DirectoryInfo::Root() const { return std::make_shared<DirectoryInfo>(String("/")); }

bool DirectoryInfo::Exists() const { return Engine::Directory::Exists(fullName_); }

FileAttributes DirectoryInfo::Attributes() const { return File::GetAttributes(fullName_); }

void DirectoryInfo::Create() const { Engine::Directory::CreateDirectory(fullName_); }

std::shared_ptr<DirectoryInfo> DirectoryInfo::CreateSubdirectory(const String& path) const {
    Detail::CheckPath(path);
    // A rooted path does not name a place below this folder, so it is refused before anything is
    // created.
    if (Path::IsPathRooted(path))
        throw ArgumentException(String("The directory specified, '") + path +
                                    String("', is not a subdirectory of '") + fullName_ + String("'."),
                                "path");
    return Engine::Directory::CreateDirectory(Path::Combine(fullName_, path));
}

void DirectoryInfo::Delete(bool recursive) const { Engine::Directory::Delete(fullName_, recursive); }

void DirectoryInfo::MoveTo(const String& destDirName) {
    // The move comes first: when it throws, both strings still name the old folder.
    Engine::Directory::Move(fullName_, destDirName);
    originalPath_ = destDirName;
    fullName_ = Path::GetFullPath(destDirName);
}

std::vector<std::shared_ptr<FileInfo>> DirectoryInfo::GetFiles(const String& searchPattern,
                                                               SearchOption searchOption) const {
    std::vector<std::shared_ptr<FileInfo>> out;
    // The order is the one Directory::GetFiles returns, and no match gives an empty vector.
    for (const String& path : Engine::Directory::GetFiles(fullName_, searchPattern, searchOption))
        out.push_back(std::make_shared<FileInfo>(path));
    return out;
}

std::vector<std::shared_ptr<DirectoryInfo>> DirectoryInfo::GetDirectories(const String& searchPattern,
                                                                          SearchOption searchOption) const {
    std::vector<std::shared_ptr<DirectoryInfo>> out;
    for (const String& path : Engine::Directory::GetDirectories(fullName_, searchPattern, searchOption))
        out.push_back(std::make_shared<DirectoryInfo>(path));
    return out;
}

}  // namespace Engine
