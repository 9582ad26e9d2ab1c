#include "platform/lang/math.h"

#include <string>

#include "platform/lang/exceptions.h"
#include "platform/lang/number_text.h"

namespace Engine {

namespace {

constexpr double kPowers10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// At and beyond this magnitude a double has no fractional digits to round.
constexpr double kRoundLimit = 1e16;

double RoundWhole(double value, MidpointRounding mode) {
    switch (mode) {
        case MidpointRounding::ToEven:
            return std::nearbyint(value);  // the default mode rounds half to even
        case MidpointRounding::AwayFromZero: {
            double whole;
            const double fraction = std::modf(value, &whole);
            if (std::fabs(fraction) >= 0.5) whole += fraction < 0 ? -1.0 : 1.0;
            return whole;
        }
        case MidpointRounding::ToZero:
            return std::trunc(value);
        case MidpointRounding::ToNegativeInfinity:
            return std::floor(value);
        case MidpointRounding::ToPositiveInfinity:
            return std::ceil(value);
    }
    throw ArgumentException("The value '" + std::to_string(static_cast<int>(mode)) +
                                "' is not valid for this usage of the type MidpointRounding.",
                            "mode");
}

void CheckDigits(int32_t digits) {
    if (digits < 0 || digits > 15)
        throw ArgumentOutOfRangeException("digits", "Rounding digits must be between 0 and 15, inclusive.",
                                          NumberText::ToString(digits));
}

[[noreturn]] void ThrowMinAbs() {
    throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
}

[[noreturn]] void ThrowNaNSign() {
    throw ArithmeticException("Function does not accept floating point Not-a-Number values.");
}

template <typename T>
[[noreturn]] void ThrowMinMax(T min, T max) {
    throw ArgumentException(String("'") + NumberText::ToString(min) + String("' cannot be greater than ") +
                            NumberText::ToString(max) + String("."));
}

template <typename T>
T ClampImpl(T value, T min, T max) {
    if (min > max) ThrowMinMax(min, max);
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

template <typename F>
F MinImpl(F a, F b) noexcept {
    if (a != b) return std::isnan(a) ? a : (a < b ? a : b);
    return std::signbit(a) ? a : b;
}

template <typename F>
F MaxImpl(F a, F b) noexcept {
    if (a != b) return std::isnan(a) ? a : (a > b ? a : b);
    return std::signbit(b) ? a : b;
}

template <typename I>
I SaturatingImpl(double value) noexcept {
    if (std::isnan(value)) return 0;
    // The limits as doubles: max + 1 is exact, min is exact.
    constexpr double upper = -static_cast<double>(std::numeric_limits<I>::min());
    constexpr double lower = static_cast<double>(std::numeric_limits<I>::min());
    if (value >= upper) return std::numeric_limits<I>::max();
    if (value <= lower) return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

template <typename I>
I CheckedImpl(double value) {
    constexpr double upper = -static_cast<double>(std::numeric_limits<I>::min());
    constexpr double lower = static_cast<double>(std::numeric_limits<I>::min());
    const double t = std::trunc(value);
    if (!(t >= lower && t < upper)) throw OverflowException();
    return static_cast<I>(t);
}

template <typename I>
I DivideImpl(I a, I b) {
    if (b == 0) throw DivideByZeroException();
    if (b == -1 && a == std::numeric_limits<I>::min()) throw OverflowException();
    return a / b;
}

template <typename I>
I ModuloImpl(I a, I b) {
    if (b == 0) throw DivideByZeroException();
    if (b == -1 && a == std::numeric_limits<I>::min()) throw OverflowException();
    return a % b;
}

template <typename F>
int32_t CompareImpl(F a, F b) noexcept {
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
    return 1;
}

template <typename I, typename Op>
I Checked(I a, I b, Op op) {
    I result;
    if (op(a, b, &result)) throw OverflowException();
    return result;
}

constexpr auto kAdd = [](auto x, auto y, auto* r) { return __builtin_add_overflow(x, y, r); };
constexpr auto kSub = [](auto x, auto y, auto* r) { return __builtin_sub_overflow(x, y, r); };
constexpr auto kMul = [](auto x, auto y, auto* r) { return __builtin_mul_overflow(x, y, r); };

}  // namespace

double Math::Round(double value) { return RoundWhole(value, MidpointRounding::ToEven); }
double Math::Round(double value, int32_t digits) { return Round(value, digits, MidpointRounding::ToEven); }
double Math::Round(double value, MidpointRounding mode) { return Round(value, 0, mode); }

double Math::Round(double value, int32_t digits, MidpointRounding mode) {
    CheckDigits(digits);
    if (static_cast<int>(mode) < 0 || static_cast<int>(mode) > 4) RoundWhole(value, mode);  // throws
    if (std::fabs(value) < kRoundLimit) {
        const double power10 = kPowers10[digits];
        value = RoundWhole(value * power10, mode) / power10;
    }
    return value;
}

int32_t Math::Abs(int32_t value) {
    if (value == std::numeric_limits<int32_t>::min()) ThrowMinAbs();
    return value < 0 ? -value : value;
}
int64_t Math::Abs(int64_t value) {
    if (value == std::numeric_limits<int64_t>::min()) ThrowMinAbs();
    return value < 0 ? -value : value;
}
int16_t Math::Abs(int16_t value) {
    if (value == std::numeric_limits<int16_t>::min()) ThrowMinAbs();
    return static_cast<int16_t>(value < 0 ? -value : value);
}
int8_t Math::Abs(int8_t value) {
    if (value == std::numeric_limits<int8_t>::min()) ThrowMinAbs();
    return static_cast<int8_t>(value < 0 ? -value : value);
}

int32_t Math::Sign(double value) {
    if (std::isnan(value)) ThrowNaNSign();
    return (value > 0) - (value < 0);
}
int32_t Math::Sign(float value) {
    if (std::isnan(value)) ThrowNaNSign();
    return (value > 0) - (value < 0);
}

double Math::Min(double a, double b) noexcept { return MinImpl(a, b); }
double Math::Max(double a, double b) noexcept { return MaxImpl(a, b); }
float Math::Min(float a, float b) noexcept { return MinImpl(a, b); }
float Math::Max(float a, float b) noexcept { return MaxImpl(a, b); }

int32_t Math::Clamp(int32_t value, int32_t min, int32_t max) { return ClampImpl(value, min, max); }
int64_t Math::Clamp(int64_t value, int64_t min, int64_t max) { return ClampImpl(value, min, max); }
double Math::Clamp(double value, double min, double max) { return ClampImpl(value, min, max); }
float Math::Clamp(float value, float min, float max) { return ClampImpl(value, min, max); }

double Math::Log(double a, double newBase) noexcept {
    if (std::isnan(a)) return a;
    if (std::isnan(newBase)) return newBase;
    if (newBase == 1) return std::numeric_limits<double>::quiet_NaN();
    if (a != 1 && (newBase == 0 || std::isinf(newBase))) return std::numeric_limits<double>::quiet_NaN();
    return std::log(a) / std::log(newBase);
}

int32_t Math::SaturatingToInt32(double value) noexcept { return SaturatingImpl<int32_t>(value); }
int64_t Math::SaturatingToInt64(double value) noexcept { return SaturatingImpl<int64_t>(value); }
int32_t Math::CheckedToInt32(double value) { return CheckedImpl<int32_t>(value); }
int64_t Math::CheckedToInt64(double value) { return CheckedImpl<int64_t>(value); }
int32_t Math::CheckedToInt32(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw OverflowException();
    return static_cast<int32_t>(value);
}

int32_t Math::CheckedAdd(int32_t a, int32_t b) { return Checked(a, b, kAdd); }
int64_t Math::CheckedAdd(int64_t a, int64_t b) { return Checked(a, b, kAdd); }
int32_t Math::CheckedSubtract(int32_t a, int32_t b) { return Checked(a, b, kSub); }
int64_t Math::CheckedSubtract(int64_t a, int64_t b) { return Checked(a, b, kSub); }
int32_t Math::CheckedMultiply(int32_t a, int32_t b) { return Checked(a, b, kMul); }
int64_t Math::CheckedMultiply(int64_t a, int64_t b) { return Checked(a, b, kMul); }

int32_t Math::Divide(int32_t a, int32_t b) { return DivideImpl(a, b); }
int64_t Math::Divide(int64_t a, int64_t b) { return DivideImpl(a, b); }
int32_t Math::Modulo(int32_t a, int32_t b) { return ModuloImpl(a, b); }
int64_t Math::Modulo(int64_t a, int64_t b) { return ModuloImpl(a, b); }

int32_t Math::CompareTo(double a, double b) noexcept { return CompareImpl(a, b); }
int32_t Math::CompareTo(float a, float b) noexcept { return CompareImpl(a, b); }

}  // namespace Engine
