/*
 * Keeps a stream's bytes in a shared vector and tracks the position, the end of the content and
 * the end of the capacity as indexes into it. These count from the start of the vector, so the
 * public members add the origin on the way in and subtract it on the way out. WriteCore and
 * SetLength make room through EnsureCapacity, which ends in the Capacity setter, and they zero the
 * gap before new data. Only a stream built from a capacity can grow; the forms over an existing
 * array treat that array, or a slice of it, as their initial content.
 */
#include "platform/lang/io/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

// Indexes are stored as int32_t, so this is the largest value the narrowing casts below can hold.
constexpr int64_t kMaxLength = std::numeric_limits<int32_t>::max();
constexpr const char* kTooLong = "Stream length must be non-negative and less than 2^31 - 1 - origin.";

[[noreturn]] void ThrowNotExpandable() { throw NotSupportedException("Memory stream is not expandable."); }

}  // namespace

MemoryStream::MemoryStream(int32_t capacity) : buffer_(std::make_shared<std::vector<uint8_t>>()) {
    if (capacity < 0) throw ArgumentOutOfRangeException("capacity", "Non-negative number required.");
    buffer_->resize(static_cast<std::size_t>(capacity));
    capacity_ = capacity;
    expandable_ = true;
    exposable_ = true;
}

MemoryStream::MemoryStream(std::vector<uint8_t> buffer, bool writable)
    : MemoryStream(std::make_shared<std::vector<uint8_t>>(std::move(buffer)), writable) {}

MemoryStream::MemoryStream(std::vector<uint8_t> buffer, int32_t index, int32_t count, bool writable,
                           bool publiclyVisible) {
    if (index < 0) throw ArgumentOutOfRangeException("index", "Non-negative number required.");
    if (count < 0) throw ArgumentOutOfRangeException("count", "Non-negative number required.");
    if (buffer.size() < static_cast<std::size_t>(index) + static_cast<std::size_t>(count))
        throw ArgumentException(
            "Offset and length were out of bounds for the array or count is greater than the number of elements "
            "from index to the end of the source collection.");
    buffer_ = std::make_shared<std::vector<uint8_t>>(std::move(buffer));
    // Index 4 and count 10 over a 20-byte array give origin 4 and an end at 14. Position() then
    // starts at 0, Length() is 10, and a write past index 14 throws although the array is longer.
    origin_ = position_ = index;
    length_ = capacity_ = index + count;
    writable_ = writable;
    exposable_ = publiclyVisible;
}

MemoryStream::MemoryStream(std::shared_ptr<std::vector<uint8_t>> buffer, bool writable) : buffer_(std::move(buffer)) {
    // Tests the member, because the parameter has already been moved from.
    if (!buffer_) throw ArgumentNullException("buffer");
    if (buffer_->size() > static_cast<std::size_t>(kMaxLength)) throw ArgumentOutOfRangeException("buffer", kTooLong);
    length_ = capacity_ = static_cast<int32_t>(buffer_->size());
    writable_ = writable;
}

int64_t MemoryStream::Length() const {
    ThrowIfDisposed();
    return length_ - origin_;
}

int64_t MemoryStream::Position() const {
    ThrowIfDisposed();
    return position_ - origin_;
}

void MemoryStream::Position(int64_t value) {
    if (value < 0) throw ArgumentOutOfRangeException("value", "Non-negative number required.");
    ThrowIfDisposed();
    // A position past the end is accepted. A read there returns 0 bytes, and a write there first
    // zeroes the gap, provided the capacity can be had.
    if (value > kMaxLength - origin_) throw ArgumentOutOfRangeException("value", kTooLong);
    position_ = static_cast<int32_t>(origin_ + value);
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
    ThrowIfDisposed();
    if (offset > kMaxLength) throw ArgumentOutOfRangeException("offset", kTooLong);
    int64_t base;
    switch (origin) {
        case SeekOrigin::Begin: base = origin_; break;
        case SeekOrigin::Current: base = position_; break;
        case SeekOrigin::End: base = length_; break;
        default: throw ArgumentException("Invalid seek origin.", "origin");
    }
    // The offset is capped above and base is never negative, so this sum cannot overflow int64_t
    // in either direction. With origin 4 and length_ 14, End and -3 give target 11, which is
    // returned as 7.
    const int64_t target = base + offset;
    if (target < origin_) throw IOException("An attempt was made to move the position before the beginning of the stream.");
    if (target > kMaxLength) throw ArgumentOutOfRangeException("offset", kTooLong);
    position_ = static_cast<int32_t>(target);
    return position_ - origin_;
}

void MemoryStream::EnsureCapacity(int64_t value) {
    if (value <= capacity_) return;
    if (!expandable_) ThrowNotExpandable();
    // Doubling keeps the number of reallocations low over many small writes. A first write of 10
    // bytes to an empty stream gives 256; needing 300 with 256 gives 512. The product is taken in
    // int64_t and then clamped, and callers have already checked that the needed value is within
    // kMaxLength.
    const int64_t grown = std::max<int64_t>({value, 256, static_cast<int64_t>(capacity_) * 2});
    Capacity(static_cast<int32_t>(std::min(grown, kMaxLength)));
}

void MemoryStream::SetLength(int64_t value) {
    if (value < 0 || value > kMaxLength - origin_) throw ArgumentOutOfRangeException("value", kTooLong);
    ThrowIfDisposed();
    if (!writable_) ThrowWriteNotSupported();
    const int64_t newLength = origin_ + value;
    EnsureCapacity(newLength);
    // The area past the old end can still hold bytes from before an earlier shrink, so growth
    // clears it explicitly.
    if (newLength > length_)
        std::fill(buffer_->begin() + length_, buffer_->begin() + static_cast<std::ptrdiff_t>(newLength), uint8_t{0});
    length_ = static_cast<int32_t>(newLength);
    // Shrinking pulls the position back to the new end: going from length 10 to 4 with the
    // position at 8 leaves it at 4. Growing does not move it.
    position_ = std::min(position_, length_);
}

int32_t MemoryStream::ReadCore(std::span<uint8_t> buffer) {
    ThrowIfDisposed();
    // The position may lie past the end, where the difference is negative; clamping to 0 makes
    // that an ordinary end of stream and leaves the position alone.
    const int64_t available = std::max(0, length_ - position_);
    const auto n = static_cast<int32_t>(std::min<int64_t>(available, static_cast<int64_t>(buffer.size())));
    if (n > 0) std::memcpy(buffer.data(), buffer_->data() + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

int32_t MemoryStream::ReadByte() {
    ThrowIfDisposed();
    if (position_ >= length_) return -1;
    return (*buffer_)[static_cast<std::size_t>(position_++)];
}

void MemoryStream::WriteCore(std::span<const uint8_t> buffer) {
    ThrowIfDisposed();
    if (!writable_) ThrowWriteNotSupported();
    const int64_t end = static_cast<int64_t>(position_) + static_cast<int64_t>(buffer.size());
    // Checked before anything changes, so a write that is too long leaves content and position as
    // they were.
    if (end > kMaxLength) throw IOException("Stream was too long.");
    // A write that stays inside the content leaves length_ alone. With length_ 4, position_ 6 and
    // 3 bytes, end is 9: indexes 4 and 5 become zero and the data fills 6 to 8.
    if (end > length_) {
        EnsureCapacity(end);
        // Writing past the end after a seek leaves zeros in the gap.
        if (position_ > length_) std::fill(buffer_->begin() + length_, buffer_->begin() + position_, uint8_t{0});
        length_ = static_cast<int32_t>(end);
    }
    if (!buffer.empty()) std::memcpy(buffer_->data() + position_, buffer.data(), buffer.size());
    position_ = static_cast<int32_t>(end);
}

void MemoryStream::WriteByte(uint8_t value) { WriteCore(std::span<const uint8_t>(&value, 1)); }

int32_t MemoryStream::Capacity() const {
    ThrowIfDisposed();
    return capacity_ - origin_;
}

void MemoryStream::Capacity(int32_t value) {
    if (value < length_ - origin_) throw ArgumentOutOfRangeException("value", "capacity was less than the current size.");
    ThrowIfDisposed();
    if (!expandable_ && value != capacity_ - origin_) ThrowNotExpandable();
    // An expandable stream has origin 0, so value compares directly with capacity_. Resizing can
    // move the storage, which invalidates spans obtained earlier from GetBuffer or TryGetBuffer.
    if (expandable_ && value != capacity_) {
        buffer_->resize(static_cast<std::size_t>(value));
        buffer_->shrink_to_fit();
        capacity_ = value;
    }
}

std::span<uint8_t> MemoryStream::GetBuffer() {
    if (!exposable_) throw UnauthorizedAccessException("MemoryStream's internal buffer cannot be accessed.");
    return std::span<uint8_t>(*buffer_);
}

bool MemoryStream::TryGetBuffer(std::span<uint8_t>& buffer) {
    if (!exposable_) return false;
    buffer = std::span<uint8_t>(*buffer_).subspan(static_cast<std::size_t>(origin_),
                                                   static_cast<std::size_t>(length_ - origin_));
    return true;
}

std::vector<uint8_t> MemoryStream::ToArray() const {
    // Dispose runs an empty DisposeCore and leaves the buffer and indexes in place, so this needs
    // no disposed check.
    return {buffer_->begin() + origin_, buffer_->begin() + length_};
}

void MemoryStream::WriteTo(Stream& stream) const {
    ThrowIfDisposed();
    // Sends the whole content from the origin in one call, whatever the current position, and does
    // not move that position.
    stream.Write(std::span<const uint8_t>(buffer_->data() + origin_, static_cast<std::size_t>(length_ - origin_)));
}

}  // namespace Engine
