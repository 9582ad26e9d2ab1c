/*
 * Compresses to or decompresses from another stream in GZip format, in one direction fixed at
 * construction. Writes pass through deflate into an output chunk that is forwarded to the target;
 * reads pull chunks from the source and inflate straight into the caller's buffer. One zlib state
 * carries over between calls, so data may be split at any point. Disposal has to run in compress
 * mode, since only it writes the end of the GZip member.
 */
#include "platform/lang/gzip_stream.h"

#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // deflate window with the GZip wrapper
constexpr std::size_t kOutChunk = 16384;

int ZlibLevel(CompressionLevel level) {
    switch (level) {
        case CompressionLevel::Optimal: return 6;
        case CompressionLevel::Fastest: return 1;
        case CompressionLevel::NoCompression: return 0;
        case CompressionLevel::SmallestSize: return 9;
    }
    throw ArgumentOutOfRangeException("compressionLevel", "Enum value was out of legal range.");
}

[[noreturn]] void ThrowUnsupported() { throw NotSupportedException("This operation is not supported."); }

}  // namespace

// zlib's internal state keeps a pointer back to its z_stream, so this struct must stay at one
// address after initialization; the stream holds it by pointer.
struct GZipStream::ZState {
    // Zeroed members select zlib's default allocators, and avail_in at 0 makes the first read go
    // to the source.
    z_stream strm{};
    bool initialized = false;
    std::vector<uint8_t> in;   // decompression: the chunk read from the source
    std::vector<uint8_t> out;  // compression: deflate output waiting to be written
    bool sourceEnded = false;
    bool memberEnded = false;
    // Tells an empty source, which is a valid end, from one cut off within a member.
    bool anyInput = false;
};

// Level 6 is the same as Optimal; decompression ignores it.
GZipStream::GZipStream(StreamPtr stream, CompressionMode mode, bool leaveOpen)
    : GZipStream(std::move(stream), mode, 6, leaveOpen) {}

// The level is translated before the target constructor's body runs, so a bad level is reported
// ahead of a null stream.
GZipStream::GZipStream(StreamPtr stream, CompressionLevel level, bool leaveOpen)
    : GZipStream(std::move(stream), CompressionMode::Compress, ZlibLevel(level), leaveOpen) {}

GZipStream::GZipStream(StreamPtr stream, CompressionMode mode, int zlibLevel, bool leaveOpen)
    : z_(std::make_unique<ZState>()), stream_(std::move(stream)), mode_(mode), leaveOpen_(leaveOpen) {
    if (!stream_) throw ArgumentNullException("stream");
    if (mode != CompressionMode::Compress && mode != CompressionMode::Decompress)
        throw ArgumentException("Enum value was out of legal range.", "mode");
    int rc;
    if (mode == CompressionMode::Decompress) {
        if (!stream_->CanRead()) throw ArgumentException("Stream does not support reading.", "stream");
        z_->in.resize(ChunkSize);
        // With these window bits inflate accepts only the GZip wrapper; zlib or raw deflate data
        // fails as invalid on reading.
        rc = inflateInit2(&z_->strm, kGzipWindowBits);
    } else {
        if (!stream_->CanWrite()) throw ArgumentException("Stream does not support writing.", "stream");
        z_->out.resize(kOutChunk);
        rc = deflateInit2(&z_->strm, zlibLevel, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    }
    if (rc != Z_OK) throw InvalidOperationException("The compressor could not be set up.");
    z_->initialized = true;
}

GZipStream::~GZipStream() {
    // Disposal comes before the zlib state is freed, because the final Deflate in DisposeCore
    // still needs it.
    DisposeQuietly();
    if (z_ && z_->initialized) {
        if (mode_ == CompressionMode::Decompress)
            inflateEnd(&z_->strm);
        else
            deflateEnd(&z_->strm);
    }
}

int64_t GZipStream::Length() const { ThrowUnsupported(); }
int64_t GZipStream::Position() const { ThrowUnsupported(); }
void GZipStream::Position(int64_t) { ThrowUnsupported(); }
int64_t GZipStream::Seek(int64_t, SeekOrigin) { ThrowUnsupported(); }
void GZipStream::SetLength(int64_t) { ThrowUnsupported(); }

// The limit covers the total over all members, not one read. Setting it below what was already
// produced makes the next read throw.
void GZipStream::MaxDecompressedSize(int64_t value) {
    if (value < 0) throw ArgumentOutOfRangeException("value", "Non-negative number required.");
    maxDecompressedSize_ = value;
}

// Loops until it has at least one byte, reaches the end or fails. It may return less than the
// buffer holds, and 0 for a non-empty buffer means the end.
int32_t GZipStream::ReadCore(std::span<uint8_t> buffer) {
    ThrowIfDisposed();
    if (mode_ != CompressionMode::Decompress) ThrowReadNotSupported();
    z_stream& s = z_->strm;
    for (;;) {
        if (produced_ > maxDecompressedSize_)
            throw InvalidDataException(String("The decompressed data exceeds the limit of ") +
                                       String(std::to_string(maxDecompressedSize_)) + String(" bytes."));
        if (buffer.empty()) return 0;
        // The chunk is refilled only once zlib has used it up, since reading overwrites the bytes
        // next_in points to. After the source reports its end it is not read again.
        if (s.avail_in == 0 && !z_->sourceEnded) {
            const int32_t n = stream_->Read(std::span<uint8_t>(z_->in));
            if (n <= 0) {
                z_->sourceEnded = true;
            } else {
                s.next_in = z_->in.data();
                s.avail_in = static_cast<uInt>(n);
                z_->anyInput = true;
            }
        }
        // Checked after the refill, so a member that ends exactly at a chunk boundary does not
        // hide the one behind it.
        if (z_->memberEnded) {
            if (s.avail_in == 0) {
                if (z_->sourceEnded) return 0;
                continue;
            }
            // More bytes after a member: the next member follows.
            inflateReset(&s);
            z_->memberEnded = false;
        }
        if (s.avail_in == 0 && z_->sourceEnded) {
            if (!z_->anyInput) return 0;  // an empty source holds no member
            throw InvalidDataException("The compressed data ends before the end of the GZip member.");
        }
        // One byte past the limit is enough to tell that the limit was passed.
        const int64_t allowed = maxDecompressedSize_ - produced_ + 1;
        const auto room = static_cast<uInt>(std::min<int64_t>(static_cast<int64_t>(buffer.size()), allowed));
        s.next_out = buffer.data();
        s.avail_out = room;
        // Z_BUF_ERROR only means no progress was possible, so the loop goes round for more input.
        // A pass may also consume just header bytes and yield nothing.
        const int rc = inflate(&s, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) {
            z_->memberEnded = true;
        } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
            throw InvalidDataException(s.msg ? String("Found invalid data while decoding: ") + String(s.msg)
                                             : String("Found invalid data while decoding."));
        }
        // With a limit of 10 and 8 bytes produced, room is at most 3. If all 3 are filled,
        // produced_ becomes 11 and the next pass throws instead of returning them.
        const auto got = static_cast<int32_t>(room - s.avail_out);
        produced_ += got;
        if (produced_ > maxDecompressedSize_) continue;  // reported at the top of the loop
        if (got > 0) return got;
    }
}

// Runs deflate until it has nothing left to give for this flush mode, writing each filled part of
// the chunk to the target. The caller sets next_in and avail_in beforehand.
void GZipStream::Deflate(int flush) {
    z_stream& s = z_->strm;
    for (;;) {
        s.next_out = z_->out.data();
        s.avail_out = static_cast<uInt>(z_->out.size());
        const int rc = deflate(&s, flush);
        if (rc == Z_STREAM_ERROR) throw InvalidOperationException("The compressor failed.");
        const std::size_t got = z_->out.size() - s.avail_out;
        if (got > 0) stream_->Write(std::span<const uint8_t>(z_->out.data(), got));
        // Finishing is complete only at Z_STREAM_END. In the other modes, a completely filled
        // chunk may mean more output is pending, so another pass is needed even without input.
        if (flush == Z_FINISH) {
            if (rc == Z_STREAM_END) return;
        } else if (s.avail_in == 0 && s.avail_out != 0) {
            return;
        }
    }
}

void GZipStream::WriteCore(std::span<const uint8_t> buffer) {
    ThrowIfDisposed();
    if (mode_ != CompressionMode::Compress) ThrowWriteNotSupported();
    if (buffer.empty()) return;
    z_stream& s = z_->strm;
    // zlib declares its input pointer non-const, but deflate only reads from it. Deflate returns
    // normally only after using all input, so the caller's buffer is not needed afterwards.
    s.next_in = const_cast<Bytef*>(buffer.data());
    s.avail_in = static_cast<uInt>(buffer.size());
    Deflate(Z_NO_FLUSH);
}

void GZipStream::Flush() {
    ThrowIfDisposed();
    if (mode_ != CompressionMode::Compress) return;
    // A sync flush ends the current block on a byte boundary, so a reader can decode everything
    // written so far. The member stays open for more writes.
    Deflate(Z_SYNC_FLUSH);
    stream_->Flush();
}

void GZipStream::DisposeCore() {
    FinishAndRelease(*stream_, leaveOpen_, [&] {
        if (mode_ == CompressionMode::Compress) {
            // A write that threw may have left input behind, with next_in pointing into a buffer
            // that is gone by now.
            z_->strm.avail_in = 0;
            // Writes the last block and the checksum and length trailer. Without earlier writes
            // this still produces a complete, empty member.
            Deflate(Z_FINISH);
            stream_->Flush();
        }
    });
}

}  // namespace Engine
