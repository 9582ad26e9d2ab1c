/*
 * Tells whether a collection is empty and adds values only when they are not yet held. The Detail
 * helpers choose at compile time between a collection's own Contains, Add and Count and the
 * standard container calls, so the public functions need no separate version per collection kind.
 * AddRangeUnique builds on AddUnique.
 */
#pragma once
// Emptiness tests and unique adds over a collection with count, add and contains: a list
// (std::vector) or an Engine::HashSet. A null collection is a null pointer or shared_ptr.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "framework/extension/detail/common.h"

namespace Veko::Extension::Detail {

template <typename C, typename V>
bool CollectionContains(const C& collection, const V& value) {
    if constexpr (requires { collection.Contains(value); }) {
        return collection.Contains(value);
    } else {
        // This fallback scans linearly with ==, so on a vector each AddUnique costs a pass over
        // the elements.
        return std::find(collection.begin(), collection.end(), value) != collection.end();
    }
}
template <typename C, typename V>
void CollectionAdd(C& collection, const V& value) {
    if constexpr (requires { collection.Add(value); }) {
        collection.Add(value);
    } else {
        collection.push_back(value);
    }
}
template <typename C>
bool CollectionEmpty(const C& collection) {
    if constexpr (requires { collection.Count(); }) {
        return collection.Count() == 0;
    } else {
        return collection.empty();
    }
}

}  // namespace Veko::Extension::Detail

namespace Veko::Extension::ICollectionExtension {

template <typename C>
bool IsEmpty(const C& collection) {
    if constexpr (std::is_pointer_v<C> || Detail::IsSharedPtr<C>::value) {
        return Detail::CollectionEmpty(Detail::Deref(collection));  // null: the null-reference error
    } else {
        return Detail::CollectionEmpty(collection);
    }
}
template <typename C>
bool IsNullOrEmpty(const C& collection) {
    if constexpr (std::is_pointer_v<C> || Detail::IsSharedPtr<C>::value) {
        // The null test must stay first, as it keeps the dereference from running on a null
        // pointer.
        return !collection || Detail::CollectionEmpty(*collection);
    } else {
        return Detail::CollectionEmpty(collection);
    }
}

template <typename C>
bool AddUnique(C& collection, const typename C::value_type& value) {
    if (Detail::CollectionContains(collection, value)) return false;
    Detail::CollectionAdd(collection, value);
    return true;
}
template <typename C, typename R>
int32_t AddRangeUnique(C& collection, const R& values) {
    int32_t added = 0;
    // Each value is checked against the collection as grown so far, so repeats within `values`
    // count once: adding {2, 3, 3} to {1, 2} appends one 3 and returns 1.
    for (const auto& v : values)
        if (AddUnique(collection, v)) ++added;
    return added;
}
template <typename C>
int32_t AddRangeUnique(C& collection, std::initializer_list<typename C::value_type> values) {
    // Both template arguments are spelled out to select the range overload; a plain call would
    // pick this overload again and recurse without end.
    return AddRangeUnique<C, std::initializer_list<typename C::value_type>>(collection, values);
}

}  // namespace Veko::Extension::ICollectionExtension
