#pragma once
// Base64 (standard alphabet, '=' padding, no line breaks) and hexadecimal text of byte arrays.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/lang/string.h"

namespace Engine {

class Base64 {
public:
    static String Encode(std::span<const uint8_t> bytes);
    // White space (space, tab, CR, LF) is skipped anywhere, as the runtime does. FormatException for
    // a character outside the alphabet, misplaced or excess padding, or a length that is not a
    // multiple of four; ArgumentNullException for null.
    static std::vector<uint8_t> Decode(const String& text);
    static bool TryDecode(const String& text, std::vector<uint8_t>& bytes);
};

class Hex {
public:
    // Two digits per byte, no separators ("0AFF" or "0aff").
    static String ToString(std::span<const uint8_t> bytes, bool upperCase = true);
    // Digits in either case, two per byte; FormatException for an odd length or a non-digit.
    static std::vector<uint8_t> Parse(const String& text);
};

}  // namespace Engine
