#pragma once
// The runtime's math class, and the one place for what C++ leaves undefined or implementation
// defined: float-to-int conversion out of range, signed overflow, over-wide shifts, division
// by zero. Callers use these helpers instead of the raw operators wherever the runtime's
// result is needed.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

// How Round resolves a value exactly between two candidates (and, for the directed kinds, any value).
enum class MidpointRounding {
    ToEven = 0,
    AwayFromZero = 1,
    ToZero = 2,
    ToNegativeInfinity = 3,
    ToPositiveInfinity = 4,
};

class Math {
public:
    Math() = delete;

    static constexpr double PI = 3.14159265358979323846;
    static constexpr double E = 2.7182818284590452354;
    static constexpr double Tau = 6.283185307179586476925;

    // Half to even by default. Digits must be 0..15, else ArgumentOutOfRangeException; a mode
    // outside the enumeration is an ArgumentException.
    static double Round(double value);
    static double Round(double value, int32_t digits);
    static double Round(double value, MidpointRounding mode);
    static double Round(double value, int32_t digits, MidpointRounding mode);

    static double Floor(double value) noexcept { return std::floor(value); }
    static double Ceiling(double value) noexcept { return std::ceil(value); }
    static double Truncate(double value) noexcept { return std::trunc(value); }

    // The minimum of a two's complement type has no absolute value: OverflowException.
    static int32_t Abs(int32_t value);
    static int64_t Abs(int64_t value);
    static int16_t Abs(int16_t value);
    static int8_t Abs(int8_t value);
    static double Abs(double value) noexcept { return std::fabs(value); }
    static float Abs(float value) noexcept { return std::fabs(value); }

    // -1, 0 or 1; NaN is an ArithmeticException.
    static int32_t Sign(int32_t value) noexcept { return (value > 0) - (value < 0); }
    static int32_t Sign(int64_t value) noexcept { return (value > 0) - (value < 0); }
    static int32_t Sign(double value);
    static int32_t Sign(float value);

    // Floating Min/Max give NaN when either side is NaN, and order -0 below +0.
    static double Min(double a, double b) noexcept;
    static double Max(double a, double b) noexcept;
    static float Min(float a, float b) noexcept;
    static float Max(float a, float b) noexcept;
    template <typename T>
    requires std::numeric_limits<T>::is_integer static constexpr T Min(T a, T b) noexcept { return b < a ? b : a; }
    template <typename T>
    requires std::numeric_limits<T>::is_integer static constexpr T Max(T a, T b) noexcept { return a < b ? b : a; }
    // min > max is an ArgumentException "'<min>' cannot be greater than <max>." with both values.
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static int64_t Clamp(int64_t value, int64_t min, int64_t max);
    static double Clamp(double value, double min, double max);
    static float Clamp(float value, float min, float max);

    static double Pow(double x, double y) noexcept { return std::pow(x, y); }
    static double Sqrt(double d) noexcept { return std::sqrt(d); }
    static double Cbrt(double d) noexcept { return std::cbrt(d); }
    static double Exp(double d) noexcept { return std::exp(d); }
    static double Log(double d) noexcept { return std::log(d); }
    static double Log(double a, double newBase) noexcept;
    static double Log10(double d) noexcept { return std::log10(d); }
    static double Log2(double d) noexcept { return std::log2(d); }
    static double Sin(double a) noexcept { return std::sin(a); }
    static double Cos(double a) noexcept { return std::cos(a); }
    static double Tan(double a) noexcept { return std::tan(a); }
    static double Asin(double d) noexcept { return std::asin(d); }
    static double Acos(double d) noexcept { return std::acos(d); }
    static double Atan(double d) noexcept { return std::atan(d); }
    static double Atan2(double y, double x) noexcept { return std::atan2(y, x); }
    static double Sinh(double v) noexcept { return std::sinh(v); }
    static double Cosh(double v) noexcept { return std::cosh(v); }
    static double Tanh(double v) noexcept { return std::tanh(v); }
    static double IEEERemainder(double x, double y) noexcept { return std::remainder(x, y); }

    // -- conversions --

    // Truncates toward zero; out-of-range values stick at the type's limits and NaN gives 0.
    static int32_t SaturatingToInt32(double value) noexcept;
    static int64_t SaturatingToInt64(double value) noexcept;
    // The runtime's checked conversion: OverflowException for NaN or a truncated value out of range.
    static int32_t CheckedToInt32(double value);
    static int64_t CheckedToInt64(double value);
    static int32_t CheckedToInt32(int64_t value);

    // -- integer arithmetic --

    // Two's complement wrap-around, as unchecked managed arithmetic does.
    static constexpr int32_t UncheckedAdd(int32_t a, int32_t b) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
    static constexpr int64_t UncheckedAdd(int64_t a, int64_t b) noexcept {
        return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
    }
    static constexpr int32_t UncheckedSubtract(int32_t a, int32_t b) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    }
    static constexpr int64_t UncheckedSubtract(int64_t a, int64_t b) noexcept {
        return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
    }
    static constexpr int32_t UncheckedMultiply(int32_t a, int32_t b) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
    }
    static constexpr int64_t UncheckedMultiply(int64_t a, int64_t b) noexcept {
        return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
    }
    static constexpr int32_t UncheckedNegate(int32_t a) noexcept {
        return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
    }
    static constexpr int64_t UncheckedNegate(int64_t a) noexcept {
        return static_cast<int64_t>(uint64_t{0} - static_cast<uint64_t>(a));
    }
    // Checked managed arithmetic: OverflowException instead of wrapping.
    static int32_t CheckedAdd(int32_t a, int32_t b);
    static int64_t CheckedAdd(int64_t a, int64_t b);
    static int32_t CheckedSubtract(int32_t a, int32_t b);
    static int64_t CheckedSubtract(int64_t a, int64_t b);
    static int32_t CheckedMultiply(int32_t a, int32_t b);
    static int64_t CheckedMultiply(int64_t a, int64_t b);

    // Shift counts are masked to 5 bits for 32-bit values and 6 bits for 64-bit ones;
    // a right shift of a signed value copies the sign bit.
    static constexpr int32_t ShiftLeft(int32_t value, int32_t count) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(value) << (count & 31));
    }
    static constexpr int64_t ShiftLeft(int64_t value, int32_t count) noexcept {
        return static_cast<int64_t>(static_cast<uint64_t>(value) << (count & 63));
    }
    static constexpr uint32_t ShiftLeft(uint32_t value, int32_t count) noexcept { return value << (count & 31); }
    static constexpr uint64_t ShiftLeft(uint64_t value, int32_t count) noexcept { return value << (count & 63); }
    static constexpr int32_t ShiftRight(int32_t value, int32_t count) noexcept { return value >> (count & 31); }
    static constexpr int64_t ShiftRight(int64_t value, int32_t count) noexcept { return value >> (count & 63); }
    static constexpr uint32_t ShiftRight(uint32_t value, int32_t count) noexcept { return value >> (count & 31); }
    static constexpr uint64_t ShiftRight(uint64_t value, int32_t count) noexcept { return value >> (count & 63); }

    // Division truncates toward zero and the remainder takes the dividend's sign. A zero divisor
    // is a DivideByZeroException; the minimum divided by -1 (both / and %) an OverflowException.
    static int32_t Divide(int32_t a, int32_t b);
    static int64_t Divide(int64_t a, int64_t b);
    static int32_t Modulo(int32_t a, int32_t b);
    static int64_t Modulo(int64_t a, int64_t b);

    // The runtime's total order of floats: NaN is below every number and equal to NaN.
    static int32_t CompareTo(double a, double b) noexcept;
    static int32_t CompareTo(float a, float b) noexcept;
};

}  // namespace Engine
