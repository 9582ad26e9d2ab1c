#pragma once
// The typed layers between the tweener root and the value bases.
//
// Tweener<TTarget> adds the animated object. Tweener<TTarget, TValue> adds the start and end
// values, the component mask, four exchangeable accessors through which every sample reads and
// writes (made at Reset, or at PreSample where missing; never per sample), the code listeners of
// each new value and a snapshot of the target's value. The concrete tweener supplies only Value.
// The fluent members return the tweener itself; the free-function setters of TweenerExtension keep
// a facade result's concrete class.
#include <rttr/rttr_enable.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "tween/engine/tween_enums.h"
#include "tween/engine/tweener.h"

namespace Veko::Mirel {

template <class TTarget>
class Tweener<TTarget> : public Tweener<> {
public:
    using TargetType = TTarget;

    // The animated object; null after Reset.
    Engine::Ref<TTarget> Target;

    void SetDirty() override {}
    void Reset() override {
        Tweener<>::Reset();
        Target = nullptr;
    }

    RTTR_ENABLE(Tweener<>)
};

template <class TTarget, class TValue>
class Tweener<TTarget, TValue> : public Tweener<TTarget> {
public:
    using ValueType = TValue;
    using Getter = std::function<TValue()>;
    using Setter = std::function<void(TValue)>;

    TValue From{};
    TValue To{};
    AxisConstraint Axis = AxisConstraint::None;
    bool EnableAxis = false;
    Getter FromGetter;
    Getter ToGetter;
    Getter ValueGetter;
    Setter ValueSetter;
    // Code listeners of each new value, in order of addition.
    std::vector<Setter> OnUpdate;

    // The target's live value.
    virtual TValue Value() = 0;
    virtual void Value(TValue value) = 0;
    virtual TValue RecordValue() { return recordValue_; }
    virtual void RecordValue(TValue value) { recordValue_ = std::move(value); }

    // Reading: true while the mask is off, else the bit. Writing true sets the bit; writing false
    // turns the mask on and clears the bit.
    bool AxisX() const { return AxisOf(AxisConstraint::X); }
    void AxisX(bool value) { SetAxisBit(AxisConstraint::X, value); }
    bool AxisY() const { return AxisOf(AxisConstraint::Y); }
    void AxisY(bool value) { SetAxisBit(AxisConstraint::Y, value); }
    bool AxisZ() const { return AxisOf(AxisConstraint::Z); }
    void AxisZ(bool value) { SetAxisBit(AxisConstraint::Z, value); }
    bool AxisW() const { return AxisOf(AxisConstraint::W); }
    void AxisW(bool value) { SetAxisBit(AxisConstraint::W, value); }

    Tweener& SetFrom(TValue from) {
        From = std::move(from);
        return *this;
    }
    Tweener& SetTo(TValue to) {
        To = std::move(to);
        return *this;
    }
    Tweener& SetFromGetter(Getter fromGetter) {
        FromGetter = std::move(fromGetter);
        return *this;
    }
    Tweener& SetToGetter(Getter toGetter) {
        ToGetter = std::move(toGetter);
        return *this;
    }
    Tweener& SetValueGetter(Getter valueGetter) {
        ValueGetter = std::move(valueGetter);
        return *this;
    }
    Tweener& SetValueSetter(Setter valueSetter) {
        ValueSetter = std::move(valueSetter);
        return *this;
    }
    // These four go through Value itself, not through the accessors.
    Tweener& SetCurrent2From() {
        From = Value();
        return *this;
    }
    Tweener& SetFrom2Current() {
        Value(From);
        return *this;
    }
    Tweener& SetCurrent2To() {
        To = Value();
        return *this;
    }
    Tweener& SetTo2Current() {
        Value(To);
        return *this;
    }
    Tweener& SetAxisX(bool enable) {
        AxisX(enable);
        return *this;
    }
    Tweener& SetAxisY(bool enable) {
        AxisY(enable);
        return *this;
    }
    Tweener& SetAxisZ(bool enable) {
        AxisZ(enable);
        return *this;
    }
    Tweener& SetAxisW(bool enable) {
        AxisW(enable);
        return *this;
    }
    Tweener& SetAxis(bool enable) {
        AxisX(enable);
        AxisY(enable);
        AxisZ(enable);
        AxisW(enable);
        return *this;
    }
    Tweener& SetAxis(AxisConstraint axis) {
        EnableAxis = true;
        Axis = axis;
        return *this;
    }
    Tweener& SetOnUpdate(Setter onUpdate) {
        OnUpdate.push_back(std::move(onUpdate));
        return *this;
    }

    void PreSample() override {
        Tweener<>::PreSample();
        RefreshGetterSetter();
    }
    void RecordObject() override { RecordValue(Value()); }
    void RestoreObject() override { Value(RecordValue()); }
    void Reset() override {
        Tweener<TTarget>::Reset();
        From = TValue{};
        To = TValue{};
        ResetGetterSetter();
        DisableIndependentAxis();
    }
    void ResetCallback() override { OnUpdate.clear(); }
    void ReverseFromTo() override { std::swap(From, To); }

    virtual void DisableIndependentAxis() {
        EnableAxis = false;
        Axis = AxisConstraint::All;
    }
    // Installs each default accessor that is missing; keeps the ones already set.
    virtual void RefreshGetterSetter() {
        if (!FromGetter) FromGetter = DefaultFromGetter();
        if (!ToGetter) ToGetter = DefaultToGetter();
        if (!ValueGetter) ValueGetter = DefaultValueGetter();
        if (!ValueSetter) ValueSetter = DefaultValueSetter();
    }
    virtual void ResetGetterSetter() {
        FromGetter = DefaultFromGetter();
        ToGetter = DefaultToGetter();
        ValueGetter = DefaultValueGetter();
        ValueSetter = DefaultValueSetter();
    }

    RTTR_ENABLE(Tweener<TTarget>)

protected:
    // Calls the code listeners with a new value.
    void NotifyUpdate(const TValue& value) {
        // By index over copies: a listener may add listeners (and so move the list).
        for (std::size_t i = 0; i < OnUpdate.size(); ++i) {
            const Setter listener = OnUpdate[i];
            if (listener) listener(value);
        }
    }

private:
    // The tweener is never copied or moved, so accessors bound to it stay valid.
    Getter DefaultFromGetter() {
        return [this] { return From; };
    }
    Getter DefaultToGetter() {
        return [this] { return To; };
    }
    Getter DefaultValueGetter() {
        return [this] { return Value(); };
    }
    Setter DefaultValueSetter() {
        return [this](TValue value) { Value(std::move(value)); };
    }
    bool AxisOf(AxisConstraint bit) const { return !EnableAxis || HasAxis(Axis, bit); }
    void SetAxisBit(AxisConstraint bit, bool value) {
        if (value) {
            Axis = Axis | bit;
        } else {
            EnableAxis = true;
            Axis = Axis & ~bit;
        }
    }

    TValue recordValue_{};
};

}  // namespace Veko::Mirel
