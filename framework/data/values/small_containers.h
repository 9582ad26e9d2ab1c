#pragma once
// Small general containers of the data library: a dictionary with stored defaults that writes
// itself as JSON, a two-key dictionary, a window onto a list, a pair and small flag sets.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <rttr/variant.h>

#include "framework/data/json/json_mapper.h"
#include "framework/data/json/json_util.h"
#include "framework/extension/idictionary_extension.h"
#include "framework/extension/object_extension.h"
#include "platform/lang/collections.h"
#include "platform/lang/string.h"

namespace Veko::Data {

namespace Detail {

// The runtime's hash of a key: its own GetHashCode when it has one, 0 for an absent key.
template <typename K>
int32_t KeyHash(const K& key) {
    if (Engine::Detail::IsNullKey(key)) return 0;
    if constexpr (requires { { key.GetHashCode() } -> std::convertible_to<int32_t>; })
        return key.GetHashCode();
    else if constexpr (std::is_integral_v<K> && sizeof(K) <= 4)
        return static_cast<int32_t>(key);
    else if constexpr (std::is_integral_v<K>)
        return static_cast<int32_t>(static_cast<uint64_t>(key) ^ (static_cast<uint64_t>(key) >> 32));
    else
        return static_cast<int32_t>(std::hash<K>{}(key));
}

// Two absent values are equal, an absent and a present one are not, else the value's equality.
template <typename T>
bool ItemEquals(const T& a, const T& b) {
    const bool aNull = Engine::Detail::IsNullKey(a);
    const bool bNull = Engine::Detail::IsNullKey(b);
    if (aNull || bNull) return aNull == bNull;
    return a == b;
}

template <typename TKey, typename TValue>
class KeyValueSetBase {
public:
    Engine::Dictionary<TKey, TValue> Dic;

    // The stored value; a missing key first stores `defaultValue`.
    TValue Get(const TKey& key, const TValue& defaultValue = TValue{}) {
        return Extension::IDictionaryExtension::GetOrAdd(Dic, key, defaultValue);
    }
    // The indexer [key, defaultValue]: reading gives Get(key, defaultValue), so a missing key is
    // stored with the default first; assigning stores the value, the default playing no part.
    // `set[key]` has TValue's default; `set(key, defaultValue)` names another.
    class Entry {
    public:
        operator TValue() const { return set_.Get(key_, defaultValue_); }
        TValue Value() const { return set_.Get(key_, defaultValue_); }
        Entry& operator=(const TValue& value) {
            set_.Set(key_, value);
            return *this;
        }
        Entry& operator=(const Entry& other) { return *this = other.Value(); }

    private:
        friend class KeyValueSetBase;
        Entry(KeyValueSetBase& set, TKey key, TValue defaultValue)
            : set_(set), key_(std::move(key)), defaultValue_(std::move(defaultValue)) {}
        KeyValueSetBase& set_;
        TKey key_;
        TValue defaultValue_;
    };
    Entry operator[](const TKey& key) { return Entry(*this, key, TValue{}); }
    Entry operator()(const TKey& key, const TValue& defaultValue) { return Entry(*this, key, defaultValue); }
    template <typename T>
    T Get(const TKey& key) {
        return Extension::ObjectExtension::CastType<T>(Get(key));
    }
    TValue Set(const TKey& key, const TValue& value) {
        Extension::IDictionaryExtension::AddOrReplace(Dic, key, value);
        return value;
    }
    template <typename T>
    T Set(const TKey& key, const rttr::variant& value) {
        Set(key, Extension::ObjectExtension::CastType<TValue>(value));
        return Extension::ObjectExtension::CastType<T>(value);
    }
    void Clear() noexcept { Dic.Clear(); }
    // Tab-indented JSON of the dictionary.
    Engine::String ToJson() const { return Json::JsonUtil::Format(Json::JsonMapper::ToJson(Dic, false)); }
    Engine::String ToString() const { return ToJson(); }
};

}  // namespace Detail

template <typename TKey = Engine::String, typename TValue = Engine::String>
class KeyValueSet : public Detail::KeyValueSetBase<TKey, TValue> {};

// The text-keyed form: loads from JSON and keeps objects as JSON texts.
template <>
class KeyValueSet<Engine::String, Engine::String> : public Detail::KeyValueSetBase<Engine::String, Engine::String> {
public:
    KeyValueSet() = default;
    // An absent or empty text gives an empty set; other text must be a JSON object of texts.
    explicit KeyValueSet(const Engine::String& str) {
        if (!Engine::String::IsNullOrEmpty(str))
            Dic = Json::JsonMapper::ToObject<Engine::Dictionary<Engine::String, Engine::String>>(str);
    }
    template <typename T>
    void SetObject(const Engine::String& key, const T& value) {
        Set(key, Json::JsonMapper::ToJson(value, false));
    }
    // A missing key is stored as absent first; the mapper then refuses the absent text.
    template <typename T>
    T GetObject(const Engine::String& key) {
        return Json::JsonMapper::ToObject<T>(Get(key, Engine::String()));
    }
};

template <typename TKey1, typename TKey2>
struct CompositeKey {
    bool CheckSequence = false;

    CompositeKey(TKey1 key1, TKey2 key2) : key1_(std::move(key1)), key2_(std::move(key2)) {}
    CompositeKey(bool checkSequence, TKey1 key1, TKey2 key2)
        : CheckSequence(checkSequence), key1_(std::move(key1)), key2_(std::move(key2)) {}

    const TKey1& Key1() const noexcept { return key1_; }
    const TKey2& Key2() const noexcept { return key2_; }

    int32_t GetHashCode() const { return Detail::KeyHash(key1_) ^ Detail::KeyHash(key2_); }
    // Unordered keys compare by the XOR of their hashes, so (a, b) equals (b, a).
    bool Equals(const CompositeKey& other) const {
        if (CheckSequence) return key1_ == other.key1_ && key2_ == other.key2_;
        return GetHashCode() == other.GetHashCode();
    }
    // False for absent; an object of another type is an InvalidCastException.
    bool Equals(const rttr::variant& obj) const {
        if (Engine::Boxed::IsNull(obj)) return false;
        if (!obj.is_type<CompositeKey>()) throw Engine::InvalidCastException();
        return Equals(obj.get_value<CompositeKey>());
    }

    struct Hash {
        std::size_t operator()(const CompositeKey& k) const { return static_cast<uint32_t>(k.GetHashCode()); }
    };
    struct Equal {
        bool operator()(const CompositeKey& a, const CompositeKey& b) const { return a.Equals(b); }
    };

private:
    TKey1 key1_;
    TKey2 key2_;
};

template <typename TKey1, typename TKey2, typename TValue>
class MultiDictionary
    : public Engine::Dictionary<CompositeKey<TKey1, TKey2>, TValue, typename CompositeKey<TKey1, TKey2>::Hash,
                                typename CompositeKey<TKey1, TKey2>::Equal> {
    using Base = Engine::Dictionary<CompositeKey<TKey1, TKey2>, TValue, typename CompositeKey<TKey1, TKey2>::Hash,
                                    typename CompositeKey<TKey1, TKey2>::Equal>;

public:
    using Key = CompositeKey<TKey1, TKey2>;
    using Base::Add;
    using Base::At;
    using Base::ContainsKey;
    using Base::Remove;
    using Base::Set;
    using Base::TryGetValue;

    explicit MultiDictionary(bool checkKeySequence = false) : checkKeySequence_(checkKeySequence) {}

    bool CheckKeySequence() const noexcept { return checkKeySequence_; }

    // The indexer's read: a missing key is a KeyNotFoundException.
    TValue& At(const TKey1& key1, const TKey2& key2) { return Base::At(MakeKey(key1, key2)); }
    // The indexer's write: adds or replaces.
    void Set(const TKey1& key1, const TKey2& key2, TValue value) { Base::Set(MakeKey(key1, key2), std::move(value)); }
    void Add(const TKey1& key1, const TKey2& key2, TValue value) { Base::Add(MakeKey(key1, key2), std::move(value)); }
    void Remove(const TKey1& key1, const TKey2& key2) { Base::Remove(MakeKey(key1, key2)); }
    bool ContainsKey(const TKey1& key1, const TKey2& key2) const { return Base::ContainsKey(MakeKey(key1, key2)); }
    bool TryGetValue(const TKey1& key1, const TKey2& key2, TValue& value) const {
        return Base::TryGetValue(MakeKey(key1, key2), value);
    }

protected:
    void SetCheckKeySequence(bool value) noexcept { checkKeySequence_ = value; }

private:
    Key MakeKey(const TKey1& key1, const TKey2& key2) const { return Key(checkKeySequence_, key1, key2); }

    bool checkKeySequence_;
};

// A window onto part of a shared list; only the list's own bounds are checked.
template <typename T>
struct ListSection {
    int32_t StartIndex = 0;
    int32_t Length = 0;

    ListSection(std::shared_ptr<std::vector<T>> list, int32_t startIndex, int32_t length)
        : StartIndex(startIndex), Length(length), list_(std::move(list)) {}

    const std::shared_ptr<std::vector<T>>& List() const noexcept { return list_; }
    int32_t Count() const noexcept { return Length; }
    // An absent list is a NullReferenceException, an index outside the list an ArgumentOutOfRangeException.
    T& operator[](int32_t index) const {
        if (!list_) throw Engine::NullReferenceException();
        return Engine::ListAt(*list_, StartIndex + index);
    }

    static ListSection GetSection(std::shared_ptr<std::vector<T>> list, int32_t startIndex, int32_t length) {
        return ListSection(std::move(list), startIndex, length);
    }

private:
    std::shared_ptr<std::vector<T>> list_;
};

namespace ListSectionExtension {
template <typename T>
ListSection<T> GetSection(std::shared_ptr<std::vector<T>> list, int32_t startIndex, int32_t length) {
    return ListSection<T>::GetSection(std::move(list), startIndex, length);
}
}  // namespace ListSectionExtension

template <typename T1, typename T2>
class Tuple {
public:
    Tuple(T1 item1, T2 item2) : item1_(std::move(item1)), item2_(std::move(item2)) {}

    const T1& Item1() const noexcept { return item1_; }
    const T2& Item2() const noexcept { return item2_; }

    bool Equals(const Tuple& obj) const {
        return Detail::ItemEquals(item1_, obj.item1_) && Detail::ItemEquals(item2_, obj.item2_);
    }
    bool Equals(const rttr::variant& obj) const {
        if (obj.is_type<Tuple>()) return Equals(obj.get_value<Tuple>());
        if (obj.is_type<std::shared_ptr<Tuple>>()) {
            const auto other = obj.get_value<std::shared_ptr<Tuple>>();
            return other && Equals(*other);
        }
        return false;
    }
    int32_t GetHashCode() const { return Detail::KeyHash(item1_) ^ Detail::KeyHash(item2_); }

    static std::shared_ptr<Tuple> Create(T1 item1, T2 item2) {
        return std::make_shared<Tuple>(std::move(item1), std::move(item2));
    }

private:
    T1 item1_;
    T2 item2_;
};

// The pair's factory with the item types deduced.
template <typename T1, typename T2>
std::shared_ptr<Tuple<T1, T2>> CreateTuple(T1 item1, T2 item2) {
    return Tuple<T1, T2>::Create(std::move(item1), std::move(item2));
}

struct Bool2 {
    bool X = false;
    bool Y = false;
    bool AnyTrue() const noexcept { return X || Y; }
    bool AllTrue() const noexcept { return X && Y; }
    bool AnyFalse() const noexcept { return !X || !Y; }
    bool AllFalse() const noexcept { return !X && !Y; }
};

struct Bool3 {
    bool X = false;
    bool Y = false;
    bool Z = false;
    bool AnyTrue() const noexcept { return X || Y || Z; }
    bool AllTrue() const noexcept { return X && Y && Z; }
    bool AnyFalse() const noexcept { return !X || !Y || !Z; }
    bool AllFalse() const noexcept { return !X && !Y && !Z; }
};

struct Bool4 {
    bool X = false;
    bool Y = false;
    bool Z = false;
    bool W = false;
    bool AnyTrue() const noexcept { return X || Y || Z || W; }
    bool AllTrue() const noexcept { return X && Y && Z && W; }
    bool AnyFalse() const noexcept { return !X || !Y || !Z || !W; }
    bool AllFalse() const noexcept { return !X && !Y && !Z && !W; }
};

}  // namespace Veko::Data
