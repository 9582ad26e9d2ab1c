/*
 * Encodes values into small byte vectors and hands each one to the underlying stream in a single
 * write. The Write overloads all end in Put, which is where a closed writer is refused. Integers
 * and floating-point values are laid out low byte first, while strings and the explicit 7-bit
 * calls share Put7Bit for their variable-length numbers. The writer keeps no pending bytes of its
 * own, so Flush only concerns the stream below.
 */
#include "platform/lang/io/binary_writer.h"

#include <bit>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

template <typename U>
void PutLittleEndian(std::vector<uint8_t>& out, U bits) {
    // Shifting instead of copying memory fixes the order on any machine: 0x1234 becomes 34 12
    // (hex).
    for (std::size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

// Emits seven bits per byte, low group first, with the top bit set while more follow. 300 becomes
// AC 02 (hex), and 0 still takes one byte.
void Put7Bit(std::vector<uint8_t>& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

}  // namespace

BinaryWriter::BinaryWriter(StreamPtr output, EncodingPtr encoding, bool leaveOpen)
    : stream_(std::move(output)), encoding_(encoding ? std::move(encoding) : Encoding::Default()), leaveOpen_(leaveOpen) {
    if (!stream_) throw ArgumentNullException("output");
    if (!stream_->CanWrite()) throw ArgumentException("Stream was not writable.", "output");
}

BinaryWriter::~BinaryWriter() {
    try {
        Dispose();
    } catch (...) {
    }
}

void BinaryWriter::Put(std::span<const uint8_t> bytes) {
    if (disposed_) throw ObjectDisposedException(String(), "Cannot write to a closed BinaryWriter.");
    stream_->Write(bytes);
}

void BinaryWriter::Write(bool value) { Write(static_cast<uint8_t>(value ? 1 : 0)); }
void BinaryWriter::Write(uint8_t value) { Put(std::span<const uint8_t>(&value, 1)); }
void BinaryWriter::Write(int8_t value) { Write(static_cast<uint8_t>(value)); }

// Bits is the unsigned type of the same width as Type and sets how many bytes go out. Signed
// values are cast and floating-point ones bit-cast, so the exact bit pattern is stored, including
// negative zero and NaN.
#define ENGINE_WRITE_BITS(Type, Bits, Expr)  \
    void BinaryWriter::Write(Type value) {   \
        std::vector<uint8_t> b;              \
        PutLittleEndian<Bits>(b, Expr);      \
        Put(b);                              \
    }
ENGINE_WRITE_BITS(int16_t, uint16_t, static_cast<uint16_t>(value))
ENGINE_WRITE_BITS(uint16_t, uint16_t, value)
ENGINE_WRITE_BITS(int32_t, uint32_t, static_cast<uint32_t>(value))
ENGINE_WRITE_BITS(uint32_t, uint32_t, value)
ENGINE_WRITE_BITS(int64_t, uint64_t, static_cast<uint64_t>(value))
ENGINE_WRITE_BITS(uint64_t, uint64_t, value)
ENGINE_WRITE_BITS(float, uint32_t, std::bit_cast<uint32_t>(value))
ENGINE_WRITE_BITS(double, uint64_t, std::bit_cast<uint64_t>(value))
#undef ENGINE_WRITE_BITS

void BinaryWriter::Write(char16_t value) {
    // One half of a surrogate pair is not a character and has no encoding by itself; text
    // containing such pairs has to go through the String overload.
    if (value >= 0xD800 && value <= 0xDFFF)
        throw ArgumentException("Surrogate characters are not allowed in a single character write.", "ch");
    Put(encoding_->GetBytes(std::u16string_view(&value, 1)));
}

void BinaryWriter::Write(const String& value) {
    if (value.IsNull()) throw ArgumentNullException("value");
    const std::vector<uint8_t> body = encoding_->GetBytes(value.View());
    std::vector<uint8_t> b;
    b.reserve(body.size() + 5);
    // The prefix counts encoded bytes, not UTF-16 units: in UTF-8 a single é is written with
    // length 2. Encoding must therefore come before the prefix.
    Put7Bit(b, body.size());
    b.insert(b.end(), body.begin(), body.end());
    Put(b);
}

void BinaryWriter::Write(std::span<const uint8_t> buffer) { Put(buffer); }

void BinaryWriter::Write7BitEncodedInt(int32_t value) {
    std::vector<uint8_t> b;
    // Going through uint32_t first keeps negatives short: -1 takes 5 bytes, whereas sign extension
    // straight to 64 bits would take 10 and overrun what Read7BitEncodedInt accepts.
    Put7Bit(b, static_cast<uint32_t>(value));
    Put(b);
}

void BinaryWriter::Write7BitEncodedInt64(int64_t value) {
    std::vector<uint8_t> b;
    Put7Bit(b, static_cast<uint64_t>(value));
    Put(b);
}

int64_t BinaryWriter::Seek(int32_t offset, SeekOrigin origin) {
    if (disposed_) throw ObjectDisposedException(String(), "Cannot write to a closed BinaryWriter.");
    return stream_->Seek(offset, origin);
}

void BinaryWriter::Flush() {
    // Does nothing once disposed, which lets BaseStream still return the stream after the writer
    // is closed.
    if (!disposed_) stream_->Flush();
}

const StreamPtr& BinaryWriter::BaseStream() {
    // Flushes first so that a caller using the stream directly finds the earlier writes already
    // pushed down.
    Flush();
    return stream_;
}

void BinaryWriter::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // A stream left open is still flushed, since its owner may not know that data is waiting in
    // it.
    if (leaveOpen_)
        stream_->Flush();
    else
        stream_->Dispose();
}

}  // namespace Engine
