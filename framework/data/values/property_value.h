#pragma once
// Stat-like values made of a base, a buff and an equip part. Every part write reports the part's
// change and then the whole value's change, re-reading the value after the part's callback.
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/lang/culture_info.h"
#include "platform/lang/delegate.h"
#include "platform/lang/event.h"
#include "platform/lang/number_format.h"
#include "platform/lang/string.h"

namespace Veko::Data {

template <typename T>
class PropertyValue {
public:
    using Callback = Engine::Event<void(T oldValue, T newValue)>;

    Callback OnValueChange;
    Callback OnBaseValueChange;
    Callback OnBuffValueChange;
    Callback OnEquipValueChange;

    PropertyValue() { InitCallbacks(); }
    explicit PropertyValue(T baseValue) {
        InitCallbacks();
        BaseValue(std::move(baseValue));
    }
    virtual ~PropertyValue() = default;
    PropertyValue(const PropertyValue&) = default;
    PropertyValue& operator=(const PropertyValue&) = default;

    // A plain stored value here; the subclasses compose it from the parts.
    virtual T Value() const { return value_; }
    virtual void Value(T value) { value_ = std::move(value); }

    T BaseValue() const { return base_; }
    void BaseValue(T value) { WritePart(base_, std::move(value), OnBaseValueChange); }
    T BuffValue() const { return buff_; }
    void BuffValue(T value) { WritePart(buff_, std::move(value), OnBuffValueChange); }
    T EquipValue() const { return equip_; }
    void EquipValue(T value) { WritePart(equip_, std::move(value), OnEquipValueChange); }

    virtual void Reset(T baseValue = T{}) {
        BaseValue(std::move(baseValue));
        BuffValue(T{});
        EquipValue(T{});
    }

private:
    static void Ignore(T, T) {}

    void InitCallbacks() {
        for (Callback* callback : {&OnValueChange, &OnBaseValueChange, &OnBuffValueChange, &OnEquipValueChange})
            callback->Add(Engine::Delegate<void(T, T)>::FromFunction(&Ignore));
    }

    void WritePart(T& part, T value, const Callback& partChanged) {
        const T oldPart = part;
        const T oldValue = Value();
        part = std::move(value);
        const T newPart = part;
        partChanged.Invoke(oldPart, newPart);
        OnValueChange.Invoke(oldValue, Value());
    }

    T value_{};
    T base_{};
    T buff_{};
    T equip_{};
};

// The sum of the three parts, wrapping in 32 bits. Objects are shared references and may be absent.
class PropertyInt : public PropertyValue<int32_t> {
public:
    PropertyInt() = default;
    explicit PropertyInt(int32_t baseValue) : PropertyValue(baseValue) {}

    using PropertyValue::Value;
    int32_t Value() const override {
        return static_cast<int32_t>(static_cast<uint32_t>(BaseValue()) + static_cast<uint32_t>(BuffValue()) +
                                    static_cast<uint32_t>(EquipValue()));
    }
    void Value(int32_t value) override { BaseValue(value); }

    static std::shared_ptr<PropertyInt> From(int32_t value) { return std::make_shared<PropertyInt>(value); }
    operator int32_t() const { return Value(); }
    // A new object with base Value() +/- 1 and no bonuses or handlers.
    static std::shared_ptr<PropertyInt> Increment(const PropertyInt& operand);
    static std::shared_ptr<PropertyInt> Decrement(const PropertyInt& operand);

    // Both absent are equal, one absent is unequal, else the values decide.
    static bool AreEqual(const PropertyInt* a, const PropertyInt* b);
    static bool AreNotEqual(const PropertyInt* a, const PropertyInt* b) { return !AreEqual(a, b); }

    bool Equals(int32_t obj) const { return Value() == obj; }
    bool Equals(const PropertyInt* obj) const { return obj != nullptr && Value() == obj->Value(); }
    int32_t GetHashCode() const { return Value(); }
    // Decimal text in the current culture.
    Engine::String ToString() const;
    int32_t CompareTo(int32_t other) const { return Value() < other ? -1 : (Value() > other ? 1 : 0); }
};

// (base + buff) + equip in single precision.
class PropertyFloat : public PropertyValue<float> {
public:
    PropertyFloat() = default;
    explicit PropertyFloat(float baseValue) : PropertyValue(baseValue) {}

    using PropertyValue::Value;
    float Value() const override { return (BaseValue() + BuffValue()) + EquipValue(); }
    void Value(float value) override { BaseValue(value); }

    static std::shared_ptr<PropertyFloat> From(float value) { return std::make_shared<PropertyFloat>(value); }
    operator float() const { return Value(); }
    static std::shared_ptr<PropertyFloat> Increment(const PropertyFloat& operand);
    static std::shared_ptr<PropertyFloat> Decrement(const PropertyFloat& operand);

    // Equal within 1e-6; unequal beyond it, a separate test, so NaN is neither.
    static bool AreEqual(const PropertyFloat* a, const PropertyFloat* b);
    static bool AreNotEqual(const PropertyFloat* a, const PropertyFloat* b);

    bool Equals(float obj) const;
    bool Equals(const PropertyFloat* obj) const { return AreEqual(this, obj); }
    // 0 for either zero, else the bit pattern.
    int32_t GetHashCode() const;
    // General format, invariant culture, so the point is always '.'.
    Engine::String ToString() const;
    Engine::String ToString(const Engine::String& format) const;
};

// The buff part when present, else the base part; the equip part never enters the value.
template <typename T>
class PropertyObject : public PropertyValue<std::shared_ptr<T>> {
    using Base = PropertyValue<std::shared_ptr<T>>;

public:
    explicit PropertyObject(std::shared_ptr<T> baseValue) : Base(std::move(baseValue)) {}

    using Base::Value;
    std::shared_ptr<T> Value() const override {
        std::shared_ptr<T> buff = this->BuffValue();
        return buff ? buff : this->BaseValue();
    }
    void Value(std::shared_ptr<T> value) override { this->BaseValue(std::move(value)); }

    static std::shared_ptr<PropertyObject> From(std::shared_ptr<T> value) {
        return std::make_shared<PropertyObject>(std::move(value));
    }
    operator std::shared_ptr<T>() const { return Value(); }
};

}  // namespace Veko::Data
