#pragma once
// Binders: values wrapped by key in a named context, pushed from sources to destinations.
//
// DataBinder<> is the base of every binder, DataBinder<T> adds the typed value with change
// detection, DataBinder<TTarget, TData> the wrapped object. Binders live in shared_ptrs: the
// context lists and the updater's sets hold them. Main thread only.
#include <rttr/rttr_enable.h>
#include <rttr/type.h>
#include <rttr/variant.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/lang/boxed.h"
#include "platform/lang/exceptions.h"
#include "platform/lang/string.h"
#include "uisupport/binding/bind_target.h"
#include "uisupport/binding/binding_values.h"

namespace Veko::DataBinding {

enum class DataDirection : int32_t { Source = 0, Target = 1, Both = 2 };
enum class UpdateType : int32_t { None = -1, Frame = 0, LateFrame = 1, PhysicsStep = 2 };

class DataContext;

template <typename... Ts>
class DataBinder;

using DataBinderPtr = std::shared_ptr<DataBinder<>>;
using BinderList = std::vector<DataBinderPtr>;

namespace Detail {
// A binder whose target is gone, met during a walk: the updater unbinds it at its next merge.
void QueueStale(const DataBinderPtr& binder);
// Logs a failed write into one destination and lets the walk go on.
void LogWriteFailure(const DataBinder<>& binder, const std::exception& error);
}  // namespace Detail

// The base of every binder.
template <>
class DataBinder<> : public std::enable_shared_from_this<DataBinder<>> {
    RTTR_ENABLE()
public:
    virtual ~DataBinder() = default;

    Engine::String Context = Engine::String("Default");
    Engine::String Key;
    DataDirection Direction = DataDirection::Target;
    DataBinding::UpdateType UpdateType = DataBinding::UpdateType::Frame;
    // The context the binder is registered in, or null. Contexts live for the whole run.
    DataBinding::DataContext* DataContext = nullptr;

    bool IsSource() const noexcept { return Direction == DataDirection::Source || Direction == DataDirection::Both; }
    bool IsDestination() const noexcept {
        return Direction == DataDirection::Target || Direction == DataDirection::Both;
    }

    virtual rttr::type DataType() const;
    virtual void DataType(const rttr::type& type) { dataType_ = type; }
    // The binder's own class (its most-derived registered class; RTTR_ENABLE gives it).
    virtual rttr::type BinderType() const;
    virtual void BinderType(const rttr::type& type) { binderType_ = type; }
    // The binder's value boxed (what the runtime reached through the "Value" descriptor).
    virtual rttr::variant BoxedValue() = 0;
    virtual void BoxedValue(const rttr::variant& value) = 0;
    // True for binders that the updater polls; event-driven ones are told by their widget.
    virtual bool NeedUpdate() const { return false; }
    virtual void UpdateSource() {}
    virtual void UpdateTarget() {}
    virtual void AddListener() {}
    virtual void Bind();
    virtual void RemoveListener() {}
    virtual void UnBind();
    virtual void Broadcast() = 0;
    virtual void SetDataInternal(const rttr::variant& data);
    virtual rttr::variant GetDataInternal(const rttr::type& convertType);
    // False once the wrapped object is gone (or was never set): the binder then counts as absent.
    virtual bool IsAlive() const { return true; }

    DataBinderPtr Self() { return shared_from_this(); }

protected:
    DataBinder() = default;

private:
    std::optional<rttr::type> dataType_;
    mutable std::optional<rttr::type> binderType_;
};

// The context registry: one context per name, created on first request and never removed.
class DataContext {
public:
    static inline const Engine::String Default = Engine::String("Default");

    static std::unordered_map<Engine::String, std::unique_ptr<DataContext>>& ContextDic();

    Engine::String Key;
    // Key -> binders in registration order. Node-based maps: a list stays where it is while new
    // keys are added during a broadcast.
    std::unordered_map<Engine::String, BinderList> DestinationDic;
    std::unordered_map<Engine::String, BinderList> SourceDic;

    static DataContext& GetContext(const Engine::String& key);
    // The list for the data key, created empty when missing. ArgumentNullException for null.
    BinderList& GetDestinations(const Engine::String& key);
    BinderList& GetSources(const Engine::String& key);

    static void Bind(DataBinder<>& binder);
    static void UnBind(DataBinder<>& binder);
    static void BindDestination(DataContext& context, DataBinder<>& binder);
    static void BindSource(DataContext& context, DataBinder<>& binder);
    static void UnBindDestination(DataContext& context, DataBinder<>& binder);
    static void UnBindSource(DataContext& context, DataBinder<>& binder);

    // The key's current value: the first source binder of exactly T answers with its value, else
    // the first source converts its own; T's zero value when the key has no live source.
    template <typename T>
    T GetData(const Engine::String& key);
    template <typename T>
    static T GetData(const Engine::String& contextKey, const Engine::String& key) {
        return GetContext(contextKey).GetData<T>(key);
    }

    // Tests only: drops every context, unregistering its binders.
    static void ResetForTests();
};

template <typename T>
class DataBinder<T> : public DataBinder<> {
    RTTR_ENABLE(DataBinder<>)
public:
    // The value last broadcast and its hash code.
    T PreviousData{};
    int32_t PreviousDataHashCode = 0;
    // Called after every broadcast that UpdateSource makes; may be replaced or cleared.
    std::function<void(const T&)> OnValueChanged = [](const T&) {};

    rttr::type DataType() const override {
        static const rttr::type type = rttr::type::get<T>();
        return type;
    }
    using DataBinder<>::DataType;

    virtual T Value() = 0;
    virtual void Value(T value) = 0;

    rttr::variant BoxedValue() override { return ToBoxed(Value()); }
    void BoxedValue(const rttr::variant& value) override { Value(FromBoxed<T>(value)); }

    // What event-driven binders subscribe to their widget's value-changed event.
    virtual void OnValueChangedCallback(T data) {
        (void)data;
        UpdateSource();
    }
    virtual bool CheckHashCodeEquals(int32_t a, int32_t b) { return a == b; }
    virtual bool CheckEquals(const T& a, const T& b) { return ValueEquals(a, b); }

    void UpdateSource() override {
        if (!IsSource()) return;
        if (!IsAlive()) {
            Detail::QueueStale(Self());
            return;
        }
        T v = Value();
        bool unchanged;
        if (!IsNullValue(v) && !IsNullValue(PreviousData)) {
            // Equal hash codes are confirmed, so a colliding change is still shown.
            unchanged = CheckHashCodeEquals(Engine::Boxed::HashCode(v), PreviousDataHashCode) && CheckEquals(v, PreviousData);
        } else {
            unchanged = CheckEquals(v, PreviousData);
        }
        if (unchanged) return;
        Broadcast();
        if (OnValueChanged) OnValueChanged(v);
    }

    void UpdateTarget() override {
        if (!IsDestination() || !IsAlive()) return;
        Value(DataContext::GetData<T>(Context, Key));
    }

    void Broadcast() override {
        if (!IsSource() || DataContext == nullptr) return;
        BinderList& destinations = DataContext->GetDestinations(Key);
        T v = Value();
        PreviousData = v;
        PreviousDataHashCode = Engine::Boxed::HashCode(v);
        const rttr::variant boxed = ToBoxed(v);
        for (std::size_t i = 0; i < destinations.size(); ++i) {
            DataBinderPtr destination = destinations[i];
            if (!destination->IsAlive()) {
                Detail::QueueStale(destination);
                continue;
            }
            try {
                destination->SetDataInternal(boxed);
            } catch (const std::exception& e) {
                Detail::LogWriteFailure(*destination, e);
            }
        }
    }

protected:
    DataBinder() = default;
};

template <typename T>
T DataContext::GetData(const Engine::String& key) {
    BinderList& sources = GetSources(key);
    DataBinderPtr first;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        DataBinderPtr source = sources[i];
        if (!source->IsAlive()) {
            Detail::QueueStale(source);
            continue;
        }
        if (!first) first = source;
        if (auto* typed = dynamic_cast<DataBinder<T>*>(source.get())) return typed->Value();
    }
    if (!first) return T{};
    const rttr::variant result = first->GetDataInternal(rttr::type::get<T>());
    return FromBoxed<T>(result);
}

namespace Detail {
template <typename T>
struct TargetTypeOf {
    static rttr::type Get() { return rttr::type::get<T>(); }
};
template <typename U>
struct TargetTypeOf<Engine::Ref<U>> {
    static rttr::type Get() { return rttr::type::get<U>(); }
};
template <typename U>
struct TargetTypeOf<std::shared_ptr<U>> {
    static rttr::type Get() { return rttr::type::get<U>(); }
};
template <>
struct TargetTypeOf<BindTarget> {
    static rttr::type Get() { return rttr::type::get<rttr::variant>(); }
};

template <typename T>
bool TargetAlive(const T& target) {
    if constexpr (IsRefHandle<T>::value) return target.Alive();
    else if constexpr (Engine::Boxed::detail::IsSharedPtr<T>::value) return target != nullptr;
    else if constexpr (std::is_same_v<T, BindTarget>) return target.Alive();
    else return true;
}
}  // namespace Detail

// A binder over one object (a widget, a plain object); absent once the object is gone.
template <typename TTarget, typename TData>
class DataBinder<TTarget, TData> : public DataBinder<TData> {
    using Base = DataBinder<TData>;
    RTTR_ENABLE(Base)
public:
    TTarget Target{};

    virtual rttr::type TargetType() const { return targetType_; }
    virtual void TargetType(const rttr::type& type) { targetType_ = type; }

    bool IsAlive() const override { return Detail::TargetAlive(Target); }

protected:
    DataBinder() = default;

private:
    rttr::type targetType_ = Detail::TargetTypeOf<TTarget>::Get();
};

// Collections travel as shared_ptrs: the same object is the same collection.
template <typename TTarget, typename TData>
class DataBinderArray : public DataBinder<TTarget, std::shared_ptr<std::vector<TData>>> {
    using Base = DataBinder<TTarget, std::shared_ptr<std::vector<TData>>>;
    RTTR_ENABLE(Base)
public:
    using ArrayPtr = std::shared_ptr<std::vector<TData>>;

    virtual bool ContainsInArray(const ArrayPtr& array, const TData& data) {
        if (!array) return false;
        for (const TData& element : *array)
            if (ValueEquals(element, data)) return true;
        return false;
    }
    // Same elements in any order and with any repetitions.
    bool CheckEquals(const ArrayPtr& a, const ArrayPtr& b) override {
        if (!a || !b) return false;
        if (a == b) return true;
        if (a->size() != b->size()) return false;
        for (const TData& element : *a)
            if (!ContainsInArray(b, element)) return false;
        return true;
    }
};

// TList is a shared_ptr to a list (std::vector or anything with begin/end and size).
template <typename TTarget, typename TList>
class DataBinderList : public DataBinder<TTarget, TList> {
    using Base = DataBinder<TTarget, TList>;
    RTTR_ENABLE(Base)
public:
    bool CheckEquals(const TList& a, const TList& b) override {
        if (!a || !b) return false;
        if (a == b) return true;
        if (a->size() != b->size()) return false;
        for (const auto& item : *a) {
            bool found = false;
            for (const auto& other : *b)
                if (ValueEquals(item, other)) {
                    found = true;
                    break;
                }
            if (!found) return false;
        }
        return true;
    }
};

// TDictionary is a shared_ptr to a map (std::map, std::unordered_map or Engine::Dictionary).
template <typename TTarget, typename TDictionary>
class DataBinderDictionary : public DataBinder<TTarget, TDictionary> {
    using Base = DataBinder<TTarget, TDictionary>;
    RTTR_ENABLE(Base)
public:
    bool CheckEquals(const TDictionary& a, const TDictionary& b) override {
        if (!a || !b) return false;
        if (a == b) return true;
        if (Count(*a) != Count(*b)) return false;
        for (const auto& [key, value] : *a) {
            const auto* other = Find(*b, key);
            if (other == nullptr || !ValueEquals(value, *other)) return false;
        }
        return true;
    }

private:
    template <typename M, typename K>
    static const typename M::mapped_type* Find(const M& map, const K& key) {
        if constexpr (requires { map.find(key); }) {
            auto it = map.find(key);
            return it == map.end() ? nullptr : &it->second;
        } else {
            return map.ContainsKey(key) ? &map[key] : nullptr;
        }
    }

    template <typename M>
    static std::size_t Count(const M& map) {
        if constexpr (requires { map.Count(); }) return static_cast<std::size_t>(map.Count());
        else return map.size();
    }
};

}  // namespace Veko::DataBinding
