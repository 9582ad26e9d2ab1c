#pragma once
// Numbers to and from bytes in little-endian order (the byte order of every target), as the
// runtime's BitConverter on those targets.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

class BitConverter {
public:
    static constexpr bool IsLittleEndian = true;

    static std::vector<uint8_t> GetBytes(bool value);
    static std::vector<uint8_t> GetBytes(char16_t value);
    static std::vector<uint8_t> GetBytes(int16_t value);
    static std::vector<uint8_t> GetBytes(int32_t value);
    static std::vector<uint8_t> GetBytes(int64_t value);
    static std::vector<uint8_t> GetBytes(uint16_t value);
    static std::vector<uint8_t> GetBytes(uint32_t value);
    static std::vector<uint8_t> GetBytes(uint64_t value);
    static std::vector<uint8_t> GetBytes(float value);
    static std::vector<uint8_t> GetBytes(double value);

    // ArgumentOutOfRangeException("startIndex") when startIndex is outside the array,
    // ArgumentException when fewer bytes than the value's size follow it.
    static bool ToBoolean(std::span<const uint8_t> value, int32_t startIndex);
    static char16_t ToChar(std::span<const uint8_t> value, int32_t startIndex);
    static int16_t ToInt16(std::span<const uint8_t> value, int32_t startIndex);
    static int32_t ToInt32(std::span<const uint8_t> value, int32_t startIndex);
    static int64_t ToInt64(std::span<const uint8_t> value, int32_t startIndex);
    static uint16_t ToUInt16(std::span<const uint8_t> value, int32_t startIndex);
    static uint32_t ToUInt32(std::span<const uint8_t> value, int32_t startIndex);
    static uint64_t ToUInt64(std::span<const uint8_t> value, int32_t startIndex);
    static float ToSingle(std::span<const uint8_t> value, int32_t startIndex);
    static double ToDouble(std::span<const uint8_t> value, int32_t startIndex);

    // Upper-case hexadecimal pairs joined by hyphens ("0A-FF"); empty for no bytes.
    static String ToString(std::span<const uint8_t> value);
    static String ToString(std::span<const uint8_t> value, int32_t startIndex);
    static String ToString(std::span<const uint8_t> value, int32_t startIndex, int32_t length);

    static int64_t DoubleToInt64Bits(double value);
    static double Int64BitsToDouble(int64_t value);
    static int32_t SingleToInt32Bits(float value);
    static float Int32BitsToSingle(int32_t value);
};

}  // namespace Engine
