/*
 * Shuffles and sorts vectors by handing them to the shared Detail routines, and returns a
 * reference to a vector so that calls can be chained. The keyed sorts first turn their key getters
 * into one comparison through ComparisonUtil, then pass it to Detail::SortBy. The sorts without
 * keys go through the keyed ones, with the element as its own key.
 */
#pragma once
// Growable-list helpers: an in-place shuffle and in-place sorts by one or several keys. Lists are
// std::vector<T>; the generator is this class's own.
#include <type_traits>
#include <vector>

#include "framework/extension/comparison_util.h"
#include "framework/extension/detail/common.h"
#include "framework/extension/detail/sorting.h"

namespace Veko::Extension::ListExtension {

// Being an inline variable, this is one object for the whole program, so RandSort calls for
// different element types and from different source files draw from the same slot.
inline Detail::RandomSlot Rand;

template <typename T>
std::vector<T>& RandSort(std::vector<T>& list) {
    return Detail::Shuffle(list, Rand);
}

template <typename T, typename K = rttr::variant>
std::vector<T>& SortAsc(std::vector<T>& list, KeyGetterArray<T, K> keyGetters) {
    return Detail::SortBy(list, ComparisonUtil::GetAscComparison(std::move(keyGetters)));
}
// type_identity_t keeps this parameter out of template deduction, so a braced list of lambdas is
// accepted here. T then comes from the list, and K stays rttr::variant unless the caller names it.
template <typename T, typename K = rttr::variant>
std::vector<T>& SortAsc(std::vector<T>& list, std::type_identity_t<std::vector<KeyGetter<T, K>>> keyGetters) {
    return Detail::SortBy(list, ComparisonUtil::GetAscComparison<T, K>(std::move(keyGetters)));
}
template <typename T, typename K = rttr::variant>
std::vector<T>& SortDesc(std::vector<T>& list, KeyGetterArray<T, K> keyGetters) {
    return Detail::SortBy(list, ComparisonUtil::GetDescComparison(std::move(keyGetters)));
}
template <typename T, typename K = rttr::variant>
std::vector<T>& SortDesc(std::vector<T>& list, std::type_identity_t<std::vector<KeyGetter<T, K>>> keyGetters) {
    return Detail::SortBy(list, ComparisonUtil::GetDescComparison<T, K>(std::move(keyGetters)));
}
// No direction is chosen here, unlike in SortAsc and SortDesc; it is left to the directed getters.
template <typename T, typename K = rttr::variant>
std::vector<T>& Sort(std::vector<T>& list, DirectedKeyGetterArray<T, K> keyGetters) {
    return Detail::SortBy(list, ComparisonUtil::GetCustomComparison(std::move(keyGetters)));
}
template <typename T, typename K = rttr::variant>
std::vector<T>& Sort(std::vector<T>& list, std::type_identity_t<std::vector<DirectedKeyGetter<T, K>>> keyGetters) {
    return Detail::SortBy(list, ComparisonUtil::GetCustomComparison<T, K>(std::move(keyGetters)));
}
template <typename T>
std::vector<T>& SortAsc(std::vector<T>& list) {
    // K is named as T so that elements are compared as themselves and not as rttr::variant. The
    // lambda returns by value, so T must be copyable.
    return SortAsc<T, T>(list, {[](const T& e) { return e; }});
}
template <typename T>
std::vector<T>& SortDesc(std::vector<T>& list) {
    return SortDesc<T, T>(list, {[](const T& e) { return e; }});
}

}  // namespace Veko::Extension::ListExtension
