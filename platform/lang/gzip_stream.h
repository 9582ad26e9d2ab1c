#pragma once
// GZip (RFC 1952) compression over another stream. A decompressing stream reads its source in
// 4,096-byte chunks, reads concatenated members one after another, and throws
// InvalidDataException on corrupt or truncated data and once its output passes
// MaxDecompressedSize (256 MiB unless the caller sets another limit), so hostile input cannot
// fill memory. A compressing stream writes the trailer when disposed.
#include "platform/lang/exceptions.h"
#include "platform/lang/io/stream.h"

namespace Engine {

class InvalidDataException : public SystemException {
public:
    InvalidDataException() : SystemException(String(), "Found invalid data while decoding.") {}
    explicit InvalidDataException(String message)
        : SystemException(std::move(message), "Found invalid data while decoding.") {}
    const char* TypeName() const noexcept override { return "InvalidDataException"; }
};

enum class CompressionMode : int32_t { Decompress = 0, Compress = 1 };
enum class CompressionLevel : int32_t { Optimal = 0, Fastest = 1, NoCompression = 2, SmallestSize = 3 };

class GZipStream : public Stream {
public:
    static constexpr int64_t DefaultMaxDecompressedSize = int64_t{256} * 1024 * 1024;
    static constexpr int32_t ChunkSize = 4096;

    // ArgumentNullException for a null stream; ArgumentException when the stream cannot be read
    // (Decompress) or written (Compress).
    GZipStream(StreamPtr stream, CompressionMode mode, bool leaveOpen = false);
    GZipStream(StreamPtr stream, CompressionLevel level, bool leaveOpen = false);
    ~GZipStream() override;

    bool CanRead() const override { return !IsDisposed() && mode_ == CompressionMode::Decompress; }
    bool CanWrite() const override { return !IsDisposed() && mode_ == CompressionMode::Compress; }
    bool CanSeek() const override { return false; }
    int64_t Length() const override;
    int64_t Position() const override;
    void Position(int64_t value) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    void SetLength(int64_t value) override;
    // Pushes out what the compressor holds so far (a sync point); the stream stays open.
    void Flush() override;

    const StreamPtr& BaseStream() const { return stream_; }
    int64_t MaxDecompressedSize() const { return maxDecompressedSize_; }
    // ArgumentOutOfRangeException for a negative limit.
    void MaxDecompressedSize(int64_t value);

protected:
    int32_t ReadCore(std::span<uint8_t> buffer) override;
    void WriteCore(std::span<const uint8_t> buffer) override;
    void DisposeCore() override;
    const char* DisposedMessage() const override { return "Cannot access a closed Stream."; }

private:
    GZipStream(StreamPtr stream, CompressionMode mode, int zlibLevel, bool leaveOpen);
    void Deflate(int flush);

    struct ZState;
    std::unique_ptr<ZState> z_;
    StreamPtr stream_;
    CompressionMode mode_;
    bool leaveOpen_;
    int64_t maxDecompressedSize_ = DefaultMaxDecompressedSize;
    int64_t produced_ = 0;
};

}  // namespace Engine
