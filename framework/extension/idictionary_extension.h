#pragma once
// Lookups with a fallback, insert-if-absent, insert-or-overwrite, merges, searches, walks and a
// random pick over Engine::Dictionary, and the same over the untyped Hashtable (boxed keys and
// values). Forms taking a pointer accept a null dictionary where the operation names a null case.
#include <rttr/variant.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/extension/detail/common.h"
#include "platform/lang/boxed.h"
#include "platform/lang/collections.h"

namespace Veko::Extension {

namespace Detail {

struct BoxedHash {
    std::size_t operator()(const rttr::variant& v) const { return static_cast<std::size_t>(Engine::Boxed::GetHashCode(v)); }
};
struct BoxedEqual {
    bool operator()(const rttr::variant& a, const rttr::variant& b) const { return Engine::Boxed::Equals(a, b); }
};

// Walks the entries by position. The callbacks must not add or remove entries; one that does
// ends the walk with the runtime's error instead of reading a moved table.
template <typename D, typename F>
void WalkEntries(D& dictionary, F&& visit) {
    const int32_t count = dictionary.Count();
    for (int32_t i = 0; i < count; ++i) {
        const auto entry = dictionary.ElementAt(i);
        const bool more = visit(entry);
        if (dictionary.Count() != count)
            throw Engine::InvalidOperationException(
                Engine::String("Collection was modified; enumeration operation may not execute."));
        if (!more) return;
    }
}

}  // namespace Detail

// The untyped dictionary: keys by boxed equality, insertion-ordered like every Dictionary.
using Hashtable = Engine::Dictionary<rttr::variant, rttr::variant, Detail::BoxedHash, Detail::BoxedEqual>;
using DictionaryEntry = std::pair<rttr::variant, rttr::variant>;

namespace IDictionaryExtension {

inline Detail::RandomSlot Rand;

// ---- Typed -------------------------------------------------------------------------------------

// `defaultValue` for a null key (the dictionary is not touched) or an absent one.
template <typename K, typename V, typename H, typename E>
V GetValue(const Engine::Dictionary<K, V, H, E>& dictionary, const std::type_identity_t<K>& key,
           const std::type_identity_t<V>& defaultValue = V{}) {
    if (Engine::Detail::IsNullKey(key)) return defaultValue;
    const V* found = dictionary.Find(key);
    return found ? *found : defaultValue;
}
template <typename K, typename V, typename H, typename E>
V GetValue(const Engine::Dictionary<K, V, H, E>* dictionary, const std::type_identity_t<K>& key,
           const std::type_identity_t<V>& defaultValue = V{}) {
    if (Engine::Detail::IsNullKey(key)) return defaultValue;
    return GetValue(Detail::Deref(dictionary), key, defaultValue);
}

// The stored value, or `defaultValue` stored under the key and returned.
template <typename K, typename V, typename H, typename E>
V GetOrAdd(Engine::Dictionary<K, V, H, E>& dictionary, const std::type_identity_t<K>& key,
           const std::type_identity_t<V>& defaultValue = V{}) {
    if (const V* found = dictionary.Find(key)) return *found;
    dictionary.Add(key, defaultValue);
    return defaultValue;
}

template <typename K, typename V, typename H, typename E>
Engine::Dictionary<K, V, H, E>& AddOrReplace(Engine::Dictionary<K, V, H, E>& dictionary,
                                             const std::type_identity_t<K>& key, std::type_identity_t<V> value) {
    dictionary.Set(key, std::move(value));
    return dictionary;
}

template <typename K, typename V, typename H, typename E>
Engine::Dictionary<K, V, H, E>& Add(Engine::Dictionary<K, V, H, E>& dictionary,
                                    const std::pair<std::type_identity_t<K>, std::type_identity_t<V>>& pair) {
    dictionary.Add(pair.first, pair.second);
    return dictionary;
}
template <typename K, typename V, typename H, typename E>
bool TryAdd(Engine::Dictionary<K, V, H, E>& dictionary, const std::type_identity_t<K>& key, std::type_identity_t<V> value) {
    return dictionary.TryAdd(key, std::move(value));
}
template <typename K, typename V, typename H, typename E>
bool TryAdd(Engine::Dictionary<K, V, H, E>& dictionary,
            const std::pair<std::type_identity_t<K>, std::type_identity_t<V>>& pair) {
    return dictionary.TryAdd(pair.first, pair.second);
}

// Each pair of `values` in order: written when the key is new or `replaceExisted` is set.
template <typename K, typename V, typename H, typename E, typename R>
Engine::Dictionary<K, V, H, E>& AddRange(Engine::Dictionary<K, V, H, E>& dictionary, const R& values, bool replaceExisted) {
    for (const auto& [key, value] : values)
        if (replaceExisted || !dictionary.ContainsKey(key)) dictionary.Set(key, value);
    return dictionary;
}
// AddRange with replacement for each in order, so the last one holding a key wins. Elements may be
// dictionaries or pointers to them; a null one is the null-reference error.
template <typename K, typename V, typename H, typename E, typename R>
Engine::Dictionary<K, V, H, E>& Merge(Engine::Dictionary<K, V, H, E>& dictionary, const R& dictionaries) {
    for (const auto& d : dictionaries) AddRange(dictionary, Detail::Deref(d), true);
    return dictionary;
}
template <typename K, typename V, typename H, typename E>
Engine::Dictionary<K, V, H, E>& Merge(Engine::Dictionary<K, V, H, E>& dictionary,
                                      std::initializer_list<const Engine::Dictionary<K, V, H, E>*> dictionaries) {
    for (const auto* d : dictionaries) AddRange(dictionary, Detail::Deref(d), true);
    return dictionary;
}

// The default, nothing drawn, when empty; else the value at a drawn position of the enumeration.
template <typename K, typename V, typename H, typename E>
V Random(const Engine::Dictionary<K, V, H, E>& dictionary) {
    if (dictionary.Count() == 0) return V{};
    return dictionary.ElementAt(Rand.Next(0, dictionary.Count())).second;
}

template <typename K, typename V, typename H, typename E, typename A>
    requires Detail::ActionOf<A, const K&, const V&>
Engine::Dictionary<K, V, H, E>& ForEach(Engine::Dictionary<K, V, H, E>& dictionary, A action) {
    if (Detail::IsAbsent(action)) return dictionary;
    Detail::WalkEntries(dictionary, [&](const auto& entry) {
        Detail::Run(action, entry.first, entry.second);
        return true;
    });
    return dictionary;
}
template <typename K, typename V, typename H, typename E, typename S, typename A>
    requires(Detail::PredicateOf<S, const K&, const V&> && Detail::ActionOf<A, const K&, const V&>)
Engine::Dictionary<K, V, H, E>& ForEach(Engine::Dictionary<K, V, H, E>& dictionary, S selector, A action) {
    if (Detail::IsAbsent(selector) || Detail::IsAbsent(action)) return dictionary;
    Detail::WalkEntries(dictionary, [&](const auto& entry) {
        if (Detail::Test(selector, entry.first, entry.second)) Detail::Run(action, entry.first, entry.second);
        return true;
    });
    return dictionary;
}

// Absent (not a pair of defaults) when nothing matches or the selector is absent.
template <typename K, typename V, typename H, typename E, typename S>
    requires Detail::PredicateOf<S, const K&, const V&>
std::optional<std::pair<K, V>> Find(Engine::Dictionary<K, V, H, E>& dictionary, S selector) {
    std::optional<std::pair<K, V>> found;
    if (Detail::IsAbsent(selector)) return found;
    Detail::WalkEntries(dictionary, [&](const auto& entry) {
        if (!Detail::Test(selector, entry.first, entry.second)) return true;
        found.emplace(entry.first, entry.second);
        return false;
    });
    return found;
}
// Null (not an empty dictionary) when the selector is absent.
template <typename K, typename V, typename H, typename E, typename S>
    requires Detail::PredicateOf<S, const K&, const V&>
std::shared_ptr<Engine::Dictionary<K, V, H, E>> FindAll(Engine::Dictionary<K, V, H, E>& dictionary, S selector) {
    if (Detail::IsAbsent(selector)) return nullptr;
    auto found = std::make_shared<Engine::Dictionary<K, V, H, E>>();
    Detail::WalkEntries(dictionary, [&](const auto& entry) {
        if (Detail::Test(selector, entry.first, entry.second)) found->Add(entry.first, entry.second);
        return true;
    });
    return found;
}

// Removes the first key in enumeration order whose stored value equals `value`; the stored value's
// equality is asked, so a null stored value met first is the null-reference error.
template <typename K, typename V, typename H, typename E>
bool RemoveValue(Engine::Dictionary<K, V, H, E>& dictionary, const std::type_identity_t<V>& value) {
    for (const auto& [key, stored] : dictionary) {
        if (Detail::IsNullValue(stored)) Detail::ThrowNull();
        if (stored == value) {
            const K found = key;
            dictionary.Remove(found);
            return true;
        }
    }
    return false;
}

template <typename K, typename V, typename H, typename E>
bool IsEmpty(const Engine::Dictionary<K, V, H, E>& dictionary) noexcept {
    return dictionary.Count() == 0;
}
template <typename K, typename V, typename H, typename E>
bool IsEmpty(const Engine::Dictionary<K, V, H, E>* dictionary) {
    return Detail::Deref(dictionary).Count() == 0;
}
template <typename K, typename V, typename H, typename E>
bool IsNullOrEmpty(const Engine::Dictionary<K, V, H, E>& dictionary) noexcept {
    return dictionary.Count() == 0;
}
template <typename K, typename V, typename H, typename E>
bool IsNullOrEmpty(const Engine::Dictionary<K, V, H, E>* dictionary) noexcept {
    return !dictionary || dictionary->Count() == 0;
}

// ---- Untyped -----------------------------------------------------------------------------------

// `defaultValue` for a null key and, like the typed form, for a key the table does not hold.
rttr::variant GetValue(const Hashtable& dictionary, const rttr::variant& key, const rttr::variant& defaultValue = {});
rttr::variant GetValue(const Hashtable* dictionary, const rttr::variant& key, const rttr::variant& defaultValue = {});
// A stored non-null value; otherwise `defaultValue` is added, so a key stored with a null value
// is the duplicate-key error.
rttr::variant GetOrAdd(Hashtable& dictionary, const rttr::variant& key, const rttr::variant& defaultValue = {});
Hashtable& AddOrReplace(Hashtable& dictionary, const rttr::variant& key, const rttr::variant& value);
bool TryAdd(Hashtable& dictionary, const rttr::variant& key, const rttr::variant& value);
Hashtable& AddRange(Hashtable& dictionary, const Hashtable& values, bool replaceExisted);
rttr::variant Random(const Hashtable& dictionary);

template <typename A>
    requires Detail::ActionOf<A, const DictionaryEntry&>
Hashtable& ForEach(Hashtable& dictionary, A action) {
    if (Detail::IsAbsent(action)) return dictionary;
    Detail::WalkEntries(dictionary, [&](const DictionaryEntry& entry) {
        Detail::Run(action, entry);
        return true;
    });
    return dictionary;
}
template <typename S, typename A>
    requires(Detail::PredicateOf<S, const DictionaryEntry&> && Detail::ActionOf<A, const DictionaryEntry&>)
Hashtable& ForEach(Hashtable& dictionary, S selector, A action) {
    if (Detail::IsAbsent(selector) || Detail::IsAbsent(action)) return dictionary;
    Detail::WalkEntries(dictionary, [&](const DictionaryEntry& entry) {
        if (Detail::Test(selector, entry)) Detail::Run(action, entry);
        return true;
    });
    return dictionary;
}
template <typename S>
    requires Detail::PredicateOf<S, const DictionaryEntry&>
std::optional<DictionaryEntry> Find(Hashtable& dictionary, S selector) {
    std::optional<DictionaryEntry> found;
    if (Detail::IsAbsent(selector)) return found;
    Detail::WalkEntries(dictionary, [&](const DictionaryEntry& entry) {
        if (!Detail::Test(selector, entry)) return true;
        found = entry;
        return false;
    });
    return found;
}
template <typename S>
    requires Detail::PredicateOf<S, const rttr::variant&, const rttr::variant&>
std::shared_ptr<Hashtable> FindAll(Hashtable& dictionary, S selector) {
    if (Detail::IsAbsent(selector)) return nullptr;
    auto found = std::make_shared<Hashtable>();
    Detail::WalkEntries(dictionary, [&](const DictionaryEntry& entry) {
        if (Detail::Test(selector, entry.first, entry.second)) found->Add(entry.first, entry.second);
        return true;
    });
    return found;
}
// By the stored value's boxed equality; a null stored value met first is the null-reference error.
template <typename TValue>
bool RemoveValue(Hashtable& dictionary, const TValue& value) {
    const rttr::variant boxed = Engine::Boxed::Box(value);
    for (const auto& [key, stored] : dictionary) {
        if (Engine::Boxed::IsNull(stored)) Detail::ThrowNull();
        if (Engine::Boxed::Equals(stored, boxed)) {
            const rttr::variant found = key;
            dictionary.Remove(found);
            return true;
        }
    }
    return false;
}
inline bool IsEmpty(const Hashtable& dictionary) noexcept { return dictionary.Count() == 0; }
inline bool IsEmpty(const Hashtable* dictionary) { return Detail::Deref(dictionary).Count() == 0; }
inline bool IsNullOrEmpty(const Hashtable& dictionary) noexcept { return dictionary.Count() == 0; }
inline bool IsNullOrEmpty(const Hashtable* dictionary) noexcept { return !dictionary || dictionary->Count() == 0; }

}  // namespace IDictionaryExtension
}  // namespace Veko::Extension
