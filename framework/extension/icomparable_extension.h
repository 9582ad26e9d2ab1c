#pragma once
// Relational tests, a range test and clamping over any comparable value.
#include <cstdint>

#include "framework/extension/detail/common.h"

namespace Veko::Extension::Detail {
// The receiver is checked before any comparison.
template <typename T>
int32_t CompareValue(const T& value, const T& other) {
    if (IsNullValue(value)) throw Engine::ArgumentNullException(Engine::String("value"));
    return CompareKeys(value, other);
}
}  // namespace Veko::Extension::Detail

namespace Veko::Extension::IComparableExtension {

template <typename T>
bool LessThan(const T& value, const T& other) {
    return Detail::CompareValue(value, other) < 0;
}
template <typename T>
bool LessOrEqual(const T& value, const T& other) {
    return Detail::CompareValue(value, other) <= 0;
}
template <typename T>
bool GreaterThan(const T& value, const T& other) {
    return Detail::CompareValue(value, other) > 0;
}
template <typename T>
bool GreaterOrEqual(const T& value, const T& other) {
    return Detail::CompareValue(value, other) >= 0;
}

template <typename T>
bool Between(const T& value, const T& lowerBound, const T& upperBound, bool includeLowerBound = false,
             bool includeUpperBound = false) {
    const int32_t a = Detail::CompareValue(value, lowerBound);
    const int32_t b = Detail::CompareValue(value, upperBound);
    if ((includeLowerBound && a == 0) || (includeUpperBound && b == 0)) return true;
    return a > 0 && b < 0;
}

// Bounds are not checked against each other: with min above max a value below min gives min.
template <typename T>
T Clamp(const T& value, const T& min, const T& max) {
    if (LessThan(value, min)) return min;
    if (GreaterThan(value, max)) return max;
    return value;
}

}  // namespace Veko::Extension::IComparableExtension
