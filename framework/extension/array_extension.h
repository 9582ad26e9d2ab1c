/*
 * Works on vectors treated as arrays of fixed length: the changing helpers edit elements in place
 * and return the same array for chaining, while searches and copies leave the source alone.
 * Pointer and shared_ptr forms mostly settle the null case and then pass on to the reference form.
 * The block generators cut each block with the eager BlockCopy as the walk reaches it. The
 * key-based sorts build a comparison from key getters and end in the one Sort that takes a
 * comparison.
 */
#pragma once
// Fixed-length array helpers: index checks, clearing, searching, swapping, joining, cutting into
// blocks, shuffling and sorting. Arrays are std::vector<T>; a null array is a null pointer (or
// shared_ptr) in the forms that name a null case.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/extension/comparison_util.h"
#include "framework/extension/detail/common.h"
#include "framework/extension/detail/sorting.h"
#include "platform/lang/collections.h"
#include "platform/lang/generator.h"

namespace Veko::Extension::Detail {
// The generator forms call this before building the generator, so a bad count throws at the call
// and not at the first step of a walk.
inline void CheckBlockCount(int32_t count) {
    // A block size below 1 would cut empty blocks for ever.
    if (count < 1)
        throw Engine::ArgumentOutOfRangeException(Engine::String("count"),
                                                  Engine::String("The block size must be at least 1."));
}
}  // namespace Veko::Extension::Detail

namespace Veko::Extension::ArrayExtension {

// One slot for the whole program, since the variable is inline; every RandSort here draws from it,
// whatever the element type.
inline Detail::RandomSlot Rand;

template <typename T>
bool IsNullOrEmpty(const std::vector<T>& array) noexcept {
    return array.empty();
}
// Null is tested first, so the array is never read through a null pointer.
template <typename T>
bool IsNullOrEmpty(const std::vector<T>* array) noexcept {
    return !array || array->empty();
}
template <typename T>
bool IsNullOrEmpty(const std::shared_ptr<std::vector<T>>& array) noexcept {
    return IsNullOrEmpty(array.get());
}

template <typename T>
bool IsEmpty(const std::vector<T>& array) noexcept {
    return array.empty();
}
// A null array is the null-reference error.
template <typename T>
bool IsEmpty(const std::vector<T>* array) {
    return Detail::Deref(array).empty();
}
template <typename T>
bool IsEmpty(const std::shared_ptr<std::vector<T>>& array) {
    return IsEmpty(array.get());
}

// A null array has no valid index and gives false. For three elements, 0 to 2 are valid, while -1
// and 3 are not.
template <typename T>
bool WithinIndex(const std::vector<T>* array, int32_t index) noexcept {
    return array && index >= 0 && index < static_cast<int32_t>(array->size());
}
template <typename T>
bool WithinIndex(const std::vector<T>& array, int32_t index) noexcept {
    return WithinIndex(&array, index);
}
template <typename T>
bool WithinIndex(const std::shared_ptr<std::vector<T>>& array, int32_t index) noexcept {
    return WithinIndex(array.get(), index);
}
// An array here has the one dimension 0, bounds 0 .. Length-1; another dimension is the array's
// index error.
template <typename T>
bool WithinIndex(const std::vector<T>* array, int32_t index, int32_t dimension) {
    // Null is settled before the dimension, so a null array gives false even with dimension 3,
    // where a present array throws.
    if (!array) return false;
    if (dimension != 0) throw Engine::IndexOutOfRangeException();
    return WithinIndex(array, index);
}
template <typename T>
bool WithinIndex(const std::vector<T>& array, int32_t index, int32_t dimension) {
    return WithinIndex(&array, index, dimension);
}

// Resets one element to its default and keeps the length. An index outside the array changes
// nothing and raises no error: in {4, 5, 6}, index 1 gives {4, 0, 6} and index 3 leaves it as it
// is.
template <typename T>
std::vector<T>& ClearAt(std::vector<T>& array, int32_t index) {
    if (WithinIndex(array, index)) array[static_cast<std::size_t>(index)] = T{};
    return array;
}
template <typename T>
std::vector<T>* ClearAt(std::vector<T>* array, int32_t index) {
    // WithinIndex is also the null check here, so a null array passes through and is returned as
    // null.
    if (WithinIndex(array, index)) (*array)[static_cast<std::size_t>(index)] = T{};
    return array;
}

// Elements become defaults but the length stays, unlike vector's own clear().
template <typename T>
std::vector<T>& ClearAll(std::vector<T>& array) {
    for (auto& e : array) e = T{};
    return array;
}
// A null array gives null.
template <typename T>
std::vector<T>* ClearAll(std::vector<T>* array) {
    if (array) ClearAll(*array);
    return array;
}

template <typename T>
std::vector<T>& SwitchPos(std::vector<T>& array, int32_t index1, int32_t index2) {
    // Both elements are looked up before either is moved, so if a lookup throws, the array is
    // unchanged.
    auto& a = Engine::ArrayAt(array, index1);
    auto& b = Engine::ArrayAt(array, index2);
    using std::swap;
    swap(a, b);
    return array;
}

// Returns a copy of the match, or a default T when there is none. A caller cannot tell that
// default from a matching element of the same value: 0 may mean found or not found in an array of
// integers.
template <typename T, typename P>
    requires Detail::PredicateOf<P, const T&>
T First(const std::vector<T>& array, P predicate) {
    for (const auto& e : array)
        if (Detail::Test(predicate, e)) return e;
    return T{};
}
template <typename T, typename P>
    requires Detail::PredicateOf<P, const T&>
T Last(const std::vector<T>& array, P predicate) {
    // The test comes before the decrement takes effect in the body, so size 3 visits 2, 1, 0 and
    // an empty array ends at once, without the unsigned index wrapping into use.
    for (auto i = array.size(); i-- > 0;)
        if (Detail::Test(predicate, array[i])) return array[i];
    return T{};
}
// Matches are copied in array order; without a match the result is an empty vector.
template <typename T, typename P>
    requires Detail::PredicateOf<P, const T&>
std::vector<T> Find(const std::vector<T>& array, P predicate) {
    std::vector<T> found;
    for (const auto& e : array)
        if (Detail::Test(predicate, e)) found.push_back(e);
    return found;
}

// `item`'s own equality is called, so a null item is the null-reference error.
template <typename T>
int32_t IndexOf(const std::vector<T>& array, const std::type_identity_t<T>& item) {
    // This comes before the loop, so a null item throws even for an empty array.
    if (Detail::IsNullValue(item)) Detail::ThrowNull();
    for (std::size_t i = 0; i < array.size(); ++i)
        if (item == array[i]) return static_cast<int32_t>(i);
    return -1;
}
// Each element's equality is called, so a null element met before a match is the null-reference error.
template <typename T>
bool Contains(const std::vector<T>& array, const std::type_identity_t<T>& item) {
    for (const auto& e : array) {
        // The check runs per element as the search reaches it: a match standing before a null
        // element returns true and the null is never met. An empty array gives false even for a
        // null item.
        if (Detail::IsNullValue(e)) Detail::ThrowNull();
        if (e == item) return true;
    }
    return false;
}
// A predicate that also converts to const T& is excluded, which leaves such an argument to the
// overload that compares values.
template <typename T, typename P>
    requires(Detail::PredicateOf<P, const T&> && !std::is_convertible_v<const P&, const T&>)
bool Contains(const std::vector<T>& array, P predicate) {
    for (const auto& e : array)
        if (Detail::Test(predicate, e)) return true;
    return false;
}

// The result is always a new vector, with the elements of array first. Reserving the full length
// up front avoids reallocation while the two halves are appended.
template <typename T>
std::vector<T> CombineArray(const std::vector<T>& array, const std::vector<T>& other) {
    std::vector<T> combined;
    combined.reserve(array.size() + other.size());
    combined.insert(combined.end(), array.begin(), array.end());
    combined.insert(combined.end(), other.begin(), other.end());
    return combined;
}
// The shared form keeps identity: `array` itself when either is null or `other` is empty.
template <typename T>
std::shared_ptr<std::vector<T>> CombineArray(const std::shared_ptr<std::vector<T>>& array,
                                             const std::shared_ptr<std::vector<T>>& other) {
    // An empty array with a non-empty other still goes on to build a new one, so callers must use
    // the returned pointer and not assume it is the one they passed.
    if (!array || !other || other->empty()) return array;
    return std::make_shared<std::vector<T>>(CombineArray(*array, *other));
}

// `length` elements from `index` on; past the end, the rest only, or the rest padded with
// defaults up to `length`.
template <typename T>
std::vector<T> BlockCopy(const std::vector<T>& array, int32_t index, int32_t length, bool padToLength) {
    const auto size = static_cast<int64_t>(array.size());
    // An index equal to the size is allowed and leaves nothing to copy: the block is empty, or all
    // defaults when padding is asked for.
    if (index < 0 || index > size) throw Engine::ArgumentOutOfRangeException(Engine::String("index"));
    if (length < 0) throw Engine::ArgumentOutOfRangeException(Engine::String("length"));
    const int64_t remaining = size - index;
    // For five elements, index 3 and length 4, remaining is 2 and so copied is 2; padding then
    // extends the block to 4 with two defaults.
    const int64_t copied = std::min<int64_t>(remaining, length);
    std::vector<T> block(array.begin() + index, array.begin() + index + copied);
    if (copied < length && padToLength) block.resize(static_cast<std::size_t>(length));
    return block;
}
template <typename T>
std::vector<T> BlockCopy(const std::vector<T>& array, int32_t index, int32_t length) {
    return BlockCopy(array, index, length, false);
}
template <typename T>
std::vector<T> BlockCopy(const std::vector<T>* array, int32_t index, int32_t length, bool padToLength = false) {
    return BlockCopy(Detail::Deref(array), index, length, padToLength);
}

// Lazy blocks of `count` elements, cut from the array's contents at the time of each walk.
// The array must outlive the walks; the shared form keeps it alive.
template <typename T>
Engine::Generator<std::vector<T>> BlockCopy(const std::vector<T>& array, int32_t count, bool padToLength = false) {
    Detail::CheckBlockCount(count);
    // Only the address is captured, so changes made to the array before or during a walk show up
    // in the blocks.
    const std::vector<T>* source = &array;
    return Engine::Generator<std::vector<T>>(
        [source, count, padToLength]() -> typename Engine::Generator<std::vector<T>>::Body {
            // The counter is 64 bits wide, so adding a large count cannot overflow it. Five
            // elements with count 2 start blocks at 0, 2 and 4; the last holds one element, or two
            // when padded.
            for (int64_t i = 0; i < static_cast<int64_t>(source->size()); i += count)
                co_yield BlockCopy(*source, static_cast<int32_t>(i), count, padToLength);
        });
}
template <typename T>
Engine::Generator<std::vector<T>> BlockCopy(const std::shared_ptr<std::vector<T>>& array, int32_t count,
                                            bool padToLength = false) {
    // A null array throws here, at the call; the lambda then captures its own shared_ptr.
    if (!array) Detail::ThrowNull();
    Detail::CheckBlockCount(count);
    return Engine::Generator<std::vector<T>>(
        [array, count, padToLength]() -> typename Engine::Generator<std::vector<T>>::Body {
            for (int64_t i = 0; i < static_cast<int64_t>(array->size()); i += count)
                co_yield BlockCopy(*array, static_cast<int32_t>(i), count, padToLength);
        });
}

// Reorders the caller's array itself; copy it first if the old order is still needed.
template <typename T>
std::vector<T>& RandSort(std::vector<T>& array) {
    return Detail::Shuffle(array, Rand);
}

// The comparison is checked before anything else, also for an empty array.
template <typename T>
std::vector<T>& Sort(std::vector<T>& array, const std::type_identity_t<Comparison<T>>& comparison) {
    // T is deduced from the array alone, so the second argument only has to convert to
    // Comparison<T>.
    if (!comparison) throw Engine::ArgumentNullException(Engine::String("comparison"));
    return Detail::SortBy(array, comparison);
}
// K is the key type. The getters are moved into the comparison, which then goes through the Sort
// above with its null check.
template <typename T, typename K = rttr::variant>
std::vector<T>& SortAsc(std::vector<T>& array, KeyGetterArray<T, K> keyGetters) {
    return Sort(array, ComparisonUtil::GetAscComparison(std::move(keyGetters)));
}
// K cannot be deduced from this parameter, so the caller names it or gets rttr::variant. The same
// holds for the other vector forms below.
template <typename T, typename K = rttr::variant>
std::vector<T>& SortAsc(std::vector<T>& array, std::type_identity_t<std::vector<KeyGetter<T, K>>> keyGetters) {
    return Sort(array, ComparisonUtil::GetAscComparison<T, K>(std::move(keyGetters)));
}
template <typename T, typename K = rttr::variant>
std::vector<T>& SortDesc(std::vector<T>& array, KeyGetterArray<T, K> keyGetters) {
    return Sort(array, ComparisonUtil::GetDescComparison(std::move(keyGetters)));
}
template <typename T, typename K = rttr::variant>
std::vector<T>& SortDesc(std::vector<T>& array, std::type_identity_t<std::vector<KeyGetter<T, K>>> keyGetters) {
    return Sort(array, ComparisonUtil::GetDescComparison<T, K>(std::move(keyGetters)));
}
// The ordering comes from GetCustomComparison, built from directed getters, where SortAsc and
// SortDesc apply one direction to the plain ones.
template <typename T, typename K = rttr::variant>
std::vector<T>& Sort(std::vector<T>& array, DirectedKeyGetterArray<T, K> keyGetters) {
    return Sort(array, ComparisonUtil::GetCustomComparison(std::move(keyGetters)));
}
template <typename T, typename K = rttr::variant>
std::vector<T>& Sort(std::vector<T>& array, std::type_identity_t<std::vector<DirectedKeyGetter<T, K>>> keyGetters) {
    return Sort(array, ComparisonUtil::GetCustomComparison<T, K>(std::move(keyGetters)));
}
// The element serves as its own single key. Naming T as the key type too keeps the keys from being
// boxed in a variant.
template <typename T>
std::vector<T>& SortAsc(std::vector<T>& array) {
    return SortAsc<T, T>(array, {[](const T& e) { return e; }});
}
template <typename T>
std::vector<T>& SortDesc(std::vector<T>& array) {
    return SortDesc<T, T>(array, {[](const T& e) { return e; }});
}

}  // namespace Veko::Extension::ArrayExtension
