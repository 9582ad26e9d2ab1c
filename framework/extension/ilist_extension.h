#pragma once
// Total reads, random picks, ordered picks, walks, conversions and edits of an indexable list
// (std::vector<T>). Forms taking a pointer or shared_ptr accept a null list where the operation
// names a null case; a result that may be "no list" is a std::optional.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/extension/detail/common.h"
#include "framework/extension/list_extension.h"
#include "platform/lang/collections.h"

namespace Veko::Extension::Detail {

// Whether `items` holds an element equal to `value`, by the element's own equality.
template <typename T>
bool ListHolds(const std::vector<T>& items, const T& value) {
    return std::find(items.begin(), items.end(), value) != items.end();
}

// How many pairwise different elements the list holds, counting no further than `enough`.
template <typename T>
int32_t DistinctUpTo(const std::vector<T>& list, int32_t enough) {
    std::vector<const T*> seen;
    for (const auto& e : list) {
        if (static_cast<int32_t>(seen.size()) >= enough) break;
        if (std::none_of(seen.begin(), seen.end(), [&](const T* s) { return *s == e; })) seen.push_back(&e);
    }
    return static_cast<int32_t>(seen.size());
}

// Sum of the weights as a draw bound; empty weights, a negative sum or one past the generator's
// range are out of range.
inline int32_t WeightTotal(const std::vector<int32_t>& weights) {
    if (weights.empty())
        throw Engine::ArgumentOutOfRangeException(Engine::String("weights"), Engine::String("No weights given."));
    int64_t total = 0;
    for (int32_t w : weights) total += w;
    if (total < 0 || total > std::numeric_limits<int32_t>::max())
        throw Engine::ArgumentOutOfRangeException(Engine::String("weights"),
                                                  Engine::String("The sum of the weights is out of range."));
    return static_cast<int32_t>(total);
}

// The position a weighted draw r selects: the first whose running sum exceeds r; 0 when none does.
inline int32_t WeightedIndex(const std::vector<int32_t>& weights, int32_t r) {
    int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > r) return static_cast<int32_t>(i);
    }
    return 0;
}

// Positions that some draw in [0, total) selects.
inline std::vector<int32_t> DrawableIndexes(const std::vector<int32_t>& weights, int32_t total) {
    if (total == 0) return {0};
    std::vector<int32_t> drawable;
    int64_t covered = 0;  // draws below this already select an earlier position
    int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        const int64_t upper = std::min<int64_t>(sum, total);
        if (upper > covered) {
            drawable.push_back(static_cast<int32_t>(i));
            covered = upper;
        }
    }
    return drawable;
}

// Sorts the positions by key (unstable by contract: equal keys keep no promised order).
template <typename T, typename F>
std::optional<std::vector<T>> TopByKey(const std::vector<T>& list, int32_t count, F& keyGetter, bool greatest) {
    using K = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
    if (list.empty()) return std::nullopt;
    if (static_cast<int32_t>(list.size()) < count) throw Engine::ArgumentOutOfRangeException(Engine::String("count"));
    std::vector<T> result;
    if (count <= 0) return result;
    std::vector<int32_t> idx(list.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int32_t>(i);
    std::vector<KeyGetter<int32_t, K>> byKey{
        [&](const int32_t& i) -> K { return Call(keyGetter, list[static_cast<std::size_t>(i)]); }};
    if (greatest) ListExtension::SortDesc<int32_t, K>(idx, std::move(byKey));
    else ListExtension::SortAsc<int32_t, K>(idx, std::move(byKey));
    for (int32_t i = 0; i < count; ++i) result.push_back(list[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])]);
    return result;
}

}  // namespace Veko::Extension::Detail

namespace Veko::Extension::IListExtension {

inline Detail::RandomSlot Rand;

// ---- Reads -------------------------------------------------------------------------------------

template <typename T>
T First(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}
template <typename T>
T First(const std::vector<T>* list) {
    return list ? First(*list) : T{};
}
template <typename T>
T First(const std::shared_ptr<std::vector<T>>& list) {
    return First(list.get());
}
template <typename T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}
template <typename T>
T Last(const std::vector<T>* list) {
    return list ? Last(*list) : T{};
}
template <typename T>
T Last(const std::shared_ptr<std::vector<T>>& list) {
    return Last(list.get());
}

template <typename T, typename P>
    requires Detail::PredicateOf<P, const T&>
T First(const std::vector<T>& list, P predicate) {
    for (const auto& e : list)
        if (Detail::Test(predicate, e)) return e;
    return T{};
}
template <typename T, typename P>
    requires Detail::PredicateOf<P, const T&>
T Find(const std::vector<T>& list, P predicate) {
    return First(list, std::move(predicate));
}
template <typename T, typename P>
    requires Detail::PredicateOf<P, const T&>
T Last(const std::vector<T>& list, P predicate) {
    for (auto i = list.size(); i-- > 0;)
        if (Detail::Test(predicate, list[i])) return list[i];
    return T{};
}

// Up to `count` elements that satisfy `predicate` (every element when it is absent), in index order.
template <typename T, typename P = std::nullptr_t>
    requires Detail::PredicateOf<P, const T&>
std::vector<T> First(const std::vector<T>& list, int32_t count, P predicate = nullptr) {
    std::vector<T> found;
    for (std::size_t i = 0; i < list.size() && static_cast<int32_t>(found.size()) < count; ++i)
        if (Detail::IsAbsent(predicate) || Detail::Test(predicate, list[i])) found.push_back(list[i]);
    return found;
}
template <typename T, typename P = std::nullptr_t>
    requires Detail::PredicateOf<P, const T&>
std::optional<std::vector<T>> First(const std::vector<T>* list, int32_t count, P predicate = nullptr) {
    if (!list) return std::nullopt;
    return First(*list, count, std::move(predicate));
}
// The same scanning from the back; the result holds the elements in the order met (last first).
template <typename T, typename P = std::nullptr_t>
    requires Detail::PredicateOf<P, const T&>
std::vector<T> Last(const std::vector<T>& list, int32_t count, P predicate = nullptr) {
    std::vector<T> found;
    for (auto i = list.size(); i-- > 0 && static_cast<int32_t>(found.size()) < count;)
        if (Detail::IsAbsent(predicate) || Detail::Test(predicate, list[i])) found.push_back(list[i]);
    return found;
}
template <typename T, typename P = std::nullptr_t>
    requires Detail::PredicateOf<P, const T&>
std::optional<std::vector<T>> Last(const std::vector<T>* list, int32_t count, P predicate = nullptr) {
    if (!list) return std::nullopt;
    return Last(*list, count, std::move(predicate));
}

template <typename T, typename P>
    requires Detail::PredicateOf<P, const T&>
std::vector<T> FindAll(const std::vector<T>& list, P predicate) {
    std::vector<T> found;
    for (const auto& e : list)
        if (Detail::Test(predicate, e)) found.push_back(e);
    return found;
}
template <typename T, typename P>
    requires Detail::PredicateOf<P, const T&>
int32_t IndexOf(const std::vector<T>& list, P comparison) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Detail::Test(comparison, list[i])) return static_cast<int32_t>(i);
    return -1;
}
template <typename T, typename P>
    requires Detail::PredicateOf<P, const T&>
bool Contains(const std::vector<T>& list, P predicate) {
    return IndexOf(list, std::move(predicate)) >= 0;
}

// `value` itself when the list holds an equal element, else the default.
template <typename T>
T TryGetValue(const std::vector<T>& list, const std::type_identity_t<T>& value) {
    return Detail::ListHolds(list, value) ? value : T{};
}
template <typename T>
T Before(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto a = std::find(list.begin(), list.end(), item) - list.begin();
    if (a == static_cast<std::ptrdiff_t>(list.size()) || a <= 0) return T{};
    return list[static_cast<std::size_t>(a - 1)];
}
// An item the list does not hold has nothing after it: the default, as for the last item.
template <typename T>
T After(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto a = std::find(list.begin(), list.end(), item) - list.begin();
    if (a >= static_cast<std::ptrdiff_t>(list.size()) - 1) return T{};
    return list[static_cast<std::size_t>(a + 1)];
}

template <typename T>
bool IsEmpty(const std::vector<T>& list) noexcept {
    return list.empty();
}
// A null list is the null-reference error.
template <typename T>
bool IsEmpty(const std::vector<T>* list) {
    return Detail::Deref(list).empty();
}
template <typename T>
bool IsEmpty(const std::shared_ptr<std::vector<T>>& list) {
    return IsEmpty(list.get());
}
template <typename T>
bool IsNullOrEmpty(const std::vector<T>& list) noexcept {
    return list.empty();
}
template <typename T>
bool IsNullOrEmpty(const std::vector<T>* list) noexcept {
    return !list || list->empty();
}
template <typename T>
bool IsNullOrEmpty(const std::shared_ptr<std::vector<T>>& list) noexcept {
    return IsNullOrEmpty(list.get());
}

// ---- Random picks ------------------------------------------------------------------------------

// The default, nothing drawn, for an empty list.
template <typename T>
T Random(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(Rand.Next(0, static_cast<int32_t>(list.size())))];
}
template <typename T, typename P>
    requires(Detail::PredicateOf<P, const T&> && !std::is_convertible_v<P, int32_t>)
T Random(const std::vector<T>& list, P predicate) {
    std::vector<int32_t> indexes;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Detail::Test(predicate, list[i])) indexes.push_back(static_cast<int32_t>(i));
    if (indexes.empty()) return T{};
    return list[static_cast<std::size_t>(Random(indexes))];
}

// `count` draws in draw order; without repeats an element equal to one already drawn is drawn
// again. Asking for more than the list holds is the index error; asking for more different
// elements than it holds (which would draw for ever) is out of range.
template <typename T>
std::vector<T> Random(const std::vector<T>& list, int32_t count, bool allowRepeat = false) {
    const auto size = static_cast<int32_t>(list.size());
    if (size < count) throw Engine::IndexOutOfRangeException();
    std::vector<T> result;
    if (count <= 0) return result;
    if (!allowRepeat && Detail::DistinctUpTo(list, count) < count)
        throw Engine::ArgumentOutOfRangeException(Engine::String("count"),
                                                  Engine::String("The list holds fewer different elements than count."));
    result.reserve(static_cast<std::size_t>(count));
    while (static_cast<int32_t>(result.size()) < count) {
        const T& drawn = list[static_cast<std::size_t>(Rand.Next(0, size))];
        if (!allowRepeat && Detail::ListHolds(result, drawn)) continue;
        result.push_back(drawn);
    }
    return result;
}

// One element by integer weights (position i weighs element i): weight / total each; a total of 0
// gives element 0. A weight list longer than the list may pick a position the list lacks, which
// fails in the list's read.
template <typename T>
T Random(const std::vector<T>& list, const std::vector<int32_t>& weights) {
    const int32_t total = Detail::WeightTotal(weights);
    const int32_t r = Rand.Next(0, total);
    return Engine::ListAt(list, Detail::WeightedIndex(weights, r));
}

// Up to `count` different elements by weights, in the order of first draws. Too few different
// drawable elements to reach min(count, Count) (which would draw for ever) is out of range.
template <typename T>
std::vector<T> Random(const std::vector<T>& list, int32_t count, const std::vector<int32_t>& weights) {
    std::vector<T> result;
    if (count <= 0) return result;
    const auto size = static_cast<int32_t>(list.size());
    const int32_t wanted = std::min(count, size);
    const int32_t total = Detail::WeightTotal(weights);
    // A drawable position past the list's end ends the draws with the list's index error.
    std::vector<T> drawable;
    bool drawsPastEnd = false;
    for (int32_t i : Detail::DrawableIndexes(weights, total)) {
        if (i >= size) {
            drawsPastEnd = true;
        } else if (!Detail::ListHolds(drawable, list[static_cast<std::size_t>(i)])) {
            drawable.push_back(list[static_cast<std::size_t>(i)]);
        }
    }
    if (!drawsPastEnd && static_cast<int32_t>(drawable.size()) < wanted)
        throw Engine::ArgumentOutOfRangeException(Engine::String("count"),
                                                  Engine::String("Too few different elements can be drawn by these weights."));
    do {
        T drawn = Random(list, weights);
        if (!Detail::ListHolds(result, drawn)) result.push_back(std::move(drawn));
    } while (static_cast<int32_t>(result.size()) < wanted);
    return result;
}

// ---- Ordered picks -----------------------------------------------------------------------------


// The `count` elements with the greatest keys, greatest first; null for an empty list.
template <typename T, typename F>
    requires std::is_invocable_v<F&, const T&>
std::optional<std::vector<T>> Max(const std::vector<T>& list, int32_t count, F keyGetter) {
    return Detail::TopByKey(list, count, keyGetter, true);
}
// The `count` elements with the smallest keys, smallest first; null for an empty list.
template <typename T, typename F>
    requires std::is_invocable_v<F&, const T&>
std::optional<std::vector<T>> Min(const std::vector<T>& list, int32_t count, F keyGetter) {
    return Detail::TopByKey(list, count, keyGetter, false);
}
template <typename T>
std::optional<std::vector<T>> Max(const std::vector<T>& list, int32_t count) {
    return Max(list, count, [](const T& e) { return e; });
}
template <typename T>
std::optional<std::vector<T>> Min(const std::vector<T>& list, int32_t count) {
    return Min(list, count, [](const T& e) { return e; });
}
template <typename T, typename... F>
std::optional<std::vector<T>> Max(const std::vector<T>* list, int32_t count, F... keyGetter) {
    if (!list) return std::nullopt;
    return Max(*list, count, std::move(keyGetter)...);
}
template <typename T, typename... F>
std::optional<std::vector<T>> Min(const std::vector<T>* list, int32_t count, F... keyGetter) {
    if (!list) return std::nullopt;
    return Min(*list, count, std::move(keyGetter)...);
}

// ---- Walks and conversions ---------------------------------------------------------------------

// Walks by index, reading Count again before each step: an action that adds or removes elements
// shifts the walk. Each element is handed over as a copy, so the action may change the list.
template <typename T, typename A>
    requires Detail::ActionOf<A, const T&>
std::vector<T>& ForEach(std::vector<T>& list, A action) {
    if (Detail::IsAbsent(action)) return list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const T element = list[i];
        Detail::Run(action, element);
    }
    return list;
}
template <typename T, typename S, typename A>
    requires(Detail::PredicateOf<S, const T&> && Detail::ActionOf<A, const T&>)
std::vector<T>& ForEach(std::vector<T>& list, S selector, A action) {
    if (Detail::IsAbsent(selector) || Detail::IsAbsent(action)) return list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const T element = list[i];
        if (Detail::Test(selector, element)) Detail::Run(action, element);
    }
    return list;
}
// From Count-1 down to 0, Count read once: removing the current element leaves the rest to visit;
// removing more is the list's index error at the next read.
template <typename T, typename A>
    requires Detail::ActionOf<A, const T&>
std::vector<T>& ForEachReverse(std::vector<T>& list, A action) {
    if (Detail::IsAbsent(action)) return list;
    for (auto i = static_cast<int32_t>(list.size()) - 1; i >= 0; --i) {
        const T element = Engine::ListAt(list, i);
        Detail::Run(action, element);
    }
    return list;
}
template <typename T, typename S, typename A>
    requires(Detail::PredicateOf<S, const T&> && Detail::ActionOf<A, const T&>)
std::vector<T>& ForEachReverse(std::vector<T>& list, S selector, A action) {
    if (Detail::IsAbsent(selector) || Detail::IsAbsent(action)) return list;
    for (auto i = static_cast<int32_t>(list.size()) - 1; i >= 0; --i) {
        const T element = Engine::ListAt(list, i);
        if (Detail::Test(selector, element)) Detail::Run(action, element);
    }
    return list;
}

// Each element added under its key in index order: a repeated key is the duplicate-key error,
// a null key the argument-null error.
template <typename T, typename KF>
auto ToDictionary(const std::vector<T>& list, KF getKeyFunc) {
    using K = std::remove_cvref_t<std::invoke_result_t<KF&, const T&>>;
    Engine::Dictionary<K, T> dictionary;
    for (const auto& e : list) dictionary.Add(Detail::Call(getKeyFunc, e), e);
    return dictionary;
}
template <typename T, typename KF, typename VF>
auto ToDictionary(const std::vector<T>& list, KF getKeyFunc, VF getValueFunc) {
    using K = std::remove_cvref_t<std::invoke_result_t<KF&, const T&>>;
    using V = std::remove_cvref_t<std::invoke_result_t<VF&, const T&>>;
    Engine::Dictionary<K, V> dictionary;
    for (const auto& e : list) {
        K key = Detail::Call(getKeyFunc, e);  // the key is made before the value
        dictionary.Add(key, Detail::Call(getValueFunc, e));
    }
    return dictionary;
}
// An empty dictionary for a null list.
template <typename T, typename KF>
auto ToDictionary(const std::vector<T>* list, KF getKeyFunc) {
    return list ? ToDictionary(*list, std::move(getKeyFunc))
                : decltype(ToDictionary(std::declval<const std::vector<T>&>(), getKeyFunc))();
}
template <typename T, typename KF, typename VF>
auto ToDictionary(const std::vector<T>* list, KF getKeyFunc, VF getValueFunc) {
    return list ? ToDictionary(*list, std::move(getKeyFunc), std::move(getValueFunc))
                : decltype(ToDictionary(std::declval<const std::vector<T>&>(), getKeyFunc, getValueFunc))();
}

template <typename T, typename F>
auto ToList(const std::vector<T>& list, F selector) {
    using R = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
    std::vector<R> mapped;
    mapped.reserve(list.size());
    for (const auto& e : list) mapped.push_back(Detail::Call(selector, e));
    return mapped;
}

// ---- Edits -------------------------------------------------------------------------------------

// Past the end: the default and nothing removed. Otherwise the element at `index` is read and the
// first element equal to it is removed (an equal one before `index` goes instead). A negative
// index is the list's own index error.
template <typename T>
T GetAndRemove(std::vector<T>& list, int32_t index) {
    if (index > static_cast<int32_t>(list.size()) - 1) return T{};
    T element = Engine::ListAt(list, index);
    Engine::ListRemove(list, element);
    return element;
}
// For a list of int32 the index form is the one called, as with the runtime's overloads.
template <typename T>
    requires(!std::is_same_v<T, int32_t>)
T GetAndRemove(std::vector<T>& list, const std::type_identity_t<T>& value) {
    T found = TryGetValue(list, value);
    if (!Detail::IsDefault(found)) Engine::ListRemove(list, found);
    return found;
}

template <typename T>
bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (Detail::ListHolds(list, item)) return false;
    list.push_back(item);
    return true;
}
template <typename T>
bool InsertUnique(std::vector<T>& list, int32_t index, const std::type_identity_t<T>& item) {
    if (Detail::ListHolds(list, item)) return false;
    Engine::ListInsert(list, index, item);
    return true;
}
// Each item the list does not yet hold goes in at `startIndex`, which then moves on by one.
template <typename T, typename R>
int32_t InsertRangeUnique(std::vector<T>& list, int32_t startIndex, const R& items) {
    int32_t inserted = 0;
    for (const auto& item : items) {
        if (InsertUnique(list, startIndex, item)) {
            ++startIndex;
            ++inserted;
        }
    }
    return inserted;
}
template <typename T>
int32_t InsertRangeUnique(std::vector<T>& list, int32_t startIndex, std::initializer_list<T> items) {
    return InsertRangeUnique<T, std::initializer_list<T>>(list, startIndex, items);
}

// False, nothing moved, for a null list, a step below 1, an absent item or a move past the front.
template <typename T>
bool MoveUp(std::vector<T>* list, const std::type_identity_t<T>& item, int32_t step = 1) {
    if (!list || step <= 0) return false;
    const auto it = std::find(list->begin(), list->end(), item);
    if (it == list->end()) return false;
    const auto a = static_cast<int32_t>(it - list->begin());
    if (a - step < 0) return false;
    T moved = *it;
    list->erase(it);
    list->insert(list->begin() + (a - step), std::move(moved));
    return true;
}
template <typename T>
bool MoveUp(std::vector<T>& list, const std::type_identity_t<T>& item, int32_t step = 1) {
    return MoveUp(&list, item, step);
}
template <typename T>
bool MoveDown(std::vector<T>* list, const std::type_identity_t<T>& item, int32_t step = 1) {
    if (!list || step <= 0) return false;
    const auto it = std::find(list->begin(), list->end(), item);
    if (it == list->end()) return false;
    const auto a = static_cast<int32_t>(it - list->begin());
    if (a + step >= static_cast<int32_t>(list->size())) return false;
    T moved = *it;
    list->erase(it);
    list->insert(list->begin() + (a + step), std::move(moved));
    return true;
}
template <typename T>
bool MoveDown(std::vector<T>& list, const std::type_identity_t<T>& item, int32_t step = 1) {
    return MoveDown(&list, item, step);
}

template <typename T>
std::vector<T>& SwitchPos(std::vector<T>& list, int32_t index1, int32_t index2) {
    auto& a = Engine::ListAt(list, index1);
    auto& b = Engine::ListAt(list, index2);
    using std::swap;
    swap(a, b);
    return list;
}

// Keeps first occurrences, in place.
template <typename T>
std::vector<T>& Distinct(std::vector<T>& list) {
    std::vector<T> gathered;
    for (auto& e : list)
        if (!Detail::ListHolds(gathered, e)) gathered.push_back(std::move(e));
    list.clear();
    for (auto& e : gathered) list.push_back(std::move(e));
    return list;
}

// A leading run of two or more equal elements shrinks to one, or goes entirely without persistOne.
template <typename T>
std::vector<T>& RemoveStartRepeat(std::vector<T>& list, bool persistOne = true) {
    const T first = First(list);
    if (Detail::IsDefault(first)) return list;
    bool removed = false;
    while (list.size() > 1 && list[1] == first) {
        list.erase(list.begin() + 1);
        removed = true;
    }
    if (removed && !persistOne) list.erase(list.begin());
    return list;
}
template <typename T>
std::vector<T>& RemoveEndRepeat(std::vector<T>& list, bool persistOne = true) {
    const T last = Last(list);
    if (Detail::IsDefault(last)) return list;
    bool removed = false;
    for (auto i = static_cast<int64_t>(list.size()) - 2; i >= 0; --i) {
        if (!(list[static_cast<std::size_t>(i)] == last)) break;
        list.erase(list.begin() + (i + 1));
        removed = true;
    }
    if (removed && !persistOne) list.pop_back();
    return list;
}

}  // namespace Veko::Extension::IListExtension
