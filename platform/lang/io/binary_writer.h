#pragma once
// Writes primitives in little-endian order and strings as a 7-bit-encoded byte count followed by
// the encoded bytes (UTF-8 unless told otherwise), the layout BinaryReader reads back.
#include "platform/lang/encoding.h"
#include "platform/lang/io/stream.h"

namespace Engine {

class BinaryWriter {
public:
    // ArgumentNullException for a null stream, ArgumentException when it cannot be written.
    explicit BinaryWriter(StreamPtr output, EncodingPtr encoding = nullptr, bool leaveOpen = false);
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;
    ~BinaryWriter();

    void Write(bool value);
    void Write(uint8_t value);
    void Write(int8_t value);
    void Write(int16_t value);
    void Write(uint16_t value);
    void Write(int32_t value);
    void Write(uint32_t value);
    void Write(int64_t value);
    void Write(uint64_t value);
    void Write(float value);
    void Write(double value);
    // The character in the writer's encoding; a lone surrogate is an ArgumentException.
    void Write(char16_t value);
    // ArgumentNullException for null.
    void Write(const String& value);
    void Write(const char* utf8) { Write(String(utf8)); }
    void Write(std::span<const uint8_t> buffer);
    void Write7BitEncodedInt(int32_t value);
    void Write7BitEncodedInt64(int64_t value);

    int64_t Seek(int32_t offset, SeekOrigin origin);
    void Flush();
    const StreamPtr& BaseStream();
    void Close() { Dispose(); }
    void Dispose();

private:
    void Put(std::span<const uint8_t> bytes);

    StreamPtr stream_;
    EncodingPtr encoding_;
    bool leaveOpen_;
    bool disposed_ = false;
};

}  // namespace Engine
