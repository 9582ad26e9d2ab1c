#pragma once
// In-place shuffle and sort shared by the array, list and untyped-list helpers.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/extension/detail/common.h"

namespace Veko::Extension::Detail {

// 3 x Count rounds, each swapping the elements at two independent draws (which may be equal).
template <typename T>
std::vector<T>& Shuffle(std::vector<T>& items, RandomSlot& random) {
    const auto count = static_cast<int32_t>(items.size());
    for (int32_t round = 0; round < 3 * count; ++round) {
        const int32_t i = random.Next(0, count);
        const int32_t j = random.Next(0, count);
        using std::swap;
        swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
    }
    return items;
}

// A merge sort: it promises no order for ties, yet stays deterministic on every standard library
// and never reads out of bounds when a key getter gives an inconsistent order (a directed key
// whose direction depends on the operand), where an introsort may.
template <typename T, typename Compare>
std::vector<T>& SortBy(std::vector<T>& items, const Compare& compare) {
    if (items.size() < 2) return items;
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; });
    return items;
}

}  // namespace Veko::Extension::Detail
