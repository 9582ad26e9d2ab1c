/*
 * Converts bool, char16_t, integer and floating-point values to byte vectors and back, and prints
 * bytes as hexadecimal text. Numbers are stored least significant byte first, and because this is
 * done with shifts, the layout doesn't depend on the host's byte order. Signed and floating-point
 * values pass through an unsigned type of the same width, so two template helpers do the work for
 * both directions. Readers take a start index and throw when it is out of range or too few bytes
 * follow it. No state is kept between calls.
 */
#include "platform/lang/bit_converter.h"

#include <bit>

#include "platform/lang/exceptions.h"

namespace Engine {

namespace {

// U must be unsigned, so the shifts bring in zeros. Byte i holds bits 8*i to 8*i+7: the uint32_t
// 258 (0x00000102) becomes 02 01 00 00.
template <typename U>
std::vector<uint8_t> LittleEndianBytes(U bits) {
    std::vector<uint8_t> out(sizeof(U));
    for (std::size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
    return out;
}

// Reads sizeof(U) bytes at startIndex after the runtime's range checks.
template <typename U>
U ReadLittleEndian(std::span<const uint8_t> value, int32_t startIndex) {
    // The sign test comes first because a negative index cast to size_t would turn into a huge
    // number. An empty span fails here even at index 0.
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) >= value.size())
        throw ArgumentOutOfRangeException(
            "startIndex", "Index was out of range. Must be non-negative and less than the size of the collection.");
    // The subtraction can't wrap, since the index is already known to be below the size. With 5
    // bytes, index 2 and a 4-byte U, 3 bytes remain and this throws.
    if (value.size() - static_cast<std::size_t>(startIndex) < sizeof(U))
        throw ArgumentException(
            "Destination array is not long enough to copy all the items in the collection. Check array index and "
            "length.",
            "value");
    U bits = 0;
    // The inner cast widens the byte before shifting; as a plain int, a 64-bit read would shift by
    // 32 or more, which is undefined.
    for (std::size_t i = 0; i < sizeof(U); ++i) bits |= static_cast<U>(static_cast<U>(value[startIndex + i]) << (8 * i));
    return bits;
}

}  // namespace

std::vector<uint8_t> BitConverter::GetBytes(bool value) { return {static_cast<uint8_t>(value ? 1 : 0)}; }
std::vector<uint8_t> BitConverter::GetBytes(char16_t value) { return LittleEndianBytes<uint16_t>(value); }
// The cast keeps the two's complement pattern: -2 becomes 0xFFFE, written as FE FF.
std::vector<uint8_t> BitConverter::GetBytes(int16_t value) { return LittleEndianBytes(static_cast<uint16_t>(value)); }
std::vector<uint8_t> BitConverter::GetBytes(int32_t value) { return LittleEndianBytes(static_cast<uint32_t>(value)); }
std::vector<uint8_t> BitConverter::GetBytes(int64_t value) { return LittleEndianBytes(static_cast<uint64_t>(value)); }
std::vector<uint8_t> BitConverter::GetBytes(uint16_t value) { return LittleEndianBytes(value); }
std::vector<uint8_t> BitConverter::GetBytes(uint32_t value) { return LittleEndianBytes(value); }
std::vector<uint8_t> BitConverter::GetBytes(uint64_t value) { return LittleEndianBytes(value); }
// bit_cast copies the pattern instead of converting the number: 1.0f is 0x3F800000, written as 00
// 00 80 3F.
std::vector<uint8_t> BitConverter::GetBytes(float value) { return LittleEndianBytes(std::bit_cast<uint32_t>(value)); }
std::vector<uint8_t> BitConverter::GetBytes(double value) { return LittleEndianBytes(std::bit_cast<uint64_t>(value)); }

// Any nonzero byte reads as true, so a 2 comes back from GetBytes as 1.
bool BitConverter::ToBoolean(std::span<const uint8_t> value, int32_t startIndex) {
    return ReadLittleEndian<uint8_t>(value, startIndex) != 0;
}
char16_t BitConverter::ToChar(std::span<const uint8_t> value, int32_t startIndex) {
    return static_cast<char16_t>(ReadLittleEndian<uint16_t>(value, startIndex));
}
int16_t BitConverter::ToInt16(std::span<const uint8_t> value, int32_t startIndex) {
    return static_cast<int16_t>(ReadLittleEndian<uint16_t>(value, startIndex));
}
int32_t BitConverter::ToInt32(std::span<const uint8_t> value, int32_t startIndex) {
    return static_cast<int32_t>(ReadLittleEndian<uint32_t>(value, startIndex));
}
int64_t BitConverter::ToInt64(std::span<const uint8_t> value, int32_t startIndex) {
    return static_cast<int64_t>(ReadLittleEndian<uint64_t>(value, startIndex));
}
uint16_t BitConverter::ToUInt16(std::span<const uint8_t> value, int32_t startIndex) {
    return ReadLittleEndian<uint16_t>(value, startIndex);
}
uint32_t BitConverter::ToUInt32(std::span<const uint8_t> value, int32_t startIndex) {
    return ReadLittleEndian<uint32_t>(value, startIndex);
}
uint64_t BitConverter::ToUInt64(std::span<const uint8_t> value, int32_t startIndex) {
    return ReadLittleEndian<uint64_t>(value, startIndex);
}
float BitConverter::ToSingle(std::span<const uint8_t> value, int32_t startIndex) {
    return std::bit_cast<float>(ReadLittleEndian<uint32_t>(value, startIndex));
}
double BitConverter::ToDouble(std::span<const uint8_t> value, int32_t startIndex) {
    return std::bit_cast<double>(ReadLittleEndian<uint64_t>(value, startIndex));
}

String BitConverter::ToString(std::span<const uint8_t> value) {
    return ToString(value, 0, static_cast<int32_t>(value.size()));
}

// Checking the index before the subtraction keeps a negative one from inflating the remaining
// length.
String BitConverter::ToString(std::span<const uint8_t> value, int32_t startIndex) {
    if (startIndex < 0 || (static_cast<std::size_t>(startIndex) >= value.size() && startIndex > 0))
        throw ArgumentOutOfRangeException("startIndex", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return ToString(value, startIndex, static_cast<int32_t>(value.size()) - startIndex);
}

String BitConverter::ToString(std::span<const uint8_t> value, int32_t startIndex, int32_t length) {
    // An empty array at index 0 is allowed and gives the empty text.
    if (startIndex < 0 || (static_cast<std::size_t>(startIndex) >= value.size() && startIndex > 0))
        throw ArgumentOutOfRangeException("startIndex", "Index was out of range. Must be non-negative and less than the size of the collection.");
    if (length < 0) throw ArgumentOutOfRangeException("length", "Value must be positive.");
    // Adding as size_t avoids int32_t overflow when both values are large.
    if (static_cast<std::size_t>(startIndex) + static_cast<std::size_t>(length) > value.size())
        throw ArgumentException("Destination array is not long enough to copy all the items in the collection. Check "
                                "array index and length.");
    // Must precede the reserve below, where a zero length would wrap 0 * 3 - 1 to the largest
    // size_t.
    if (length == 0) return String::Empty();
    constexpr char digits[] = "0123456789ABCDEF";
    std::u16string out;
    // Two digits per byte plus a dash between neighbours: 3 bytes need 8 characters, as in
    // 01-AB-FF.
    out.reserve(static_cast<std::size_t>(length) * 3 - 1);
    for (int32_t i = 0; i < length; ++i) {
        const uint8_t b = value[static_cast<std::size_t>(startIndex + i)];
        if (i > 0) out.push_back('-');
        // High four bits first, so 0x3A gives 3 and then A.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return String(std::move(out));
}

// These four reinterpret the bits in place, with no byte array or byte order involved; 1.0 gives
// 0x3FF0000000000000.
int64_t BitConverter::DoubleToInt64Bits(double value) { return std::bit_cast<int64_t>(value); }
double BitConverter::Int64BitsToDouble(int64_t value) { return std::bit_cast<double>(value); }
int32_t BitConverter::SingleToInt32Bits(float value) { return std::bit_cast<int32_t>(value); }
float BitConverter::Int32BitsToSingle(int32_t value) { return std::bit_cast<float>(value); }

}  // namespace Engine
