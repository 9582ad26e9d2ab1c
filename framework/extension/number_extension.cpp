/*
 * Supplies absolute value, range, parity, rounding and duration helpers for the numeric types.
 * Integer versions share NextPowerOfTwo, and duration conversions end in Detail::UnitsToTimeSpan,
 * which does the checking and rounding. The float versions of rounding and duration widen to
 * double and reuse DoubleExtension, so a change there affects both types.
 */
#include "framework/extension/number_extension.h"

#include <bit>
#include <cmath>
#include <limits>

#include "platform/lang/exceptions.h"
#include "platform/lang/math.h"

namespace Veko::Extension {

namespace {

// Doubling from 2 reaches every value up to `limit`; past it the type has no power of two left.
template <typename T>
T NextPowerOfTwo(T value, T limit, const char* typeName) {
    // limit must be the largest power of two that T holds. Without this check the doubling below
    // would overflow the signed type.
    if (value > limit)
        throw Engine::OverflowException(Engine::String("No power of two at least the value fits in ") +
                                        Engine::String(typeName) + Engine::String("."));
    const T m = value < 0 ? 0 : value;
    // For 5 this runs 2, 4, 8 and returns 8, while 8 itself stays 8. Values up to 2, including
    // zero and negatives, give 2.
    T r = 2;
    while (r < m) r *= 2;
    return r;
}

constexpr double MsPerDay = 86'400'000.0;
constexpr double MsPerHour = 3'600'000.0;
constexpr double MsPerMinute = 60'000.0;
constexpr double MsPerSecond = 1'000.0;

}  // namespace

Engine::TimeSpan Detail::UnitsToTimeSpan(double value, double msPerUnit) {
    // NaN has to be caught first: its comparisons are false, so it would pass the range check and
    // reach the integer cast, which is undefined for it.
    if (std::isnan(value))
        throw Engine::ArgumentException(Engine::String("TimeSpan does not accept floating point Not-a-Number values."));
    // Half a millisecond away from zero, followed by the truncating cast, rounds to the nearest
    // millisecond: 2.5 ms becomes 3.0 and then 3, and -2.5 ms becomes -3.
    const double ms = value * msPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Dividing by the ticks per millisecond here ensures that the multiplication in the return
    // cannot overflow. Infinities fail this test too and raise the overflow error.
    constexpr double MaxMs = static_cast<double>(std::numeric_limits<int64_t>::max() / Engine::TimeSpan::TicksPerMillisecond);
    if (ms > MaxMs || ms < -MaxMs)
        throw Engine::OverflowException(Engine::String("TimeSpan overflowed because the duration is too long."));
    return Engine::TimeSpan(static_cast<int64_t>(ms) * Engine::TimeSpan::TicksPerMillisecond);
}

namespace IntExtension {
int32_t Abs(int32_t value) noexcept {
    // Negating as unsigned avoids signed overflow. The smallest Int32 has no positive counterpart
    // and comes back unchanged, still negative.
    return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value;
}
bool IsInRange(int32_t value, int32_t minValue, int32_t maxValue) noexcept {
    return minValue <= value && value <= maxValue;
}
// Both bounds are inclusive. With minValue above maxValue no value qualifies, and the default is
// returned.
double InRange(int32_t value, int32_t minValue, int32_t maxValue, int32_t defaultValue) noexcept {
    return IsInRange(value, minValue, maxValue) ? value : defaultValue;
}
bool IsEven(int32_t value) noexcept { return (value & 1) == 0; }
// The lowest bit is also right for negative numbers: -3 & 1 is 1, whereas -3 % 2 would be -1.
bool IsOdd(int32_t value) noexcept { return (value & 1) == 1; }
int32_t GetArrayIndex(int32_t value) noexcept { return value; }
// Gives the smallest power of two that is at least value and at least 2. 1 << 30 is the largest
// one an Int32 holds, so anything above it throws.
int32_t ToPrime(int32_t value) { return NextPowerOfTwo<int32_t>(value, int32_t{1} << 30, "an Int32"); }
}  // namespace IntExtension

namespace LongExtension {
int64_t Abs(int64_t value) noexcept {
    return value < 0 ? static_cast<int64_t>(0u - static_cast<uint64_t>(value)) : value;
}
bool IsInRange(int64_t value, int64_t minValue, int64_t maxValue) noexcept {
    return minValue <= value && value <= maxValue;
}
double InRange(int64_t value, int64_t minValue, int64_t maxValue, int64_t defaultValue) noexcept {
    // A double holds integers exactly up to 2^53; larger results are rounded to the nearest
    // double.
    return static_cast<double>(IsInRange(value, minValue, maxValue) ? value : defaultValue);
}
bool IsEven(int64_t value) noexcept { return (value & 1) == 0; }
bool IsOdd(int64_t value) noexcept { return (value & 1) == 1; }
int64_t ToPrime(int64_t value) { return NextPowerOfTwo<int64_t>(value, int64_t{1} << 62, "an Int64"); }
}  // namespace LongExtension

namespace DoubleExtension {
double Abs(double value) noexcept {
    // Clearing the sign bit turns -0.0 into 0.0 and leaves a NaN a NaN.
    return std::bit_cast<double>(std::bit_cast<uint64_t>(value) & ~(uint64_t{1} << 63));
}
bool IsInRange(double value, double minValue, double maxValue) noexcept {
    return minValue <= value && value <= maxValue;
}
double InRange(double value, double minValue, double maxValue, double defaultValue) noexcept {
    // A NaN value or bound makes the range test false, so the default is returned.
    return IsInRange(value, minValue, maxValue) ? value : defaultValue;
}
double RoundDecimalPoints(double value, int32_t decimalPoints) { return Engine::Math::Round(value, decimalPoints); }
double RoundToTwoDecimalPoints(double value) { return RoundDecimalPoints(value, 2); }
// 1.5 days is 1.5 * 86,400,000 = 129,600,000 ms.
Engine::TimeSpan ToDays(double value) { return Detail::UnitsToTimeSpan(value, MsPerDay); }
Engine::TimeSpan ToHours(double value) { return Detail::UnitsToTimeSpan(value, MsPerHour); }
Engine::TimeSpan ToMinutes(double value) { return Detail::UnitsToTimeSpan(value, MsPerMinute); }
Engine::TimeSpan ToSeconds(double value) { return Detail::UnitsToTimeSpan(value, MsPerSecond); }
Engine::TimeSpan ToMilliseconds(double value) { return Detail::UnitsToTimeSpan(value, 1.0); }
}  // namespace DoubleExtension

namespace FloatExtension {
float Abs(float value) noexcept { return std::bit_cast<float>(std::bit_cast<uint32_t>(value) & ~(uint32_t{1} << 31)); }
bool IsInRange(float value, float minValue, float maxValue) noexcept { return minValue <= value && value <= maxValue; }
double InRange(float value, float minValue, float maxValue, float defaultValue) noexcept {
    return IsInRange(value, minValue, maxValue) ? value : defaultValue;
}
float RoundDecimalPoints(float value, int32_t decimalPoints) {
    // The rounding is done in double, and the result is then narrowed to the nearest float.
    return static_cast<float>(DoubleExtension::RoundDecimalPoints(value, decimalPoints));
}
float RoundToTwoDecimalPoints(float value) { return RoundDecimalPoints(value, 2); }
Engine::TimeSpan ToDays(float value) { return DoubleExtension::ToDays(value); }
Engine::TimeSpan ToHours(float value) { return DoubleExtension::ToHours(value); }
Engine::TimeSpan ToMinutes(float value) { return DoubleExtension::ToMinutes(value); }
Engine::TimeSpan ToSeconds(float value) { return DoubleExtension::ToSeconds(value); }
Engine::TimeSpan ToMilliseconds(float value) { return DoubleExtension::ToMilliseconds(value); }
}  // namespace FloatExtension

namespace DecimalExtension {
Engine::Decimal Abs(const Engine::Decimal& value) noexcept { return Engine::Decimal::Abs(value); }
// Works on Decimal throughout, with no detour through double that could change the digits.
Engine::Decimal RoundDecimalPoints(const Engine::Decimal& value, int32_t decimalPoints) {
    return Engine::Decimal::Round(value, decimalPoints);
}
Engine::Decimal RoundToTwoDecimalPoints(const Engine::Decimal& value) { return RoundDecimalPoints(value, 2); }
}  // namespace DecimalExtension

}  // namespace Veko::Extension
