#pragma once
// A dictionary that stores itself as a JSON object under its key (default module) after every
// change made through its own operations. Enumeration keys are stored by member name, so the
// enumeration must be registered. Saving does not flush the back-end.
#include <utility>

#include "framework/data/persistent/save_data.h"
#include "platform/lang/collections.h"

namespace Veko::Data::Persistent {

template <typename TKey, typename TValue>
class sDictionary : public Engine::Dictionary<TKey, TValue> {
public:
    using Base = Engine::Dictionary<TKey, TValue>;

    // A written entry saves the dictionary; a read of a missing key is KeyNotFoundException.
    class EntryRef {
    public:
        EntryRef& operator=(TValue value) {
            dic_.Base::Set(key_, std::move(value));
            dic_.Save();
            return *this;
        }
        operator const TValue&() const { return dic_.At(key_); }
        const TValue& Get() const { return *this; }

    private:
        friend class sDictionary;
        EntryRef(sDictionary& dic, TKey key) : dic_(dic), key_(std::move(key)) {}
        sDictionary& dic_;
        TKey key_;
    };

    sDictionary() = default;
    explicit sDictionary(Engine::String key) : key_(std::move(key)) {}

    Engine::String Key() const { return key_; }

    const TValue& operator[](const TKey& key) const { return this->At(key); }
    EntryRef operator[](const TKey& key) { return EntryRef(*this, key); }

    void Set(const TKey& key, TValue value) {
        Base::Set(key, std::move(value));
        Save();
    }
    void Add(const TKey& key, TValue value) {
        Base::Add(key, std::move(value));
        Save();
    }
    bool Remove(const TKey& key) {
        const bool removed = Base::Remove(key);
        Save();
        return removed;
    }
    void Clear() {
        Base::Clear();
        Save();
    }

    void Save() const { SaveData::SetObject<Base>(key_, *this); }

    // The stored dictionary, or an empty one, carrying `key` either way.
    static sDictionary Load(const Engine::String& key) {
        sDictionary dic(key);
        static_cast<Base&>(dic) = SaveData::GetObject<Base>(key, Base());
        return dic;
    }

protected:
    void Key(Engine::String key) { key_ = std::move(key); }

private:
    Engine::String key_;
};

}  // namespace Veko::Data::Persistent
