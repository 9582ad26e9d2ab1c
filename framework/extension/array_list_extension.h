/*
 * Reads, shuffles and sorts a list whose elements are boxed values of mixed type. Untyped getters
 * return the variant itself, and the typed ones unbox it after handling the empty list on their
 * own. The sorts turn key getters into a comparer and all pass through the Sort that takes one.
 * Shuffling and sorting change the caller's list and return it.
 */
#pragma once
// Helpers over the untyped list: a growable list of boxed values (null is an empty variant).
#include <rttr/variant.h>

#include <memory>
#include <vector>

#include "framework/extension/comparer_util.h"
#include "framework/extension/detail/common.h"
#include "framework/extension/detail/sorting.h"
#include "platform/lang/boxed.h"

namespace Veko::Extension {

using ArrayList = std::vector<rttr::variant>;

namespace ArrayListExtension {

// This slot is separate from the one in ArrayExtension, so setting one does not touch the other.
inline Detail::RandomSlot Rand;

inline bool IsNullOrEmpty(const ArrayList* arrayList) noexcept { return !arrayList || arrayList->empty(); }
inline bool IsNullOrEmpty(const ArrayList& arrayList) noexcept { return arrayList.empty(); }
// Unlike IsNullOrEmpty, a null list is an error here and does not count as empty.
inline bool IsEmpty(const ArrayList* arrayList) { return Detail::Deref(arrayList).empty(); }
inline bool IsEmpty(const ArrayList& arrayList) noexcept { return arrayList.empty(); }

// Null for a null or empty list.
inline rttr::variant First(const ArrayList* arrayList) {
    return IsNullOrEmpty(arrayList) ? rttr::variant() : arrayList->front();
}
// The reference forms pass their address on, so the empty case is handled in one place.
inline rttr::variant First(const ArrayList& arrayList) { return First(&arrayList); }
inline rttr::variant Last(const ArrayList* arrayList) {
    return IsNullOrEmpty(arrayList) ? rttr::variant() : arrayList->back();
}
inline rttr::variant Last(const ArrayList& arrayList) { return Last(&arrayList); }
// Null when empty, nothing drawn.
inline rttr::variant Random(const ArrayList& arrayList) {
    if (arrayList.empty()) return rttr::variant();
    // The index stays in range because Next is given the size as its upper bound and must exclude
    // it: three elements need 0 to 2.
    return arrayList[static_cast<std::size_t>(Rand.Next(0, static_cast<int32_t>(arrayList.size())))];
}

// The element as a T: null for a null or empty list (the default for a value type), a null
// element unboxes as the runtime does, an element of another type is the invalid-cast error.
template <typename T>
T First(const ArrayList* arrayList) {
    if (IsNullOrEmpty(arrayList)) return T{};
    // The requested type must suit the stored value, since Unbox gets the variant unconverted.
    return Engine::Boxed::Unbox<T>(arrayList->front());
}
template <typename T>
T First(const ArrayList& arrayList) {
    return First<T>(&arrayList);
}
template <typename T>
T Last(const ArrayList* arrayList) {
    if (IsNullOrEmpty(arrayList)) return T{};
    return Engine::Boxed::Unbox<T>(arrayList->back());
}
template <typename T>
T Last(const ArrayList& arrayList) {
    return Last<T>(&arrayList);
}
template <typename T>
T Random(const ArrayList& arrayList) {
    // Tested here although the untyped Random copes with an empty list: its empty variant would
    // otherwise reach Unbox, while T{} gives 0 for an int.
    if (arrayList.empty()) return T{};
    // Without a template argument this picks the untyped overload, as T could not be deduced; it
    // does the drawing.
    return Engine::Boxed::Unbox<T>(Random(arrayList));
}

inline ArrayList& RandSort(ArrayList& arrayList) { return Detail::Shuffle(arrayList, Rand); }

// The lambda holds the comparer by reference, which is enough because it is used only during this
// call.
inline ArrayList& Sort(ArrayList& arrayList, const CommonComparer<rttr::variant>& comparer) {
    return Detail::SortBy(arrayList, [&](const rttr::variant& a, const rttr::variant& b) { return comparer.Compare(a, b); });
}
inline ArrayList& SortAsc(ArrayList& arrayList, KeyGetterArray<rttr::variant> keyGetters) {
    // The comparer is a temporary that lives until the end of the full expression, so it outlasts
    // the sort. The other key-based forms below rely on this too.
    return Sort(arrayList, *ComparerUtil::GetAscComparer(std::move(keyGetters)));
}
inline ArrayList& SortAsc(ArrayList& arrayList, std::vector<KeyGetter<rttr::variant>> keyGetters) {
    return Sort(arrayList, *ComparerUtil::GetAscComparer(std::move(keyGetters)));
}
inline ArrayList& SortDesc(ArrayList& arrayList, KeyGetterArray<rttr::variant> keyGetters) {
    return Sort(arrayList, *ComparerUtil::GetDescComparer(std::move(keyGetters)));
}
inline ArrayList& SortDesc(ArrayList& arrayList, std::vector<KeyGetter<rttr::variant>> keyGetters) {
    return Sort(arrayList, *ComparerUtil::GetDescComparer(std::move(keyGetters)));
}
// Directed getters go to GetCustomComparer, so this overload of Sort replaces a choice between
// SortAsc and SortDesc.
inline ArrayList& Sort(ArrayList& arrayList, DirectedKeyGetterArray<rttr::variant> keyGetters) {
    return Sort(arrayList, *ComparerUtil::GetCustomComparer(std::move(keyGetters)));
}
inline ArrayList& Sort(ArrayList& arrayList, std::vector<DirectedKeyGetter<rttr::variant>> keyGetters) {
    return Sort(arrayList, *ComparerUtil::GetCustomComparer(std::move(keyGetters)));
}

}  // namespace ArrayListExtension
}  // namespace Veko::Extension
