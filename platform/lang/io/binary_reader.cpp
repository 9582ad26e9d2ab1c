/*
 * Decodes little-endian numbers, characters and length-prefixed strings from a forward read of a
 * stream. Fixed-size values go through ReadBits and Fill, which loops until the exact byte count
 * has arrived or throws; the 7-bit integers are built on ReadByte and in turn give ReadString its
 * length. No bytes are buffered between calls, so the stream's position stays just after the last
 * value read, and callers must read values in the order they were written. Disposing the reader
 * also disposes the stream unless leaveOpen was set.
 */
#include "platform/lang/io/binary_reader.h"

#include <algorithm>
#include <bit>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

[[noreturn]] void ThrowEnd() { throw EndOfStreamException("Unable to read beyond the end of the stream."); }

// Upper bound on how far a buffer grows before more bytes have arrived, so memory use follows the
// data and not the claimed length.
constexpr std::size_t kChunk = 4096;

}  // namespace

BinaryReader::BinaryReader(StreamPtr input, EncodingPtr encoding, bool leaveOpen)
    : stream_(std::move(input)), encoding_(encoding ? std::move(encoding) : Encoding::Default()), leaveOpen_(leaveOpen) {
    if (!stream_) throw ArgumentNullException("input");
    if (!stream_->CanRead()) throw ArgumentException("Stream was not readable.", "input");
}

BinaryReader::~BinaryReader() {
    // A destructor that lets an exception out ends the program, so failures while closing the
    // stream are dropped here. Call Dispose directly to see them.
    try {
        Dispose();
    } catch (...) {
    }
}

void BinaryReader::ThrowIfDisposed() const {
    if (disposed_) throw ObjectDisposedException(String(), "Cannot access a closed file.");
}

// A stream may return fewer bytes than asked without being at its end, hence the loop. When it
// does end early, the bytes already taken are not put back.
void BinaryReader::Fill(uint8_t* out, std::size_t n) {
    ThrowIfDisposed();
    while (n > 0) {
        const int32_t got = stream_->Read(std::span<uint8_t>(out, n));
        if (got <= 0) ThrowEnd();
        out += got;
        n -= static_cast<std::size_t>(got);
    }
}

template <typename U>
U BinaryReader::ReadBits() {
    uint8_t b[sizeof(U)];
    Fill(b, sizeof(U));
    U bits = 0;
    // Builds the value by shifts, so the result does not depend on the machine's byte order: bytes
    // 34 12 (hex) give 0x1234. The outer cast is there because small types are promoted to int by
    // the shift.
    for (std::size_t i = 0; i < sizeof(U); ++i) bits |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
    return bits;
}

bool BinaryReader::ReadBoolean() { return ReadByte() != 0; }
uint8_t BinaryReader::ReadByte() { return ReadBits<uint8_t>(); }
int8_t BinaryReader::ReadSByte() { return static_cast<int8_t>(ReadBits<uint8_t>()); }
int16_t BinaryReader::ReadInt16() { return static_cast<int16_t>(ReadBits<uint16_t>()); }
uint16_t BinaryReader::ReadUInt16() { return ReadBits<uint16_t>(); }
int32_t BinaryReader::ReadInt32() { return static_cast<int32_t>(ReadBits<uint32_t>()); }
uint32_t BinaryReader::ReadUInt32() { return ReadBits<uint32_t>(); }
int64_t BinaryReader::ReadInt64() { return static_cast<int64_t>(ReadBits<uint64_t>()); }
uint64_t BinaryReader::ReadUInt64() { return ReadBits<uint64_t>(); }
float BinaryReader::ReadSingle() { return std::bit_cast<float>(ReadBits<uint32_t>()); }
double BinaryReader::ReadDouble() { return std::bit_cast<double>(ReadBits<uint64_t>()); }

char16_t BinaryReader::ReadChar() {
    ThrowIfDisposed();
    auto decoder = encoding_->GetDecoder();
    std::u16string out;
    // Byte by byte until one character is whole; a character never needs more than four.
    for (int i = 0; i < 4 && out.empty(); ++i) {
        const int32_t b = stream_->ReadByte();
        if (b < 0) ThrowEnd();
        const uint8_t byte = static_cast<uint8_t>(b);
        decoder->GetChars(std::span<const uint8_t>(&byte, 1), out, false);
    }
    // Four bytes without a character means the decoder still holds an incomplete sequence;
    // flushing makes it give out what it has.
    if (out.empty()) decoder->GetChars({}, out, true);
    return out.front();
}

int32_t BinaryReader::PeekChar() {
    ThrowIfDisposed();
    if (!stream_->CanSeek()) return -1;
    // ReadChar really consumes bytes, so the position is saved first and restored on both the
    // normal and the end-of-stream path.
    const int64_t start = stream_->Position();
    int32_t c;
    try {
        c = ReadChar();
    } catch (const EndOfStreamException&) {
        c = -1;
    }
    stream_->Position(start);
    return c;
}

template <typename U>
U BinaryReader::Read7Bit() {
    constexpr int bits = sizeof(U) * 8;
    // For 32 bits this is 31 / 7 * 7 = 28, a fifth byte with 4 bits left; for 64 bits it is 63, a
    // tenth byte with 1 bit left.
    constexpr int lastShift = (bits - 1) / 7 * 7;  // the last group may hold only the top bits
    U result = 0;
    for (int shift = 0; shift <= lastShift; shift += 7) {
        const uint8_t b = ReadByte();
        // One comparison rejects both overflowing bits and a further continuation flag. For 32
        // bits the last byte must be below 16, for 64 bits below 2.
        if (shift == lastShift && b >= (1u << (bits - lastShift))) break;
        // Low groups come first: AC 02 (hex) gives 44 + (2 << 7) = 300.
        result |= static_cast<U>(static_cast<U>(b & 0x7F) << shift);
        if ((b & 0x80) == 0) return result;
    }
    throw FormatException("Too many bytes in what should have been a 7-bit encoded integer.");
}

int32_t BinaryReader::Read7BitEncodedInt() { return static_cast<int32_t>(Read7Bit<uint32_t>()); }

int64_t BinaryReader::Read7BitEncodedInt64() { return static_cast<int64_t>(Read7Bit<uint64_t>()); }

String BinaryReader::ReadString() {
    ThrowIfDisposed();
    const int32_t length = Read7BitEncodedInt();
    // The prefix is read as unsigned bits, so a five-byte value with the top bit set turns up here
    // as a negative length.
    if (length < 0)
        throw IOException(String("BinaryReader encountered an invalid string length of ") +
                          String(std::to_string(length)) + String(" characters."));
    std::vector<uint8_t> bytes;
    bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(length), kChunk));
    while (bytes.size() < static_cast<std::size_t>(length)) {
        const std::size_t had = bytes.size();
        // A length of 10,000 is read as 4,096, 4,096 and 1,808 bytes. Decoding waits for the whole
        // body, so a character split across two chunks is still decoded intact.
        const std::size_t want = std::min(kChunk, static_cast<std::size_t>(length) - had);
        bytes.resize(had + want);
        Fill(bytes.data() + had, want);
    }
    return encoding_->GetString(bytes);
}

std::vector<uint8_t> BinaryReader::ReadBytes(int32_t count) {
    if (count < 0) throw ArgumentOutOfRangeException("count", "Non-negative number required.");
    ThrowIfDisposed();
    std::vector<uint8_t> bytes;
    while (bytes.size() < static_cast<std::size_t>(count)) {
        const std::size_t had = bytes.size();
        const std::size_t want = std::min(kChunk, static_cast<std::size_t>(count) - had);
        bytes.resize(had + want);
        const int32_t got = stream_->Read(std::span<uint8_t>(bytes.data() + had, want));
        // Cuts the buffer back to what really arrived, so a short read leaves no zero padding; the
        // loop then asks again until count is met or the stream ends.
        bytes.resize(had + static_cast<std::size_t>(std::max(got, 0)));
        if (got <= 0) break;
    }
    return bytes;
}

int32_t BinaryReader::Read(std::span<uint8_t> buffer) {
    ThrowIfDisposed();
    // A single read that may return less than the buffer holds, unlike the typed reads, which
    // insist on every byte.
    return stream_->Read(buffer);
}

void BinaryReader::Dispose() {
    if (disposed_) return;
    // Set before the stream is disposed, so a second call does nothing even if the first one
    // threw.
    disposed_ = true;
    if (!leaveOpen_) stream_->Dispose();
}

}  // namespace Engine
