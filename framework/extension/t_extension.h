#pragma once
// Generic extension operations on any value.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "framework/extension/detail/common.h"

namespace Veko::Extension::TExtension {

template <typename T>
bool IsNull(const T& value) {
    return Detail::IsNullValue(value);
}
template <typename T>
bool IsNotNull(const T& value) {
    return !Detail::IsNullValue(value);
}

// Whether `value` equals (by its own equality) an element; false for a null array.
template <typename T>
bool EqualsAny(const T& value, const std::vector<T>* values) {
    if (values == nullptr) return false;
    return std::find(values->begin(), values->end(), value) != values->end();
}
template <typename T>
bool EqualsAny(const T& value, const std::vector<T>& values) {
    return EqualsAny(value, &values);
}
template <typename T>
bool EqualsAny(const T& value, std::initializer_list<T> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}
template <typename T>
bool EqualsNone(const T& value, const std::vector<T>* values) {
    return !EqualsAny(value, values);
}
template <typename T>
bool EqualsNone(const T& value, const std::vector<T>& values) {
    return !EqualsAny(value, &values);
}
template <typename T>
bool EqualsNone(const T& value, std::initializer_list<T> values) {
    return !EqualsAny(value, values);
}

}  // namespace Veko::Extension::TExtension
