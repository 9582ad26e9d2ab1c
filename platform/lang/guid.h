#pragma once
// The runtime's 128-bit GUID: one 32-bit, two 16-bit and eight 8-bit fields. The byte form puts
// the three first fields little-endian (the runtime's mixed-endian layout); the text forms are
// N (32 digits), D (8-4-4-4-12, the default), B ({D}), P ((D)) and X ({0x...,{0x..}}), lower case.
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/lang/string.h"

namespace Engine {

class Guid {
public:
    constexpr Guid() noexcept = default;  // Empty
    // 16 bytes in ToByteArray's layout; another length is an ArgumentException.
    explicit Guid(std::span<const uint8_t> bytes);
    Guid(uint32_t a, uint16_t b, uint16_t c, const std::array<uint8_t, 8>& d) noexcept;
    // Any of the text forms (Parse); FormatException otherwise.
    explicit Guid(const String& text);

    static const Guid Empty;
    // A random version-4 GUID from the system's cryptographic generator.
    static Guid NewGuid();

    std::array<uint8_t, 16> ToByteArray() const noexcept;

    // "D" form.
    String ToString() const;
    // "N", "D", "B", "P" or "X" in either case; null or empty means "D". Anything else is a
    // FormatException.
    String ToString(const String& format) const;

    // Surrounding white space is ignored. Null is an ArgumentNullException, other text that
    // fits none of the forms a FormatException.
    static Guid Parse(const String& input);
    static bool TryParse(const String& input, Guid& result);
    // The input must have the one form named by `format`.
    static Guid ParseExact(const String& input, const String& format);
    static bool TryParseExact(const String& input, const String& format, Guid& result);

    // The runtime's order: the first field, then the second and third (all unsigned), then the
    // eight bytes in turn.
    int32_t CompareTo(const Guid& other) const noexcept;
    friend bool operator==(const Guid& a, const Guid& b) noexcept = default;
    friend std::strong_ordering operator<=>(const Guid& a, const Guid& b) noexcept {
        return a.CompareTo(b) <=> 0;
    }

    std::size_t Hash() const noexcept;

private:
    uint32_t a_ = 0;
    uint16_t b_ = 0;
    uint16_t c_ = 0;
    std::array<uint8_t, 8> d_{};
};

std::ostream& operator<<(std::ostream& os, const Guid& g);
void PrintTo(const Guid& g, std::ostream* os);

}  // namespace Engine

template <>
struct std::hash<Engine::Guid> {
    std::size_t operator()(const Engine::Guid& g) const noexcept { return g.Hash(); }
};
