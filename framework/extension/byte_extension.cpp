/*
 * Searches, formats, converts and hashes byte data, mostly as stateless functions over a borrowed
 * span. The text forms share one hexadecimal writer, the bit operations share one index mask, and
 * numbers, Base64, hashing and file output are handed to the platform classes. The pointer
 * overload of the search checks for null and then runs the span version.
 */
#include "framework/extension/byte_extension.h"

#include <algorithm>

#include "platform/lang/bit_converter.h"
#include "platform/lang/convert.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/hash_algorithm.h"
#include "platform/lang/io/file.h"

namespace Veko::Extension::ByteExtension {

int32_t IndexOf(std::span<const uint8_t> bytes, std::span<const uint8_t> other) {
    // This return also protects the code below, which reads other[0] and starts comparing at its
    // second byte.
    if (other.empty()) return 0;
    // The sizes are unsigned, so without this test the subtraction below would wrap to a huge
    // value.
    if (other.size() > bytes.size()) return -1;
    const std::size_t last = bytes.size() - other.size();
    // The loop jumps to the next place where the first byte matches, no later than `last`, and
    // then compares the rest. With bytes {1, 1, 2} and other {1, 2}, last is 1: position 0 fails
    // on its second byte, position 1 matches, and the result is 1.
    for (std::size_t i = 0; i <= last; ++i) {
        const auto* hit = std::find(bytes.data() + i, bytes.data() + last + 1, other[0]);
        if (hit == bytes.data() + last + 1) return -1;
        i = static_cast<std::size_t>(hit - bytes.data());
        if (std::equal(other.begin() + 1, other.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i) + 1))
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t IndexOf(const std::vector<uint8_t>* bytes, const std::vector<uint8_t>* other) {
    if (!other) throw Engine::ArgumentNullException(Engine::String("other"));
    if (!bytes) throw Engine::ArgumentNullException(Engine::String("bytes"));
    return IndexOf(std::span<const uint8_t>(*bytes), std::span<const uint8_t>(*other));
}

namespace {
constexpr char kHex[] = "0123456789ABCDEF";
// Writes the high four bits before the low four, so 0x0A becomes "0A". The reservation covers the
// exact length, three units a byte when spaced and two otherwise; an empty span gives an empty
// text.
Engine::String Pairs(std::span<const uint8_t> bytes, bool spaced) {
    std::u16string text;
    text.reserve(bytes.size() * (spaced ? 3 : 2));
    for (uint8_t b : bytes) {
        text.push_back(static_cast<char16_t>(kHex[b >> 4]));
        text.push_back(static_cast<char16_t>(kHex[b & 15]));
        if (spaced) text.push_back(u' ');
    }
    return Engine::String(text);
}
// Keeps the shift count within 0 to 31, where shifting a 32-bit value is defined: 33 becomes 1 and
// -1 becomes 31.
int32_t Bit(int32_t index) { return index & 31; }
}  // namespace

Engine::String ToHex(uint8_t b) { return Pairs(std::span<const uint8_t>(&b, 1), false); }
Engine::String ToHex(std::span<const uint8_t> bytes) { return Pairs(bytes, false); }
Engine::String ToHexWithSpace(std::span<const uint8_t> bytes) { return Pairs(bytes, true); }
Engine::String ToBase64String(std::span<const uint8_t> bytes) { return Engine::Convert::ToBase64String(bytes); }

// This and the readers below pass startIndex on unchanged; no range check is made here.
int32_t ToInt(std::span<const uint8_t> bytes, int32_t startIndex) { return Engine::BitConverter::ToInt32(bytes, startIndex); }
int64_t ToLong(std::span<const uint8_t> bytes, int32_t startIndex) { return Engine::BitConverter::ToInt64(bytes, startIndex); }
char16_t ToChar(std::span<const uint8_t> bytes, int32_t startIndex) { return Engine::BitConverter::ToChar(bytes, startIndex); }
float ToFloat(std::span<const uint8_t> bytes, int32_t startIndex) { return Engine::BitConverter::ToSingle(bytes, startIndex); }
double ToDouble(std::span<const uint8_t> bytes, int32_t startIndex) {
    return Engine::BitConverter::ToDouble(bytes, startIndex);
}
bool ToBoolean(std::span<const uint8_t> bytes, int32_t startIndex) {
    return Engine::BitConverter::ToBoolean(bytes, startIndex);
}
Engine::String ToString(std::span<const uint8_t> bytes, int32_t startIndex) {
    return Engine::BitConverter::ToString(bytes, startIndex);
}

Engine::String Decode(std::span<const uint8_t> bytes, const Engine::EncodingPtr& encoding) {
    if (!encoding) throw Engine::NullReferenceException();
    return encoding->GetString(bytes);
}

std::optional<std::vector<uint8_t>> Hash(std::span<const uint8_t> bytes, const Engine::String& hashName) {
    auto algorithm = Engine::HashAlgorithm::Create(Engine::String::IsNullOrEmpty(hashName) ? Engine::String("SHA1") : hashName);
    if (!algorithm) return std::nullopt;
    return algorithm->ComputeHash(bytes);
}

bool GetBit(uint8_t b, int32_t index) { return ((b >> Bit(index)) & 1) != 0; }
// The shift is done in 32 bits and then narrowed, so an index of 8 to 31 leaves the byte unchanged
// here and in the two functions below: 1u << 9 is 512, whose low byte is 0.
uint8_t SetBit(uint8_t b, int32_t index) { return static_cast<uint8_t>(b | (1u << Bit(index))); }
uint8_t ClearBit(uint8_t b, int32_t index) { return static_cast<uint8_t>(b & ~(1u << Bit(index))); }
uint8_t ReverseBit(uint8_t b, int32_t index) { return static_cast<uint8_t>(b ^ (1u << Bit(index))); }

// The result is the caller's own vector by reference, so it must not be kept longer than that
// vector.
const std::vector<uint8_t>& Save(const std::vector<uint8_t>& bytes, const Engine::String& path) {
    Engine::File::WriteAllBytes(path, bytes);
    return bytes;
}

std::shared_ptr<Engine::MemoryStream> ToMemoryStream(std::shared_ptr<std::vector<uint8_t>> bytes) {
    return std::make_shared<Engine::MemoryStream>(std::move(bytes), true);
}
// Because the bytes are copied, the span's storage may go away after the call and writes to the
// stream do not reach it.
std::shared_ptr<Engine::MemoryStream> ToMemoryStream(std::span<const uint8_t> bytes) {
    return std::make_shared<Engine::MemoryStream>(std::vector<uint8_t>(bytes.begin(), bytes.end()), true);
}

}  // namespace Veko::Extension::ByteExtension
