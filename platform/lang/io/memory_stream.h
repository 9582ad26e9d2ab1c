#pragma once
// Stream over bytes in memory. The default form grows and exposes its buffer; the form over a
// caller's array is fixed in size (writes past it are NotSupportedException) and does not expose
// the array unless asked (GetBuffer is UnauthorizedAccessException).
#include "platform/lang/io/stream.h"

namespace Engine {

class MemoryStream : public Stream {
public:
    MemoryStream() : MemoryStream(0) {}
    explicit MemoryStream(int32_t capacity);
    // Fixed over a copy of `buffer` (or the moved-in array).
    explicit MemoryStream(std::vector<uint8_t> buffer, bool writable = true);
    MemoryStream(std::vector<uint8_t> buffer, int32_t index, int32_t count, bool writable = true,
                 bool publiclyVisible = false);
    // Fixed over an array the caller keeps: writes land in it.
    explicit MemoryStream(std::shared_ptr<std::vector<uint8_t>> buffer, bool writable = true);
    ~MemoryStream() override { DisposeQuietly(); }

    bool CanRead() const override { return !IsDisposed(); }
    bool CanWrite() const override { return !IsDisposed() && writable_; }
    bool CanSeek() const override { return !IsDisposed(); }

    int64_t Length() const override;
    int64_t Position() const override;
    void Position(int64_t value) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    void SetLength(int64_t value) override;
    int32_t ReadByte() override;
    void WriteByte(uint8_t value) override;

    int32_t Capacity() const;
    void Capacity(int32_t value);
    // The whole underlying array (Capacity bytes, from its start); UnauthorizedAccessException
    // when the buffer is not exposed. Usable after Dispose.
    std::span<uint8_t> GetBuffer();
    // The stream's bytes (from its origin, Length bytes) when exposed; false otherwise.
    bool TryGetBuffer(std::span<uint8_t>& buffer);
    // A copy of the content; usable after Dispose, as callers read a compressor's output that way.
    std::vector<uint8_t> ToArray() const;
    void WriteTo(Stream& stream) const;

protected:
    int32_t ReadCore(std::span<uint8_t> buffer) override;
    void WriteCore(std::span<const uint8_t> buffer) override;
    void DisposeCore() override {}

private:
    // Makes room for `value` bytes past the origin; false when fixed and too small.
    void EnsureCapacity(int64_t value);

    std::shared_ptr<std::vector<uint8_t>> buffer_;  // size() is the capacity
    int32_t origin_ = 0;
    int32_t position_ = 0;  // from the array's start
    int32_t length_ = 0;    // end of the content, from the array's start
    int32_t capacity_ = 0;  // end of the usable area, from the array's start
    bool expandable_ = false;
    bool writable_ = true;
    bool exposable_ = false;
};

}  // namespace Engine
