#pragma once
// The runtime's 128-bit decimal: a 96-bit unsigned integer, a sign and a power-of-ten scale 0..28.
// Arithmetic is exact where the result fits and otherwise rounds half to even to 96 bits; a
// result beyond +-79228162514264337593543950335 is an OverflowException. The scale is kept as
// the runtime keeps it, so 1.50 stays "1.50" and compares equal to 1.5.
// The fields lie in memory as the runtime's do (flags, hi, lo, mid), which the variant value's
// overlay depends on; GetBits gives the public order (lo, mid, hi, flags).
#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/lang/math.h"
#include "platform/lang/number_parse.h"
#include "platform/lang/string.h"

namespace Engine {

class CultureInfo;
struct DecimalDigits;

class Decimal {
public:
    static constexpr int32_t MaxScale = 28;

    constexpr Decimal() noexcept = default;
    // Integers convert exactly (implicitly, as in the runtime).
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T value) noexcept {
        if constexpr (std::is_signed_v<T>) {
            const bool negative = value < 0;
            const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
            SetMagnitude(magnitude, negative);
        } else {
            SetMagnitude(static_cast<uint64_t>(value), false);
        }
    }
    // The runtime keeps 7 (float) or 15 (double) significant digits, trailing zeros removed.
    // NaN, infinities and magnitudes beyond MaxValue are an OverflowException.
    explicit Decimal(double value);
    explicit Decimal(float value);
    // lo, mid, hi words of the integer; scale above 28 is an ArgumentOutOfRangeException.
    Decimal(int32_t lo, int32_t mid, int32_t hi, bool isNegative, uint8_t scale);
    // From GetBits' layout; invalid flags (bits outside sign and scale, scale above 28) are an
    // ArgumentException, a span whose length is not 4 too.
    explicit Decimal(std::span<const int32_t> bits);

    static const Decimal MaxValue;
    static const Decimal MinValue;
    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MinusOne;

    // {lo, mid, hi, flags}: scale in bits 16-23, sign in bit 31.
    static std::array<int32_t, 4> GetBits(const Decimal& d) noexcept;

    int32_t Scale() const noexcept { return static_cast<int32_t>((flags_ >> 16) & 0xFF); }
    bool IsNegative() const noexcept { return (flags_ & SignMask) != 0; }
    bool IsZero() const noexcept { return lo_ == 0 && mid_ == 0 && hi_ == 0; }

    static Decimal Add(const Decimal& a, const Decimal& b);
    static Decimal Subtract(const Decimal& a, const Decimal& b);
    static Decimal Multiply(const Decimal& a, const Decimal& b);
    // DivideByZeroException for a zero divisor.
    static Decimal Divide(const Decimal& a, const Decimal& b);
    // Sign of the dividend; DivideByZeroException for a zero divisor.
    static Decimal Remainder(const Decimal& a, const Decimal& b);
    static Decimal Negate(const Decimal& d) noexcept;
    static Decimal Abs(const Decimal& d) noexcept;
    static int32_t Compare(const Decimal& a, const Decimal& b) noexcept;
    int32_t CompareTo(const Decimal& other) const noexcept { return Compare(*this, other); }

    // Rounds to `decimals` places (0..28, else ArgumentOutOfRangeException); a value with fewer
    // places is returned unchanged, otherwise the result has exactly `decimals` places.
    static Decimal Round(const Decimal& d, int32_t decimals = 0, MidpointRounding mode = MidpointRounding::ToEven);
    static Decimal Round(const Decimal& d, MidpointRounding mode) { return Round(d, 0, mode); }
    static Decimal Truncate(const Decimal& d);
    static Decimal Floor(const Decimal& d);
    static Decimal Ceiling(const Decimal& d);

    // Checked conversions: the value truncated toward zero, OverflowException when it does not fit.
    static int8_t ToSByte(const Decimal& d);
    static uint8_t ToByte(const Decimal& d);
    static int16_t ToInt16(const Decimal& d);
    static uint16_t ToUInt16(const Decimal& d);
    static int32_t ToInt32(const Decimal& d);
    static uint32_t ToUInt32(const Decimal& d);
    static int64_t ToInt64(const Decimal& d);
    static uint64_t ToUInt64(const Decimal& d);
    // Nearest value, ties to even.
    static double ToDouble(const Decimal& d) noexcept;
    static float ToSingle(const Decimal& d) noexcept;

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    explicit operator T() const {
        if constexpr (std::is_signed_v<T>) {
            const int64_t v = ToInt64Checked(sizeof(T));
            return static_cast<T>(v);
        } else {
            return static_cast<T>(ToUInt64Checked(sizeof(T)));
        }
    }
    explicit operator double() const noexcept { return ToDouble(*this); }
    explicit operator float() const noexcept { return ToSingle(*this); }

    // Invariant text that keeps the scale: "1.50", "-0.001", "0.00" for a zero of scale 2.
    String ToString() const;
    // Standard or custom numeric format under the culture (the current culture when absent).
    String ToString(const String& format) const;
    String ToString(const CultureInfo& culture) const;
    String ToString(const String& format, const CultureInfo& culture) const;

    // Parses under the current culture with the "Number" style (white space, leading or
    // trailing sign, group separators, decimal separator; no exponent). Digits past what the
    // type holds are rounded half to even. Null is an ArgumentNullException, bad text a
    // FormatException, a value beyond the range an OverflowException.
    static Decimal Parse(const String& s);
    static bool TryParse(const String& s, Decimal& result);
    // Styles with hex, or no combination of the flags, are an ArgumentException.
    static Decimal Parse(const String& s, NumberStyles styles, const CultureInfo& culture);
    static bool TryParse(const String& s, NumberStyles styles, const CultureInfo& culture, Decimal& result);
    // The same with the styles as their bits.
    static Decimal Parse(const String& s, int32_t styles, const CultureInfo& culture);
    static bool TryParse(const String& s, int32_t styles, const CultureInfo& culture, Decimal& result);

    // Sign, exponent and significant digits, as the number formatter takes them; trailing zeros
    // are dropped (use Scale() for the written places).
    DecimalDigits ToDigits() const;

    // 96-bit magnitude as one integer.
    unsigned __int128 Mantissa() const noexcept {
        return (static_cast<unsigned __int128>(hi_) << 64) | (static_cast<unsigned __int128>(mid_) << 32) | lo_;
    }
    // Builds a value from a magnitude (< 2^96), scale (0..28) and sign; callers check the bounds.
    static Decimal FromParts(unsigned __int128 magnitude, int32_t scale, bool negative) noexcept;

    friend Decimal operator+(const Decimal& a, const Decimal& b) { return Add(a, b); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return Subtract(a, b); }
    friend Decimal operator*(const Decimal& a, const Decimal& b) { return Multiply(a, b); }
    friend Decimal operator/(const Decimal& a, const Decimal& b) { return Divide(a, b); }
    friend Decimal operator%(const Decimal& a, const Decimal& b) { return Remainder(a, b); }
    friend Decimal operator-(const Decimal& d) noexcept { return Negate(d); }
    friend Decimal operator+(const Decimal& d) noexcept { return d; }
    Decimal& operator+=(const Decimal& b) { return *this = Add(*this, b); }
    Decimal& operator-=(const Decimal& b) { return *this = Subtract(*this, b); }
    Decimal& operator*=(const Decimal& b) { return *this = Multiply(*this, b); }
    Decimal& operator/=(const Decimal& b) { return *this = Divide(*this, b); }
    Decimal& operator%=(const Decimal& b) { return *this = Remainder(*this, b); }
    Decimal& operator++();
    Decimal& operator--();
    Decimal operator++(int) {
        Decimal old = *this;
        ++*this;
        return old;
    }
    Decimal operator--(int) {
        Decimal old = *this;
        --*this;
        return old;
    }

    // Numeric equality: 1.50 == 1.5, -0 == 0.
    friend bool operator==(const Decimal& a, const Decimal& b) noexcept { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
        return Compare(a, b) <=> 0;
    }

    // Equal values hash alike whatever their scale.
    std::size_t Hash() const noexcept;

private:
    static constexpr uint32_t SignMask = 0x80000000u;

    constexpr void SetMagnitude(uint64_t magnitude, bool negative) noexcept {
        lo_ = static_cast<uint32_t>(magnitude);
        mid_ = static_cast<uint32_t>(magnitude >> 32);
        hi_ = 0;
        flags_ = negative ? SignMask : 0;
    }
    int64_t ToInt64Checked(std::size_t bytes) const;
    uint64_t ToUInt64Checked(std::size_t bytes) const;

    struct RawTag {};
    constexpr Decimal(RawTag, uint32_t flags, uint32_t hi, uint32_t lo, uint32_t mid) noexcept
        : flags_(flags), hi_(hi), lo_(lo), mid_(mid) {}

    // Runtime memory order: flags word, then hi, lo, mid.
    uint32_t flags_ = 0;
    uint32_t hi_ = 0;
    uint32_t lo_ = 0;
    uint32_t mid_ = 0;
};

static_assert(sizeof(Decimal) == 16);

std::ostream& operator<<(std::ostream& os, const Decimal& d);
void PrintTo(const Decimal& d, std::ostream* os);

}  // namespace Engine

template <>
struct std::hash<Engine::Decimal> {
    std::size_t operator()(const Engine::Decimal& d) const noexcept { return d.Hash(); }
};
