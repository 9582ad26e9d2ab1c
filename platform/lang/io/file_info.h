#pragma once
// A file named by its full path. Queries read the file system each time, so Exists and Length
// are never stale. MoveTo updates this same object to the new path.
#include <memory>

#include "platform/lang/io/file.h"

namespace Engine {

class DirectoryInfo;

class FileInfo {
public:
    // ArgumentNullException / ArgumentException for a null or empty name.
    explicit FileInfo(const String& fileName);

    const String& FullName() const { return fullName_; }
    String Name() const;
    String Extension() const;
    // Null when the file sits at the root.
    String DirectoryName() const;
    std::shared_ptr<DirectoryInfo> Directory() const;
    bool Exists() const;
    // FileNotFoundException when the file is missing.
    int64_t Length() const;
    bool IsReadOnly() const;
    FileAttributes Attributes() const;

    void MoveTo(const String& destFileName, bool overwrite = false);
    std::shared_ptr<FileInfo> CopyTo(const String& destFileName, bool overwrite = false) const;
    // A missing file is no error.
    void Delete() const;
    void Refresh() {}

    FileStreamPtr Open(FileMode mode) const;
    FileStreamPtr Open(FileMode mode, FileAccess access) const;
    FileStreamPtr Open(FileMode mode, FileAccess access, FileShare share) const;
    FileStreamPtr OpenRead() const;
    FileStreamPtr OpenWrite() const;
    FileStreamPtr Create() const;
    std::shared_ptr<StreamReader> OpenText() const;
    std::shared_ptr<StreamWriter> CreateText() const;
    std::shared_ptr<StreamWriter> AppendText() const;

    // The path as given.
    String ToString() const { return originalPath_; }

private:
    String originalPath_;
    String fullName_;
};

using FileInfoPtr = std::shared_ptr<FileInfo>;

}  // namespace Engine
