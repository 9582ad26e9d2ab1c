#pragma once
// The runtime's collections: insertion-ordered Dictionary and HashSet, List as std::vector, and
// checked element access for the places where an index error must be raised, never UB.
//
// Order rule: enumeration follows insertion. Remove keeps the order of the remaining entries
// (O(n) shift); a key added again after removal goes to the end. Removed slots are never reused,
// so the order after any sequence of Add/Remove is the order of the surviving first insertions.
// Changing a Dictionary or HashSet while walking it invalidates the walk: copy the keys first.
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"

namespace Engine {

template <typename T>
using List = std::vector<T>;

namespace Detail {

// Keys that the runtime treats as null references.
template <typename K>
bool IsNullKey(const K& key) noexcept {
    if constexpr (std::is_same_v<K, String>) {
        return key.IsNull();
    } else if constexpr (requires { key == nullptr; }) {
        return key == nullptr;
    } else {
        return false;
    }
}

template <typename K>
void CheckKey(const K& key) {
    if (IsNullKey(key)) throw ArgumentNullException("key");
}

// `insertion` picks the runtime's message for an insert position (0..Count) over an element index.
[[noreturn]] void ThrowListIndex(int64_t index, bool insertion = false);
[[noreturn]] void ThrowArrayIndex();
[[noreturn]] void ThrowDuplicateKey();

}  // namespace Detail

template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class Dictionary {
    using Map = tsl::ordered_map<K, V, Hash, KeyEqual>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    // What the non-const indexer yields: assignment inserts or replaces, reading a missing key
    // throws KeyNotFoundException, as the runtime's indexer does.
    class Slot {
    public:
        Slot& operator=(V value) {
            owner_.Set(key_, std::move(value));
            return *this;
        }
        operator V&() const { return owner_.At(key_); }
        V& Value() const { return owner_.At(key_); }

    private:
        friend class Dictionary;
        Slot(Dictionary& owner, K key) : owner_(owner), key_(std::move(key)) {}
        Dictionary& owner_;
        K key_;
    };

    Dictionary() = default;
    // Adds each pair in turn; a repeated key is the duplicate-key error.
    Dictionary(std::initializer_list<value_type> pairs) {
        for (const auto& p : pairs) Add(p.first, p.second);
    }

    int32_t Count() const noexcept { return static_cast<int32_t>(map_.size()); }

    void Add(const K& key, V value) {
        Detail::CheckKey(key);
        if (!map_.try_emplace(key, std::move(value)).second) Detail::ThrowDuplicateKey();
    }
    // Adds when absent; false (and nothing changed) when the key is present.
    bool TryAdd(const K& key, V value) {
        Detail::CheckKey(key);
        return map_.try_emplace(key, std::move(value)).second;
    }
    // The indexer's write: inserts or replaces.
    void Set(const K& key, V value) {
        Detail::CheckKey(key);
        map_.insert_or_assign(key, std::move(value));
    }

    // The indexer's read.
    V& At(const K& key) {
        Detail::CheckKey(key);
        auto it = map_.find(key);
        if (it == map_.end()) throw KeyNotFoundException();
        return it.value();
    }
    const V& At(const K& key) const {
        Detail::CheckKey(key);
        auto it = map_.find(key);
        if (it == map_.end()) throw KeyNotFoundException();
        return it->second;
    }
    Slot operator[](const K& key) { return Slot(*this, key); }
    const V& operator[](const K& key) const { return At(key); }

    bool TryGetValue(const K& key, V& value) const {
        Detail::CheckKey(key);
        auto it = map_.find(key);
        if (it == map_.end()) {
            value = V{};
            return false;
        }
        value = it->second;
        return true;
    }
    // Pointer to the stored value, or null: a lookup without a copy.
    V* Find(const K& key) {
        Detail::CheckKey(key);
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it.value();
    }
    const V* Find(const K& key) const {
        Detail::CheckKey(key);
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }

    bool ContainsKey(const K& key) const {
        Detail::CheckKey(key);
        return map_.find(key) != map_.end();
    }
    bool ContainsValue(const V& value) const {
        for (const auto& p : map_)
            if (p.second == value) return true;
        return false;
    }
    bool Remove(const K& key) {
        Detail::CheckKey(key);
        return map_.erase(key) != 0;
    }
    // Removes and hands back the value; false when absent.
    bool Remove(const K& key, V& value) {
        Detail::CheckKey(key);
        auto it = map_.find(key);
        if (it == map_.end()) {
            value = V{};
            return false;
        }
        value = std::move(it.value());
        map_.erase(it);
        return true;
    }
    void Clear() noexcept { map_.clear(); }

    // Snapshots of the key and value collections, in enumeration order.
    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(map_.size());
        for (const auto& p : map_) out.push_back(p.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(map_.size());
        for (const auto& p : map_) out.push_back(p.second);
        return out;
    }
    // The pair at a position of the enumeration; ArgumentOutOfRangeException outside 0..Count-1.
    const value_type& ElementAt(int32_t index) const {
        if (index < 0 || index >= Count()) Detail::ThrowListIndex(index);
        return *map_.nth(static_cast<std::size_t>(index));
    }

    // Pairs in enumeration order. The key is const; write a value through `it.value()`.
    iterator begin() noexcept { return map_.begin(); }
    iterator end() noexcept { return map_.end(); }
    const_iterator begin() const noexcept { return map_.begin(); }
    const_iterator end() const noexcept { return map_.end(); }

    friend bool operator==(const Dictionary& a, const Dictionary& b) { return a.map_ == b.map_; }

private:
    Map map_;
};

template <typename T, typename Hash = std::hash<T>, typename KeyEqual = std::equal_to<T>>
class HashSet {
    using Set = tsl::ordered_set<T, Hash, KeyEqual>;

public:
    using value_type = T;
    using iterator = typename Set::const_iterator;
    using const_iterator = typename Set::const_iterator;

    HashSet() = default;
    HashSet(std::initializer_list<T> items) {
        for (const auto& item : items) Add(item);
    }
    template <typename Range>
    requires requires(const Range& r) {
        std::begin(r);
        std::end(r);
    }
    explicit HashSet(const Range& items) {
        for (const auto& item : items) Add(item);
    }

    int32_t Count() const noexcept { return static_cast<int32_t>(set_.size()); }
    // False when the item is already present.
    bool Add(const T& item) { return set_.insert(item).second; }
    bool Contains(const T& item) const { return set_.find(item) != set_.end(); }
    bool Remove(const T& item) { return set_.erase(item) != 0; }
    void Clear() noexcept { set_.clear(); }
    template <typename Range>
    void UnionWith(const Range& items) {
        for (const auto& item : items) Add(item);
    }

    const_iterator begin() const noexcept { return set_.begin(); }
    const_iterator end() const noexcept { return set_.end(); }

    friend bool operator==(const HashSet& a, const HashSet& b) { return a.set_ == b.set_; }

private:
    Set set_;
};

// Checked element access. A list's indexer fails with ArgumentOutOfRangeException, an array's
// with IndexOutOfRangeException; neither ever reads or writes past an end.
template <typename C>
int32_t CountOf(const C& items) noexcept {
    return static_cast<int32_t>(items.size());
}

template <typename C>
decltype(auto) ListAt(C& list, int32_t index) {
    if (index < 0 || index >= CountOf(list)) Detail::ThrowListIndex(index);
    return list[static_cast<std::size_t>(index)];
}

template <typename C>
decltype(auto) ArrayAt(C& array, int32_t index) {
    if (index < 0 || index >= CountOf(array)) Detail::ThrowArrayIndex();
    return array[static_cast<std::size_t>(index)];
}

// Inserts at 0..Count.
template <typename T, typename U>
void ListInsert(std::vector<T>& list, int32_t index, U&& value) {
    if (index < 0 || index > CountOf(list)) Detail::ThrowListIndex(index, true);
    list.insert(list.begin() + index, std::forward<U>(value));
}

template <typename T>
void ListRemoveAt(std::vector<T>& list, int32_t index) {
    if (index < 0 || index >= CountOf(list)) Detail::ThrowListIndex(index);
    list.erase(list.begin() + index);
}

// Removes the first element equal to value; false when none is.
template <typename T>
bool ListRemove(std::vector<T>& list, const T& value) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == value) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace Engine
