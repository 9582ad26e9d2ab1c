#pragma once
// Values saved under a key in the default module: a read fetches from SaveData once and caches,
// an assignment writes through at once (no flush), marks the cache stale and fires the change
// callback shared by every value object of the same key and element type.
#include <functional>

#include "framework/data/persistent/save_data.h"
#include "platform/lang/collections.h"
#include "platform/lang/string.h"

namespace Veko::Data::Persistent {

class SaveValue {
public:
    explicit SaveValue(Engine::String key) : Key(std::move(key)) {}
    virtual ~SaveValue() = default;
    Engine::String Key;
};

template <typename T>
class SaveValueT : public SaveValue {
public:
    using Callback = std::function<void(const T&)>;

    // Registry of value objects by key; a newer object of a key replaces the older one. An object
    // leaves it when destroyed, so the registry never points at a dead object.
    static Engine::Dictionary<Engine::String, SaveValueT*>& ParamDic() {
        static Engine::Dictionary<Engine::String, SaveValueT*> dic;
        return dic;
    }

    ~SaveValueT() override {
        if (auto* found = ParamDic().Find(Key); found && *found == this) ParamDic().Remove(Key);
    }
    SaveValueT(const SaveValueT&) = delete;
    SaveValueT& operator=(const SaveValueT&) = delete;

    T Value() const {
        if (needUpdateValue_) {
            currentValue_ = SaveData::GetValue<T>(SaveModule(), Key, defaultValue_);
            needUpdateValue_ = false;
        }
        return currentValue_;
    }
    void Value(const T& value) {
        SaveData::SetValue<T>(SaveModule(), Key, value);
        needUpdateValue_ = true;
        const Callback callback = GetCallback(Key);  // a copy: the handler may replace it
        callback(value);
    }

    Callback OnChangeValue() const { return GetCallback(Key); }
    void OnChangeValue(Callback callback) {
        (void)GetCallback(Key);
        OnChangeValueDic()[Key] = callback ? std::move(callback) : Callback([](const T&) {});
    }
    // Adds a handler after the key's present ones (read, combine, write).
    void AddOnChangeValue(Callback handler) {
        Callback before = GetCallback(Key);
        OnChangeValue([before, handler](const T& v) {
            before(v);
            handler(v);
        });
    }
    static Callback GetCallback(const Engine::String& key) {
        auto& dic = OnChangeValueDic();
        if (const Callback* found = dic.Find(key)) return *found;
        Callback empty = [](const T&) {};
        dic.Add(key, empty);
        return empty;
    }

protected:
    SaveValueT(Engine::String key, T defaultValue) : SaveValue(std::move(key)), defaultValue_(std::move(defaultValue)) {
        ParamDic()[Key] = this;
        (void)GetCallback(Key);
    }
    static Engine::String SaveModule() { return SaveData::DefaultModuleName(); }
    static Engine::Dictionary<Engine::String, Callback>& OnChangeValueDic() {
        static Engine::Dictionary<Engine::String, Callback> dic;
        return dic;
    }

private:
    const T defaultValue_;
    mutable T currentValue_{};
    mutable bool needUpdateValue_ = true;
};

}  // namespace Veko::Data::Persistent
