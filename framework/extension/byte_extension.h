#pragma once
// Extension operations on bytes and byte arrays: search, hexadecimal and Base64 text, numbers at
// an offset (little-endian), bit operations, hashing, decoding and saving.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/lang/binary_serializer.h"
#include "platform/lang/encoding.h"
#include "platform/lang/io/memory_stream.h"
#include "platform/lang/string.h"

namespace Veko::Extension::ByteExtension {

// Index of the first occurrence of `other` in `bytes`, -1 when absent, 0 for an empty `other`.
int32_t IndexOf(std::span<const uint8_t> bytes, std::span<const uint8_t> other);
// Null arrays: ArgumentNullException naming "other" first, then "bytes".
int32_t IndexOf(const std::vector<uint8_t>* bytes, const std::vector<uint8_t>* other);

Engine::String ToHex(uint8_t b);
Engine::String ToHex(std::span<const uint8_t> bytes);
// Each pair followed by one space, the last one included.
Engine::String ToHexWithSpace(std::span<const uint8_t> bytes);
Engine::String ToBase64String(std::span<const uint8_t> bytes);

int32_t ToInt(std::span<const uint8_t> bytes, int32_t startIndex);
int64_t ToLong(std::span<const uint8_t> bytes, int32_t startIndex);
char16_t ToChar(std::span<const uint8_t> bytes, int32_t startIndex);
float ToFloat(std::span<const uint8_t> bytes, int32_t startIndex);
double ToDouble(std::span<const uint8_t> bytes, int32_t startIndex);
bool ToBoolean(std::span<const uint8_t> bytes, int32_t startIndex);
// Hyphen-joined upper-case pairs from startIndex to the end ("0A-FF").
Engine::String ToString(std::span<const uint8_t> bytes, int32_t startIndex);

// The object serialised in `bytes` (Engine::BinarySerializer) as a T: null gives null (a text,
// optional or shared reference); bytes that hold no serialised object raise SerializationException,
// an object of another type InvalidCastException.
template <typename T>
T ToType(std::span<const uint8_t> bytes) {
    return Engine::BinarySerializer::DeserializeAs<T>(bytes);
}

Engine::String Decode(std::span<const uint8_t> bytes, const Engine::EncodingPtr& encoding);
// SHA-1 for a null or empty name, else the named standard algorithm; nullopt for an unknown name.
std::optional<std::vector<uint8_t>> Hash(std::span<const uint8_t> bytes, const Engine::String& hashName = Engine::String());

// Bit number (index mod 32) of a byte; numbers 8 to 31 name no bit.
bool GetBit(uint8_t b, int32_t index);
uint8_t SetBit(uint8_t b, int32_t index);
uint8_t ClearBit(uint8_t b, int32_t index);
uint8_t ReverseBit(uint8_t b, int32_t index);

// Creates or overwrites the file; returns `bytes`.
const std::vector<uint8_t>& Save(const std::vector<uint8_t>& bytes, const Engine::String& path);
// A fixed-size, writable in-memory stream at 0 over the caller's array (writes land in it).
std::shared_ptr<Engine::MemoryStream> ToMemoryStream(std::shared_ptr<std::vector<uint8_t>> bytes);
// The same over a copy of the bytes.
std::shared_ptr<Engine::MemoryStream> ToMemoryStream(std::span<const uint8_t> bytes);

}  // namespace Veko::Extension::ByteExtension
