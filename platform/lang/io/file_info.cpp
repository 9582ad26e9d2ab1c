/*
 * Binds one file's full path to the static functions of File, so callers need not pass the path
 * each time. The constructor fixes the given and the full path, the name parts are cut from the
 * full path on request, and MoveTo alone changes both. No stream is kept here: each one opened
 * belongs to the caller.
 */
#include "platform/lang/io/file_info.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/directory_info.h"
#include "platform/lang/io/io_error.h"
#include "platform/lang/io/path.h"
#include "platform/lang/io/stream_reader.h"
#include "platform/lang/io/stream_writer.h"

namespace Engine {

FileInfo::FileInfo(const String& fileName) {
    Detail::CheckPath(fileName, "fileName");
    originalPath_ = fileName;
    fullName_ = Path::GetFullPath(fileName);
}

String FileInfo::Name() const { return Path::GetFileName(fullName_); }
String FileInfo::Extension() const { return Path::GetExtension(fullName_); }
String FileInfo::DirectoryName() const { return Path::GetDirectoryName(fullName_); }

std::shared_ptr<DirectoryInfo> FileInfo::Directory() const {
    const String dir = DirectoryName();
    // A null folder name is passed on as a null pointer, because DirectoryInfo does not accept a
    // null path.
    return dir.IsNull() ? nullptr : std::make_shared<DirectoryInfo>(dir);
}

bool FileInfo::Exists() const { return File::Exists(fullName_); }

int64_t FileInfo::Length() const {
    struct stat st {};
    // A folder is treated as a missing file, although stat would give a size for it. Bytes still
    // waiting in an open FileStream's buffer are not counted.
    if (::stat(Detail::NativePath(fullName_).c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        throw FileNotFoundException(String("Could not find file '") + fullName_ + String("'."));
    return st.st_size;
}

// Attributes throws when nothing is at the path, so a missing file raises an exception here and
// does not answer false.
bool FileInfo::IsReadOnly() const { return HasFlag(Attributes(), FileAttributes::ReadOnly); }

FileAttributes FileInfo::Attributes() const { return File::GetAttributes(fullName_); }

void FileInfo::MoveTo(const String& destFileName, bool overwrite) {
    // Moved before the strings change, so after a failure the object still names the source.
    File::Move(fullName_, destFileName, overwrite);
    originalPath_ = destFileName;
    fullName_ = Path::GetFullPath(destFileName);
}

std::shared_ptr<FileInfo> FileInfo::CopyTo(const String& destFileName, bool overwrite) const {
    File::Copy(fullName_, destFileName, overwrite);
    // This object goes on naming the source; the new one names the copy.
    return std::make_shared<FileInfo>(destFileName);
}

void FileInfo::Delete() const { File::Delete(fullName_); }

// The stored full path is used, so after MoveTo a new stream opens at the new place.
FileStreamPtr FileInfo::Open(FileMode mode) const { return File::Open(fullName_, mode); }
FileStreamPtr FileInfo::Open(FileMode mode, FileAccess access) const { return File::Open(fullName_, mode, access); }
FileStreamPtr FileInfo::Open(FileMode mode, FileAccess access, FileShare share) const {
    return File::Open(fullName_, mode, access, share);
}
FileStreamPtr FileInfo::OpenRead() const { return File::OpenRead(fullName_); }
FileStreamPtr FileInfo::OpenWrite() const { return File::OpenWrite(fullName_); }
FileStreamPtr FileInfo::Create() const { return File::Create(fullName_); }
std::shared_ptr<StreamReader> FileInfo::OpenText() const { return File::OpenText(fullName_); }
std::shared_ptr<StreamWriter> FileInfo::CreateText() const { return File::CreateText(fullName_); }
std::shared_ptr<StreamWriter> FileInfo::AppendText() const { return File::AppendText(fullName_); }

}  // namespace Engine
