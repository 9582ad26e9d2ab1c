/*
 * Does whole-file work by opening a stream, running it to the end and disposing it inside one
 * call, while the Open family hands a live stream to the caller. Deleting, copying, moving and
 * attribute queries go to the system calls or std::filesystem instead. Error numbers from these
 * are turned into exceptions by ThrowIoError. The text functions end in WriteText, WriteLines or a
 * StreamReader, and their overloads differ only in encoding and append mode.
 */
#include "platform/lang/io/file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/io_error.h"
#include "platform/lang/io/path.h"
#include "platform/lang/io/stream_reader.h"
#include "platform/lang/io/stream_writer.h"

namespace Engine {

namespace {

using Detail::CheckPath;
using Detail::NativePath;
using Detail::ThrowIoError;

void WriteText(const String& path, const String& contents, EncodingPtr encoding, bool append) {
    CheckPath(path);
    StreamWriter writer(path, append, std::move(encoding));
    writer.Write(contents);
    // Disposed by hand because a destructor cannot report a failure by throwing; the caller would
    // take a failed write for a finished one.
    writer.Dispose();
}

void WriteLines(const String& path, const std::vector<String>& lines, EncodingPtr encoding, bool append) {
    CheckPath(path);
    StreamWriter writer(path, append, std::move(encoding));
    for (const String& line : lines) writer.WriteLine(line);
    writer.Dispose();
}

// Rename that refuses to replace an existing target.
int RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    // The kernel tests for the target and renames in one step, so no other process can create the
    // target in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // EINVAL and ENOSYS mean the flag or the call is not supported and lead to the fallback. Other
    // errors, such as EEXIST, are final and stay in errno for the caller.
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // File systems without the flag: check, then rename.
    struct stat st {};
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    // Setting EEXIST makes this path report the same error as renameat2.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

}  // namespace

bool File::Exists(const String& path) {
    // A NUL inside the path would end the C string early and test a shorter path: "a\0b" would be
    // looked up as "a".
    if (String::IsNullOrEmpty(path) || path.View().find(u'\0') != std::u16string_view::npos) return false;
    struct stat st {};
    // stat follows links, so a link to a folder or to nothing gives false. Devices and pipes count
    // as files, since only folders are excluded.
    return ::stat(NativePath(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::vector<uint8_t> File::ReadAllBytes(const String& path) {
    // A buffer size of 1 switches off the stream's own buffer, so bytes go straight into chunk
    // without a second copy.
    FileStream stream(path, FileMode::Open, FileAccess::Read, FileShare::Read, 1);
    std::vector<uint8_t> bytes;
    // Length throws on a stream that cannot seek, hence the test. The value only sizes the
    // reservation; the loop below decides how much is read, even if the file grows or shrinks
    // meanwhile.
    if (stream.CanSeek()) bytes.reserve(static_cast<std::size_t>(stream.Length()));
    std::vector<uint8_t> chunk(65536);
    for (;;) {
        // A read may return less than asked, so only the first n bytes are kept and only 0 ends
        // the loop. A file of 150000 bytes typically comes as 65536, 65536, 18928 and then 0.
        const int32_t n = stream.Read(chunk);
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
    }
    stream.Dispose();
    return bytes;
}

void File::WriteAllBytes(const String& path, std::span<const uint8_t> bytes) {
    FileStream stream(path, FileMode::Create, FileAccess::Write, FileShare::Read, 1);
    stream.Write(bytes);
    stream.Dispose();
}

String File::ReadAllText(const String& path) { return ReadAllText(path, Encoding::UTF8()); }

String File::ReadAllText(const String& path, EncodingPtr encoding) {
    if (!encoding) throw ArgumentNullException("encoding");
    CheckPath(path);
    StreamReader reader(path, std::move(encoding), true);
    String text = reader.ReadToEnd();
    reader.Dispose();
    return text;
}

void File::WriteAllText(const String& path, const String& contents) { WriteText(path, contents, Encoding::Default(), false); }

void File::WriteAllText(const String& path, const String& contents, EncodingPtr encoding) {
    if (!encoding) throw ArgumentNullException("encoding");
    WriteText(path, contents, std::move(encoding), false);
}

void File::AppendAllText(const String& path, const String& contents) { WriteText(path, contents, Encoding::Default(), true); }

void File::AppendAllText(const String& path, const String& contents, EncodingPtr encoding) {
    if (!encoding) throw ArgumentNullException("encoding");
    WriteText(path, contents, std::move(encoding), true);
}

std::vector<String> File::ReadAllLines(const String& path) { return ReadAllLines(path, Encoding::UTF8()); }

std::vector<String> File::ReadAllLines(const String& path, EncodingPtr encoding) {
    if (!encoding) throw ArgumentNullException("encoding");
    CheckPath(path);
    StreamReader reader(path, std::move(encoding), true);
    std::vector<String> lines;
    // The end is a null String, while a blank line is empty but not null. Testing for null
    // therefore keeps blank lines in the result.
    for (String line = reader.ReadLine(); !line.IsNull(); line = reader.ReadLine()) lines.push_back(std::move(line));
    reader.Dispose();
    return lines;
}

void File::WriteAllLines(const String& path, const std::vector<String>& contents) {
    WriteLines(path, contents, Encoding::Default(), false);
}

void File::WriteAllLines(const String& path, const std::vector<String>& contents, EncodingPtr encoding) {
    if (!encoding) throw ArgumentNullException("encoding");
    WriteLines(path, contents, std::move(encoding), false);
}

void File::AppendAllLines(const String& path, const std::vector<String>& contents) {
    WriteLines(path, contents, Encoding::Default(), true);
}

void File::Delete(const String& path) {
    CheckPath(path);
    if (::unlink(NativePath(path).c_str()) == 0) return;
    // Saved at once, because the path and stat calls below may overwrite errno.
    const int err = errno;
    if (err == ENOENT) {
        // ENOENT is given both for a missing file and for a missing folder on the way, so the
        // parent is looked up to tell them apart. If "/tmp" exists, deleting an absent "/tmp/x"
        // returns quietly, but "/tmp/none/x" throws when "/tmp/none" is absent.
        const String parent = Path::GetDirectoryName(Path::GetFullPath(path));
        struct stat st {};
        if (!String::IsNullOrEmpty(parent) && ::stat(NativePath(parent).c_str(), &st) != 0)
            ThrowIoError(ENOENT, path, true);
        return;
    }
    ThrowIoError(err, path);
}

void File::Copy(const String& sourceFileName, const String& destFileName, bool overwrite) {
    CheckPath(sourceFileName, "sourceFileName");
    CheckPath(destFileName, "destFileName");
    struct stat st {};
    // The source is tested on its own first, so its errors carry the source path; failures of the
    // copy below are reported against the target.
    if (::stat(NativePath(sourceFileName).c_str(), &st) != 0) ThrowIoError(errno, sourceFileName);
    if (S_ISDIR(st.st_mode)) ThrowIoError(EACCES, sourceFileName);
    std::error_code ec;
    const auto options =
        overwrite ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
    // The overload with an error code does not throw filesystem errors, which lets them go through
    // ThrowIoError like the rest.
    std::filesystem::copy_file(NativePath(sourceFileName), NativePath(destFileName), options, ec);
    if (ec) ThrowIoError(ec.value(), destFileName);
}

void File::Move(const String& sourceFileName, const String& destFileName, bool overwrite) {
    CheckPath(sourceFileName, "sourceFileName");
    CheckPath(destFileName, "destFileName");
    const std::string from = NativePath(sourceFileName);
    const std::string to = NativePath(destFileName);
    struct stat st {};
    // A folder is reported as a missing file, as is any source that stat cannot reach.
    if (::stat(from.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        throw FileNotFoundException(String("Could not find file '") + Path::GetFullPath(sourceFileName) + String("'."));
    const int rc = overwrite ? ::rename(from.c_str(), to.c_str()) : RenameNoReplace(from, to);
    if (rc == 0) return;
    const int err = errno;
    // rename cannot cross file systems and fails with EXDEV without touching either file.
    if (err == EXDEV) {
        // Another file system: copy, then remove the source.
        Copy(sourceFileName, destFileName, overwrite);
        // Reached only when Copy did not throw, so a failed copy leaves the source in place. Copy
        // was given the same overwrite choice, so an existing target is still refused when it is
        // off.
        Delete(sourceFileName);
        return;
    }
    ThrowIoError(err, destFileName);
}

FileStreamPtr File::Open(const String& path, FileMode mode) { return std::make_shared<FileStream>(path, mode); }

FileStreamPtr File::Open(const String& path, FileMode mode, FileAccess access) {
    return std::make_shared<FileStream>(path, mode, access);
}

FileStreamPtr File::Open(const String& path, FileMode mode, FileAccess access, FileShare share) {
    return std::make_shared<FileStream>(path, mode, access, share);
}

FileStreamPtr File::OpenRead(const String& path) { return Open(path, FileMode::Open, FileAccess::Read, FileShare::Read); }

FileStreamPtr File::OpenWrite(const String& path) {
    // OpenOrCreate does not empty an existing file: writing 3 bytes at the start of a 10-byte file
    // leaves it 10 bytes long.
    return Open(path, FileMode::OpenOrCreate, FileAccess::Write, FileShare::None);
}

FileStreamPtr File::Create(const String& path) {
    return Open(path, FileMode::Create, FileAccess::ReadWrite, FileShare::None);
}

std::shared_ptr<StreamReader> File::OpenText(const String& path) { return std::make_shared<StreamReader>(path); }

std::shared_ptr<StreamWriter> File::CreateText(const String& path) { return std::make_shared<StreamWriter>(path, false); }

std::shared_ptr<StreamWriter> File::AppendText(const String& path) { return std::make_shared<StreamWriter>(path, true); }

FileAttributes File::GetAttributes(const String& path) {
    CheckPath(path);
    struct stat st {};
    if (::stat(NativePath(path).c_str(), &st) != 0) ThrowIoError(errno, path);
    FileAttributes attributes = FileAttributes::None;
    if (S_ISDIR(st.st_mode)) attributes = attributes | FileAttributes::Directory;
    // Separators at the end are dropped so that a folder given as "/home/.cache/" yields ".cache"
    // and counts as hidden. The size test keeps "/" from becoming empty.
    std::u16string full(Path::GetFullPath(path).View());
    while (full.size() > 1 && full.back() == u'/') full.pop_back();
    const String name = Path::GetFileName(String(full));
    if (!String::IsNullOrEmpty(name) && name.View().front() == u'.') attributes = attributes | FileAttributes::Hidden;
    // Set only when owner, group and others all lack the write bit: mode 0444 is ReadOnly, 0644 is
    // not. It does not tell whether this process may write.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes = attributes | FileAttributes::ReadOnly;
    // Normal is used alone, never joined with another flag. A writable folder named ".git" gives
    // Directory and Hidden, 16 + 2 = 18.
    return attributes == FileAttributes::None ? FileAttributes::Normal : attributes;
}

}  // namespace Engine
