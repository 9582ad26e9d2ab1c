#pragma once
// A folder named by its full path; queries read the file system each time.
#include <memory>
#include <vector>

#include "platform/lang/io/directory.h"
#include "platform/lang/io/file.h"

namespace Engine {

class FileInfo;

class DirectoryInfo {
public:
    explicit DirectoryInfo(const String& path);

    const String& FullName() const { return fullName_; }
    // The last folder name, without the separators at the end.
    String Name() const;
    // Null at the root.
    std::shared_ptr<DirectoryInfo> Parent() const;
    std::shared_ptr<DirectoryInfo> Root() const;
    bool Exists() const;
    FileAttributes Attributes() const;

    void Create() const;
    std::shared_ptr<DirectoryInfo> CreateSubdirectory(const String& path) const;
    void Delete(bool recursive = false) const;
    void MoveTo(const String& destDirName);

    std::vector<std::shared_ptr<FileInfo>> GetFiles(const String& searchPattern = "*",
                                                    SearchOption searchOption = SearchOption::TopDirectoryOnly) const;
    std::vector<std::shared_ptr<DirectoryInfo>> GetDirectories(
        const String& searchPattern = "*", SearchOption searchOption = SearchOption::TopDirectoryOnly) const;

    String ToString() const { return originalPath_; }

private:
    String originalPath_;
    String fullName_;
};

using DirectoryInfoPtr = std::shared_ptr<DirectoryInfo>;

}  // namespace Engine
