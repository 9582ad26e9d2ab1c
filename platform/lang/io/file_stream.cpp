/*
 * Reads and writes a file through one descriptor and one buffer that both directions share. The
 * buffer holds either read-ahead or pending writes, never both: ReadCore flushes pending writes
 * first, and WriteCore gives up unread bytes first. filePos_ follows the descriptor's offset, and
 * the caller's position is worked out from it and the buffer counts. The constructor checks its
 * arguments, opens, locks and only then empties the file. DisposeCore flushes what is pending and
 * closes the descriptor.
 */
#include "platform/lang/io/file_stream.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/lang/exceptions.h"
#include "platform/lang/io/io_error.h"
#include "platform/lang/io/path.h"

namespace Engine {

namespace {

const char* ModeName(FileMode m) {
    switch (m) {
        case FileMode::CreateNew: return "CreateNew";
        case FileMode::Create: return "Create";
        case FileMode::Open: return "Open";
        case FileMode::OpenOrCreate: return "OpenOrCreate";
        case FileMode::Truncate: return "Truncate";
        case FileMode::Append: return "Append";
    }
    return "?";
}

const char* AccessName(FileAccess a) {
    switch (a) {
        case FileAccess::Read: return "Read";
        case FileAccess::Write: return "Write";
        case FileAccess::ReadWrite: return "ReadWrite";
    }
    return "?";
}

[[noreturn]] void ThrowBeforeBeginning() {
    throw IOException("An attempt was made to move the position before the beginning of the stream.");
}

[[noreturn]] void ThrowAppendOverwrite() {
    throw IOException("Unable seek backward to overwrite data that previously existed in a file opened in Append mode.");
}

}  // namespace

// Append defaults to write-only because the full constructor rejects it with any other access.
FileStream::FileStream(const String& path, FileMode mode)
    : FileStream(path, mode, mode == FileMode::Append ? FileAccess::Write : FileAccess::ReadWrite, FileShare::Read) {}

FileStream::FileStream(const String& path, FileMode mode, FileAccess access)
    : FileStream(path, mode, access, FileShare::Read) {}

FileStream::FileStream(const String& path, FileMode mode, FileAccess access, FileShare share, int32_t bufferSize)
    : access_(access) {
    Detail::CheckPath(path);
    if (static_cast<int32_t>(mode) < 1 || static_cast<int32_t>(mode) > 6)
        throw ArgumentOutOfRangeException("mode", "Enum value was out of legal range.");
    if (static_cast<int32_t>(access) < 1 || static_cast<int32_t>(access) > 3)
        throw ArgumentOutOfRangeException("access", "Enum value was out of legal range.");
    const auto shareBits = static_cast<int32_t>(share);
    // Bits outside 1, 2, 4 and 16 are refused, so a share value of 8 throws.
    if (shareBits < 0 || (shareBits & ~(1 | 2 | 4 | 16)) != 0)
        throw ArgumentOutOfRangeException("share", "Enum value was out of legal range.");
    if (bufferSize <= 0) throw ArgumentOutOfRangeException("bufferSize", "Positive number required.");
    const bool writes = (static_cast<int32_t>(access) & 2) != 0;
    // These modes create, empty or extend a file, which makes no sense without write access; the
    // arguments are rejected before the file system is touched.
    if (!writes && (mode == FileMode::Truncate || mode == FileMode::CreateNew || mode == FileMode::Create ||
                    mode == FileMode::Append))
        throw ArgumentException(String("Combining FileMode: ") + String(ModeName(mode)) +
                                    String(" with FileAccess: ") + String(AccessName(access)) + String(" is invalid."),
                                "access");
    if (mode == FileMode::Append && access != FileAccess::Write)
        throw ArgumentException("Append access can be requested only in write-only mode.", "mode");

    name_ = Path::GetFullPath(path);
    // O_CLOEXEC keeps the descriptor from passing to programs started with exec.
    int flags = O_CLOEXEC;
    flags |= access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
    // Create and Truncate do not add O_TRUNC here, since the file must not be emptied before the
    // lock is held. Append does not add O_APPEND; its position is set once, further down.
    switch (mode) {
        case FileMode::CreateNew: flags |= O_CREAT | O_EXCL; break;
        case FileMode::Create:
        case FileMode::OpenOrCreate:
        case FileMode::Append: flags |= O_CREAT; break;
        case FileMode::Open:
        case FileMode::Truncate: break;
    }
    const std::string native = Detail::NativePath(name_);
    // 0666 applies only to a newly created file and is reduced by the process's umask.
    fd_ = ::open(native.c_str(), flags, 0666);
    if (fd_ < 0) {
        const int err = errno;
        Detail::ThrowIoError(err, name_);
    }
    // The destructor does not run when this constructor throws, so the descriptor has to be closed
    // here.
    try {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) ThrowLastError();
        // The system lets a folder be opened for reading, so it has to be turned away by hand.
        if (S_ISDIR(st.st_mode)) Detail::ThrowIoError(EACCES, name_);
        // Sharing neither reading nor writing takes the lock exclusively.
        const int lockKind = (shareBits & static_cast<int32_t>(FileShare::ReadWrite)) == 0 ? LOCK_EX : LOCK_SH;
        // LOCK_NB fails at once instead of waiting. Two opens with FileShare::Read both get a
        // shared lock, but one with FileShare::None then fails with EWOULDBLOCK. The lock is
        // advisory and belongs to the open file, so it also acts between two streams of one
        // process.
        if (::flock(fd_, lockKind | LOCK_NB) != 0) {
            const int err = errno;
            if (err == EWOULDBLOCK) Detail::ThrowIoError(EWOULDBLOCK, name_);
            // File systems without locks are used unlocked.
        }
        // Emptied only after the locking step, so an open refused because the file is in use
        // leaves its contents alone.
        if ((mode == FileMode::Create || mode == FileMode::Truncate) && ::ftruncate(fd_, 0) != 0) ThrowLastError();
        // Pipes and the like fail this call, which turns off Length, Position, Seek and SetLength.
        seekable_ = ::lseek(fd_, 0, SEEK_CUR) >= 0;
        if (mode == FileMode::Append && seekable_) {
            const off_t end = ::lseek(fd_, 0, SEEK_END);
            if (end < 0) ThrowLastError();
            // The old end is remembered as the lowest position Seek and SetLength will accept,
            // which protects the bytes already there.
            appendStart_ = filePos_ = end;
        }
    } catch (...) {
        ::close(fd_);
        fd_ = -1;
        throw;
    }
    // A size of 1 leaves the buffer empty, which sends each read and write straight to the
    // descriptor.
    buffer_.resize(static_cast<std::size_t>(bufferSize > 1 ? bufferSize : 0));
}

FileStream::~FileStream() { DisposeQuietly(); }

void FileStream::ThrowLastError() const {
    const int err = errno;
    Detail::ThrowIoError(err, name_);
}

// One write call may take only part of the bytes, so the rest is offered again; a call broken by a
// signal is repeated unchanged. filePos_ moves after each part and so stays right even if a later
// part fails.
void FileStream::WriteAll(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowLastError();
        }
        filePos_ += n;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
}

void FileStream::FlushWriteBuffer() {
    if (writeLen_ == 0) return;
    const auto pending = static_cast<std::size_t>(writeLen_);
    writeLen_ = 0;  // dropped even when the write fails, so a failure is not repeated forever
    WriteAll(std::span<const uint8_t>(buffer_.data(), pending));
}

void FileStream::DiscardReadBuffer() {
    const int32_t unread = readLen_ - readPos_;
    readPos_ = readLen_ = 0;
    if (unread > 0 && seekable_) {
        // The descriptor is ahead of the caller by the unread bytes and is moved back. With 4096
        // bytes read from the start and 100 used, 3996 are unread and the offset returns to 100,
        // where a write must land.
        const off_t pos = ::lseek(fd_, -static_cast<off_t>(unread), SEEK_CUR);
        if (pos < 0) ThrowLastError();
        filePos_ = pos;
    }
}

int64_t FileStream::Length() const {
    ThrowIfDisposed();
    if (!seekable_) ThrowSeekNotSupported();
    struct stat st {};
    if (::fstat(fd_, &st) != 0) ThrowLastError();
    const int64_t size = st.st_size;
    // Pending bytes may reach past the end on disk. With a size of 10, filePos_ 8 and 5 bytes
    // pending, the length is max(10, 13) = 13.
    return writeLen_ > 0 ? std::max(size, filePos_ + writeLen_) : size;
}

int64_t FileStream::Position() const {
    ThrowIfDisposed();
    if (!seekable_) ThrowSeekNotSupported();
    // At most one of the two corrections is nonzero. After a read of 4096 with 100 used it gives
    // 4096 - 3996 = 100; with filePos_ 8 and 5 bytes pending it gives 13.
    return filePos_ - (readLen_ - readPos_) + writeLen_;
}

void FileStream::Position(int64_t value) {
    if (value < 0) throw ArgumentOutOfRangeException("value", "Non-negative number required.");
    Seek(value, SeekOrigin::Begin);
}

int64_t FileStream::Seek(int64_t offset, SeekOrigin origin) {
    ThrowIfDisposed();
    if (!seekable_) ThrowSeekNotSupported();
    int64_t target;
    switch (origin) {
        case SeekOrigin::Begin: target = offset; break;
        case SeekOrigin::Current: target = Position() + offset; break;
        case SeekOrigin::End: target = Length() + offset; break;
        default: throw ArgumentException("Invalid seek origin.", "origin");
    }
    if (target < 0) ThrowBeforeBeginning();
    // Both refusals come before the buffers are touched, so a rejected seek changes nothing. If
    // the file held 100 bytes when opened for Append, 99 throws and 100 is accepted.
    if (appendStart_ >= 0 && target < appendStart_) ThrowAppendOverwrite();
    FlushWriteBuffer();
    // Read-ahead can simply be dropped, because the seek below is absolute and does not depend on
    // the current offset.
    readPos_ = readLen_ = 0;
    const off_t pos = ::lseek(fd_, static_cast<off_t>(target), SEEK_SET);
    if (pos < 0) ThrowLastError();
    filePos_ = pos;
    return filePos_;
}

void FileStream::SetLength(int64_t value) {
    if (value < 0) throw ArgumentOutOfRangeException("value", "Non-negative number required.");
    ThrowIfDisposed();
    if (!seekable_) ThrowSeekNotSupported();
    if (!CanWrite()) ThrowWriteNotSupported();
    if (appendStart_ >= 0 && value < appendStart_) ThrowAppendOverwrite();
    // Pending bytes must reach the file before it is cut, or a later flush would make it grow
    // again.
    FlushWriteBuffer();
    DiscardReadBuffer();
    if (::ftruncate(fd_, static_cast<off_t>(value)) != 0) ThrowLastError();
    // Keeps the position within the new length: cutting to 50 with the position at 80 moves it to
    // 50, while growing to 200 leaves it at 80.
    if (filePos_ > value) Seek(value, SeekOrigin::Begin);
}

void FileStream::Flush(bool flushToDisk) {
    ThrowIfDisposed();
    FlushWriteBuffer();
    // The step above only hands the bytes to the system; fsync waits until they are passed on to
    // the storage device.
    if (flushToDisk && CanWrite() && ::fsync(fd_) != 0) ThrowLastError();
}

int32_t FileStream::ReadCore(std::span<uint8_t> buffer) {
    ThrowIfDisposed();
    if (!CanRead()) ThrowReadNotSupported();
    // Written bytes have to be in the file, and the offset past them, before the next read.
    FlushWriteBuffer();
    if (buffer.empty()) return 0;
    // Gives only what is buffered, even if more was asked for. A short count is therefore not the
    // end of the file; only 0 for a buffer that is not empty is.
    if (readPos_ < readLen_) {
        const auto n = static_cast<int32_t>(std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(readLen_ - readPos_)));
        std::memcpy(buffer.data(), buffer_.data() + readPos_, static_cast<std::size_t>(n));
        readPos_ += n;
        return n;
    }
    // A request at least as large as the buffer skips it and saves a copy. With a buffer of 4096,
    // asking for 10 bytes reads up to 4096 and keeps the rest for later calls, while asking for
    // 4096 reads straight into the caller's memory.
    const bool direct = buffer.size() >= buffer_.size();
    uint8_t* target = direct ? buffer.data() : buffer_.data();
    const std::size_t want = direct ? buffer.size() : buffer_.size();
    ssize_t n;
    do {
        n = ::read(fd_, target, want);
    } while (n < 0 && errno == EINTR);
    if (n < 0) ThrowLastError();
    filePos_ += n;
    if (direct) return static_cast<int32_t>(n);
    readPos_ = 0;
    readLen_ = static_cast<int32_t>(n);
    const auto copied = static_cast<int32_t>(std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(n)));
    std::memcpy(buffer.data(), buffer_.data(), static_cast<std::size_t>(copied));
    readPos_ = copied;
    return copied;
}

void FileStream::WriteCore(std::span<const uint8_t> buffer) {
    ThrowIfDisposed();
    if (!CanWrite()) ThrowWriteNotSupported();
    if (readLen_ > 0) DiscardReadBuffer();
    const std::size_t room = buffer_.size() - static_cast<std::size_t>(writeLen_);
    // Strictly less, so the buffer is never left full. With 4000 of 4096 used, 50 bytes are added,
    // while 96 bytes cause a flush and then start the buffer anew.
    if (buffer.size() < room) {
        std::memcpy(buffer_.data() + writeLen_, buffer.data(), buffer.size());
        writeLen_ += static_cast<int32_t>(buffer.size());
        return;
    }
    FlushWriteBuffer();
    // Earlier bytes were flushed just above, so writing a large block directly keeps the order.
    if (buffer.size() >= buffer_.size()) {
        WriteAll(buffer);
    } else {
        std::memcpy(buffer_.data(), buffer.data(), buffer.size());
        writeLen_ = static_cast<int32_t>(buffer.size());
    }
}

void FileStream::DisposeCore() {
    // A second call finds the descriptor gone and does nothing.
    if (fd_ < 0) return;
    try {
        FlushWriteBuffer();
    } catch (...) {
        ::close(fd_);
        fd_ = -1;
        throw;
    }
    const int rc = ::close(fd_);
    fd_ = -1;
    // The field is already reset, so a failure here cannot lead to a second close. EINTR is
    // ignored because Linux has released the descriptor by then, and its number may already be in
    // use again.
    if (rc != 0 && errno != EINTR) ThrowLastError();
}

}  // namespace Engine
