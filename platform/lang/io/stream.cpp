/*
 * Supplies the common half of a byte stream. The public Read and Write calls turn their arguments
 * into a span and hand it to the virtual ReadCore and WriteCore, which CopyTo also uses directly.
 * The default versions refuse, so a concrete stream overrides just what it supports. They test for
 * disposal first, so a closed stream reports being closed and not a missing feature.
 */
#include "platform/lang/io/stream.h"

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

void CheckRange(std::size_t bufferSize, int32_t offset, int32_t count) {
    if (offset < 0) throw ArgumentOutOfRangeException("offset", "Non-negative number required.");
    if (count < 0) throw ArgumentOutOfRangeException("count", "Non-negative number required.");
    // The subtraction is unsigned and wraps when offset exceeds the size, so the second test is
    // needed. For size 10, offset 8 and count 4 fail the first test (2 < 4); offset 12 wraps to a
    // huge value and is caught by the second.
    if (bufferSize - static_cast<std::size_t>(offset) < static_cast<std::size_t>(count) ||
        static_cast<std::size_t>(offset) > bufferSize)
        throw ArgumentException(
            "Offset and length were out of bounds for the array or count is greater than the number of elements "
            "from index to the end of the source collection.");
}

}  // namespace

void Stream::ThrowReadNotSupported() { throw NotSupportedException("Stream does not support reading."); }
void Stream::ThrowWriteNotSupported() { throw NotSupportedException("Stream does not support writing."); }
void Stream::ThrowSeekNotSupported() { throw NotSupportedException("Stream does not support seeking."); }

void Stream::ThrowIfDisposed() const {
    if (disposed_) throw ObjectDisposedException(String(), DisposedMessage());
}

int64_t Stream::Length() const {
    ThrowIfDisposed();
    ThrowSeekNotSupported();
}

int64_t Stream::Position() const {
    ThrowIfDisposed();
    ThrowSeekNotSupported();
}

void Stream::Position(int64_t) {
    ThrowIfDisposed();
    ThrowSeekNotSupported();
}

int64_t Stream::Seek(int64_t, SeekOrigin) {
    ThrowIfDisposed();
    ThrowSeekNotSupported();
}

void Stream::SetLength(int64_t) {
    ThrowIfDisposed();
    ThrowSeekNotSupported();
}

int32_t Stream::ReadCore(std::span<uint8_t>) {
    ThrowIfDisposed();
    ThrowReadNotSupported();
}

void Stream::WriteCore(std::span<const uint8_t>) {
    ThrowIfDisposed();
    ThrowWriteNotSupported();
}

int32_t Stream::Read(std::vector<uint8_t>& buffer, int32_t offset, int32_t count) {
    CheckRange(buffer.size(), offset, count);
    return ReadCore(std::span<uint8_t>(buffer).subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
}

int32_t Stream::Read(std::span<uint8_t> buffer) { return ReadCore(buffer); }

int32_t Stream::ReadByte() {
    uint8_t b = 0;
    // The byte is widened from unsigned, so 0xFF comes back as 255 and cannot be confused with the
    // -1 for the end.
    return ReadCore(std::span<uint8_t>(&b, 1)) == 0 ? -1 : b;
}

void Stream::Write(const std::vector<uint8_t>& buffer, int32_t offset, int32_t count) {
    CheckRange(buffer.size(), offset, count);
    WriteCore(std::span<const uint8_t>(buffer).subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
}

void Stream::Write(std::span<const uint8_t> buffer) { WriteCore(buffer); }

void Stream::WriteByte(uint8_t value) { WriteCore(std::span<const uint8_t>(&value, 1)); }

void Stream::CopyTo(Stream& destination, int32_t bufferSize) {
    if (bufferSize <= 0) throw ArgumentOutOfRangeException("bufferSize", "Positive number required.");
    // A closed stream answers false to both queries, so it is told apart from a one-way stream.
    if (!CanRead()) {
        if (CanWrite()) ThrowReadNotSupported();
        throw ObjectDisposedException(String(), "Cannot access a closed Stream.");
    }
    if (!destination.CanWrite()) {
        if (destination.CanRead()) ThrowWriteNotSupported();
        throw ObjectDisposedException("destination", "Cannot access a closed Stream.");
    }
    std::vector<uint8_t> buffer(static_cast<std::size_t>(bufferSize));
    for (;;) {
        // A short read does not end the copy; only 0 does. Just the n bytes read are passed on,
        // since the rest of the buffer may hold data from an earlier round. Neither stream is
        // flushed or disposed here.
        const int32_t n = ReadCore(buffer);
        if (n <= 0) break;
        destination.WriteCore(std::span<const uint8_t>(buffer.data(), static_cast<std::size_t>(n)));
    }
}

void Stream::Dispose() {
    if (disposed_) return;
    // Marked first so a failing flush is not retried by the destructor.
    disposed_ = true;
    // Runs with IsDisposed() already true, so an override must not call members that start with
    // ThrowIfDisposed.
    DisposeCore();
}

// Must be called from the derived class's destructor, as MemoryStream does: once ~Stream runs, the
// virtual call would reach only Stream's own empty DisposeCore.
void Stream::DisposeQuietly() noexcept {
    try {
        Dispose();
    } catch (...) {
    }
}

}  // namespace Engine
