#pragma once
// Number helpers: IntExtension, LongExtension, FloatExtension, DoubleExtension and
// DecimalExtension. Magnitudes (also over lazy sequences), inclusive range tests, repetition,
// parity, rounding to decimal places, unit counts as time spans and the next power of two.
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/extension/detail/common.h"
#include "platform/lang/decimal.h"
#include "platform/lang/generator.h"
#include "platform/lang/time_span.h"

namespace Veko::Extension::Detail {

// A lazy sequence of `abs` of each element of `values` (a range, or a pointer or shared_ptr to
// one); nothing is read before the first step, and an absent source fails there.
template <typename T, typename S, typename F>
Engine::Generator<T> AbsSequence(S values, F abs) {
    return Engine::Generator<T>([values = std::move(values), abs]() -> typename Engine::Generator<T>::Body {
        for (const auto& v : Deref(values)) co_yield abs(v);
    });
}

template <typename S>
concept NumberSequence = !std::is_arithmetic_v<std::remove_cvref_t<S>> &&
                         !std::is_same_v<std::remove_cvref_t<S>, Engine::Decimal>;

// Calls `action` `count` times, passing the round's number when the action takes one.
template <typename Counter, typename Index, typename F>
void Repeat(Counter count, F& action) {
    if constexpr (std::is_invocable_v<F&, Index>) {
        // The indexed form counts in 32 bits in both classes.
        const int32_t rounds = static_cast<int32_t>(count);
        for (int32_t i = 0; i < rounds; ++i) Run(action, static_cast<Index>(i));
    } else {
        for (Counter i = 0; i < count; ++i) Run(action);
    }
}

template <typename T>
bool IndexInArray(int32_t value, const std::vector<T>& arrayToCheck) {
    return value >= 0 && value < static_cast<int32_t>(arrayToCheck.size());
}

// Units of `msPerUnit` milliseconds as a time span, rounded to whole milliseconds.
Engine::TimeSpan UnitsToTimeSpan(double value, double msPerUnit);

}  // namespace Veko::Extension::Detail

namespace Veko::Extension::IntExtension {

// Two's complement negation without a check: the smallest value comes back unchanged.
int32_t Abs(int32_t value) noexcept;
template <Detail::NumberSequence S>
Engine::Generator<int32_t> Abs(S values) {
    return Detail::AbsSequence<int32_t>(std::move(values), [](int32_t v) { return Abs(v); });
}
bool IsInRange(int32_t value, int32_t minValue, int32_t maxValue) noexcept;
double InRange(int32_t value, int32_t minValue, int32_t maxValue, int32_t defaultValue) noexcept;
// `action()` or `action(i)` for i = 0 .. value - 1; nothing for value <= 0.
template <typename F>
void Times(int32_t value, F action) {
    Detail::Repeat<int32_t, int32_t>(value, action);
}
bool IsEven(int32_t value) noexcept;
bool IsOdd(int32_t value) noexcept;
int32_t GetArrayIndex(int32_t value) noexcept;
template <typename T>
bool IsIndexInArray(int32_t value, const std::vector<T>& arrayToCheck) {
    return Detail::IndexInArray(value, arrayToCheck);
}
template <typename T>
bool IsIndexInArray(int32_t value, const std::vector<T>* arrayToCheck) {
    return Detail::IndexInArray(value, Detail::Deref(arrayToCheck));
}
// The smallest power of two at least `value` and at least 2; above 2^30 no such int exists,
// which is the overflow error.
int32_t ToPrime(int32_t value);

}  // namespace Veko::Extension::IntExtension

namespace Veko::Extension::LongExtension {

int64_t Abs(int64_t value) noexcept;
template <Detail::NumberSequence S>
Engine::Generator<int64_t> Abs(S values) {
    return Detail::AbsSequence<int64_t>(std::move(values), [](int64_t v) { return Abs(v); });
}
bool IsInRange(int64_t value, int64_t minValue, int64_t maxValue) noexcept;
double InRange(int64_t value, int64_t minValue, int64_t maxValue, int64_t defaultValue) noexcept;
// The plain form counts in 64 bits; the indexed form takes the count as 32 bits and passes i as
// a 64-bit integer.
template <typename F>
void Times(int64_t value, F action) {
    Detail::Repeat<int64_t, int64_t>(value, action);
}
bool IsEven(int64_t value) noexcept;
bool IsOdd(int64_t value) noexcept;
// As IntExtension::ToPrime, up to 2^62.
int64_t ToPrime(int64_t value);

}  // namespace Veko::Extension::LongExtension

namespace Veko::Extension::FloatExtension {

// Clears the sign bit: -0 gives +0 and NaN stays NaN.
float Abs(float value) noexcept;
template <Detail::NumberSequence S>
Engine::Generator<float> Abs(S values) {
    return Detail::AbsSequence<float>(std::move(values), [](float v) { return Abs(v); });
}
bool IsInRange(float value, float minValue, float maxValue) noexcept;
double InRange(float value, float minValue, float maxValue, float defaultValue) noexcept;
// Halves to even; decimalPoints 0..15.
float RoundDecimalPoints(float value, int32_t decimalPoints);
float RoundToTwoDecimalPoints(float value);
Engine::TimeSpan ToDays(float value);
Engine::TimeSpan ToHours(float value);
Engine::TimeSpan ToMinutes(float value);
Engine::TimeSpan ToSeconds(float value);
Engine::TimeSpan ToMilliseconds(float value);

}  // namespace Veko::Extension::FloatExtension

namespace Veko::Extension::DoubleExtension {

double Abs(double value) noexcept;
template <Detail::NumberSequence S>
Engine::Generator<double> Abs(S values) {
    return Detail::AbsSequence<double>(std::move(values), [](double v) { return Abs(v); });
}
bool IsInRange(double value, double minValue, double maxValue) noexcept;
double InRange(double value, double minValue, double maxValue, double defaultValue) noexcept;
// Halves to even; magnitudes of 10^16 and above come back unchanged; decimalPoints 0..15.
double RoundDecimalPoints(double value, int32_t decimalPoints);
double RoundToTwoDecimalPoints(double value);
// A NaN is the argument error, a span beyond the range the overflow error.
Engine::TimeSpan ToDays(double value);
Engine::TimeSpan ToHours(double value);
Engine::TimeSpan ToMinutes(double value);
Engine::TimeSpan ToSeconds(double value);
Engine::TimeSpan ToMilliseconds(double value);

}  // namespace Veko::Extension::DoubleExtension

namespace Veko::Extension::DecimalExtension {

Engine::Decimal Abs(const Engine::Decimal& value) noexcept;
template <Detail::NumberSequence S>
Engine::Generator<Engine::Decimal> Abs(S values) {
    return Detail::AbsSequence<Engine::Decimal>(std::move(values),
                                                [](const Engine::Decimal& v) { return Abs(v); });
}
// Exact, halves to even; decimalPoints 0..28.
Engine::Decimal RoundDecimalPoints(const Engine::Decimal& value, int32_t decimalPoints);
Engine::Decimal RoundToTwoDecimalPoints(const Engine::Decimal& value);

}  // namespace Veko::Extension::DecimalExtension
