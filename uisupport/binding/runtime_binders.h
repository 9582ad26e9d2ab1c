#pragma once
// Binders made by code at run time: over a getter/setter pair, over one member of an object,
// and over every member of an object.
#include <functional>
#include <optional>
#include <utility>

#include "uisupport/binding/data_binder.h"
#include "uisupport/binding/type_caches.h"

namespace Veko::DataBinding {

// A polled binder over a getter and a setter; either may be absent (no getter reads T's zero
// value, no setter drops what arrives).
template <typename T>
class RuntimeValueBinder : public DataBinder<T> {
    RTTR_ENABLE(DataBinder<T>)
public:
    std::function<T()> Getter;
    std::function<void(T)> Setter;

    RuntimeValueBinder() = default;
    RuntimeValueBinder(Engine::String context, Engine::String key, std::function<T()> getter)
        : RuntimeValueBinder(std::move(context), std::move(key), DataDirection::Source, std::move(getter), nullptr) {}
    RuntimeValueBinder(Engine::String context, Engine::String key, std::function<void(T)> setter)
        : RuntimeValueBinder(std::move(context), std::move(key), DataDirection::Target, nullptr, std::move(setter)) {}
    RuntimeValueBinder(Engine::String context, Engine::String key, DataDirection direction, std::function<T()> getter,
                       std::function<void(T)> setter)
        : Getter(std::move(getter)), Setter(std::move(setter)) {
        this->Context = std::move(context);
        this->Key = std::move(key);
        this->Direction = direction;
    }

    bool NeedUpdate() const override { return true; }
    T Value() override { return Getter ? Getter() : T{}; }
    void Value(T value) override {
        if (Setter) Setter(std::move(value));
    }
};

namespace Detail {
// Reads and writes a member on a target; conversion and null as the property binder writes them.
rttr::variant ReadMember(const BindTarget& target, const Engine::Reflection::Member& member);
void WriteMember(const BindTarget& target, const Engine::Reflection::Member& member, const rttr::variant& value);
inline const BindTarget& HandleOf(const BindTarget& target) { return target; }
// "<Type short name>.<member>.<key>": the key under which a member of a bound type is published.
Engine::String MemberKey(const rttr::type& type, const Engine::String& member, const Engine::String& key);
// Binds each binder, then pulls its current value; and the mirror.
void BindAndPull(const std::vector<DataBinderPtr>& binders);
void UnBindAll(const std::vector<DataBinderPtr>& binders);
template <typename T>
BindTarget HandleOf(const T& target) {
    return BindTarget(target);
}
}  // namespace Detail

template <typename... TTarget>
class RuntimePropertyBinder;

// A polled binder over the property or field named `Property` of its target; the value is boxed.
template <typename TTarget>
class RuntimePropertyBinder<TTarget> : public DataBinder<TTarget, rttr::variant> {
    using Base = DataBinder<TTarget, rttr::variant>;
    RTTR_ENABLE(Base)
public:
    Engine::String Property;

    bool NeedUpdate() const override { return true; }

    // Resolved by name on use: kept while its name is `Property`, else looked up again (a miss too).
    const std::optional<FieldInfo>& FiledInfo() {
        if (!(_filedInfo && _filedInfo->Name() == Property))
            _filedInfo = TypeCaches::GetTypeFieldByName(this->TargetType(), Property);
        return _filedInfo;
    }
    const std::optional<DataBinding::PropertyInfo>& PropertyInfo() {
        if (!(_propertyInfo && _propertyInfo->Name() == Property))
            _propertyInfo = TypeCaches::GetTypePropertyByName(this->TargetType(), Property);
        return _propertyInfo;
    }

    rttr::variant Value() override {
        if (const auto& field = FiledInfo()) return Detail::ReadMember(Detail::HandleOf(this->Target), field->Member());
        if (const auto& property = PropertyInfo())
            return Detail::ReadMember(Detail::HandleOf(this->Target), property->Member());
        return rttr::variant();
    }
    void Value(rttr::variant value) override {
        if (const auto& field = FiledInfo()) Detail::WriteMember(Detail::HandleOf(this->Target), field->Member(), value);
        if (const auto& property = PropertyInfo())
            Detail::WriteMember(Detail::HandleOf(this->Target), property->Member(), value);
    }

protected:
    std::optional<FieldInfo> _filedInfo;
    std::optional<DataBinding::PropertyInfo> _propertyInfo;
};

// The property binder over any object; its target type is the object's run-time type.
template <>
class RuntimePropertyBinder<> : public RuntimePropertyBinder<BindTarget> {
    RTTR_ENABLE(RuntimePropertyBinder<BindTarget>)
public:
    RuntimePropertyBinder() = default;
    RuntimePropertyBinder(Engine::String context, Engine::String key, DataDirection direction, BindTarget target,
                          std::optional<DataBinding::PropertyInfo> propertyInfo, std::optional<FieldInfo> fieldInfo);

    rttr::type TargetType() const override;
    using RuntimePropertyBinder<BindTarget>::TargetType;

private:
    mutable std::optional<rttr::type> targetType_;
};

// Binds every property and field of its target under "<Type>.<Member>.<Key>"; never registered
// itself, and its member binders are made once, on the first Bind.
class RuntimeTypeBinder : public DataBinder<BindTarget, rttr::variant> {
    using Base = DataBinder<BindTarget, rttr::variant>;
    RTTR_ENABLE(Base)
public:
    RuntimeTypeBinder() = default;
    RuntimeTypeBinder(Engine::String context, Engine::String key, DataDirection direction, BindTarget target);

    rttr::type TargetType() const override;
    using DataBinder<BindTarget, rttr::variant>::TargetType;

    rttr::variant Value() override { return value_; }
    void Value(rttr::variant value) override { value_ = std::move(value); }
    void Bind() override;
    void UnBind() override;

    const std::optional<std::vector<DataBinderPtr>>& BinderCaches() const noexcept { return _binderCaches; }

private:
    rttr::variant value_;
    std::optional<std::vector<DataBinderPtr>> _binderCaches;
};

}  // namespace Veko::DataBinding
