#pragma once
// Reads what BinaryWriter writes. Running out of bytes is EndOfStreamException; a string length
// is checked against the bytes that actually arrive, so a damaged length cannot make the reader
// allocate more than the stream holds.
#include "platform/lang/encoding.h"
#include "platform/lang/io/stream.h"

namespace Engine {

class BinaryReader {
public:
    // ArgumentNullException for a null stream, ArgumentException when it cannot be read.
    explicit BinaryReader(StreamPtr input, EncodingPtr encoding = nullptr, bool leaveOpen = false);
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;
    ~BinaryReader();

    bool ReadBoolean();
    uint8_t ReadByte();
    int8_t ReadSByte();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    uint64_t ReadUInt64();
    float ReadSingle();
    double ReadDouble();
    // One character decoded in the reader's encoding.
    char16_t ReadChar();
    // The next character without taking it, or -1 at the end (or when the stream cannot seek).
    int32_t PeekChar();
    String ReadString();
    // Up to `count` bytes; fewer at the end of the stream.
    std::vector<uint8_t> ReadBytes(int32_t count);
    int32_t Read(std::span<uint8_t> buffer);
    // FormatException for more than 5 (10) bytes.
    int32_t Read7BitEncodedInt();
    int64_t Read7BitEncodedInt64();

    const StreamPtr& BaseStream() const { return stream_; }
    void Close() { Dispose(); }
    void Dispose();

private:
    void ThrowIfDisposed() const;
    void Fill(uint8_t* out, std::size_t n);
    template <typename U>
    U ReadBits();
    template <typename U>
    U Read7Bit();

    StreamPtr stream_;
    EncodingPtr encoding_;
    bool leaveOpen_;
    bool disposed_ = false;
};

}  // namespace Engine
