#pragma once
// Byte stream base. Streams are shared objects (std::shared_ptr<Stream>); Dispose releases the
// resource, after which every operation throws ObjectDisposedException and the Can* queries
// answer false. A destructor disposes what was not disposed, swallowing errors: call Dispose
// (or Close) to see them.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

enum class SeekOrigin : int32_t { Begin = 0, Current = 1, End = 2 };

class Stream {
public:
    static constexpr int32_t DefaultCopyBufferSize = 81920;

    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    // NotSupportedException on a stream that cannot seek.
    virtual int64_t Length() const;
    virtual int64_t Position() const;
    virtual void Position(int64_t value);
    virtual int64_t Seek(int64_t offset, SeekOrigin origin);
    virtual void SetLength(int64_t value);
    virtual void Flush() {}

    // Reads up to `count` bytes into buffer[offset..]; 0 at the end of the stream.
    int32_t Read(std::vector<uint8_t>& buffer, int32_t offset, int32_t count);
    int32_t Read(std::span<uint8_t> buffer);
    // The next byte, or -1 at the end.
    virtual int32_t ReadByte();
    void Write(const std::vector<uint8_t>& buffer, int32_t offset, int32_t count);
    void Write(std::span<const uint8_t> buffer);
    virtual void WriteByte(uint8_t value);

    // Copies from the current position to the end, `bufferSize` bytes at a time.
    void CopyTo(Stream& destination, int32_t bufferSize = DefaultCopyBufferSize);

    void Close() { Dispose(); }
    void Dispose();
    bool IsDisposed() const noexcept { return disposed_; }

protected:
    // Called once by Dispose; flushes and releases the resource.
    virtual void DisposeCore() {}
    virtual int32_t ReadCore(std::span<uint8_t> buffer);
    virtual void WriteCore(std::span<const uint8_t> buffer);

    // ObjectDisposedException when disposed.
    void ThrowIfDisposed() const;
    // Name reported by ObjectDisposedException and its message.
    virtual const char* DisposedMessage() const { return "Cannot access a closed Stream."; }
    // Disposes from a destructor; errors are dropped since destructors must not throw.
    void DisposeQuietly() noexcept;

    [[noreturn]] static void ThrowReadNotSupported();
    [[noreturn]] static void ThrowWriteNotSupported();
    [[noreturn]] static void ThrowSeekNotSupported();

private:
    bool disposed_ = false;
};

using StreamPtr = std::shared_ptr<Stream>;

// Runs `finish` (a final flush), then disposes `stream` unless it is left open; the stream is
// released also when `finish` throws.
template <typename F>
void FinishAndRelease(Stream& stream, bool leaveOpen, F&& finish) {
    try {
        finish();
    } catch (...) {
        if (!leaveOpen) stream.Dispose();
        throw;
    }
    if (!leaveOpen) stream.Dispose();
}

}  // namespace Engine
