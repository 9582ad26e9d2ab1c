#pragma once
// Buffered stream over a file descriptor. FileShare maps to an advisory lock, as the runtime
// does on this platform: None takes it exclusively, the other values shared, and a clash is an
// IOException. The lock is taken before Create or Truncate empties the file.
#include "platform/lang/io/stream.h"

namespace Engine {

enum class FileMode : int32_t { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };
enum class FileAccess : int32_t { Read = 1, Write = 2, ReadWrite = 3 };
enum class FileShare : int32_t { None = 0, Read = 1, Write = 2, ReadWrite = 3, Delete = 4, Inheritable = 16 };

constexpr FileShare operator|(FileShare a, FileShare b) {
    return static_cast<FileShare>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

class FileStream : public Stream {
public:
    static constexpr int32_t DefaultBufferSize = 4096;

    // Append opens for writing; every other mode for reading and writing. Share defaults to Read.
    FileStream(const String& path, FileMode mode);
    FileStream(const String& path, FileMode mode, FileAccess access);
    // ArgumentException for an invalid mode and access pair (writing modes with Read access,
    // Append with reading); FileNotFoundException, DirectoryNotFoundException,
    // UnauthorizedAccessException or IOException from the file system.
    FileStream(const String& path, FileMode mode, FileAccess access, FileShare share,
               int32_t bufferSize = DefaultBufferSize);
    ~FileStream() override;

    bool CanRead() const override { return !IsDisposed() && (static_cast<int32_t>(access_) & 1); }
    bool CanWrite() const override { return !IsDisposed() && (static_cast<int32_t>(access_) & 2); }
    bool CanSeek() const override { return !IsDisposed() && seekable_; }

    int64_t Length() const override;
    int64_t Position() const override;
    void Position(int64_t value) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    void SetLength(int64_t value) override;
    void Flush() override { Flush(false); }
    // With `flushToDisk`, also waits until the data reaches the storage device.
    void Flush(bool flushToDisk);

    // The full path.
    const String& Name() const { return name_; }

protected:
    int32_t ReadCore(std::span<uint8_t> buffer) override;
    void WriteCore(std::span<const uint8_t> buffer) override;
    void DisposeCore() override;
    const char* DisposedMessage() const override { return "Cannot access a closed file."; }

private:
    void FlushWriteBuffer();
    void DiscardReadBuffer();
    void WriteAll(std::span<const uint8_t> bytes);
    [[noreturn]] void ThrowLastError() const;

    String name_;
    int fd_ = -1;
    FileAccess access_;
    bool seekable_ = false;
    int64_t appendStart_ = -1;  // in Append mode, the end of the data that was there before
    std::vector<uint8_t> buffer_;
    int32_t readPos_ = 0;
    int32_t readLen_ = 0;
    int32_t writeLen_ = 0;
    int64_t filePos_ = 0;  // the descriptor's offset
};

using FileStreamPtr = std::shared_ptr<FileStream>;

}  // namespace Engine
