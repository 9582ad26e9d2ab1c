#pragma once
// Target-less value tweeners (the value is a plain stored field; code gives them values or getters
// and a setter callback), the transform copier, the editor-event tweeners (each write also invokes
// an authored value event) and the member-by-name tweeners over TweenPropertyData.
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "tween/engine/tween_value.h"
#include "tween/engine/value_events.h"
#include "tween/tweeners/value/tween_property_data.h"

namespace Veko::Mirel {

namespace Detail {

// Value reads and writes a stored field. A setter callback from code replaces the write, so the
// stored value then stays as it was.
template <class Base>
class StoredValue : public Base {
public:
    using V = typename Base::ValueType;
    V Value() override { return value_; }
    void Value(V value) override { value_ = std::move(value); }
    RTTR_ENABLE(Base)

private:
    V value_{};
};

// Each write stores the value and then invokes Event. Reset drops only the code listeners, so
// authored ones keep running.
template <class Base, class TEvent>
class EditorEventValue : public Base {
public:
    using V = typename Base::ValueType;
    TEvent Event;

    bool SupportTarget() const override { return false; }
    V Value() override { return value_; }
    void Value(V value) override {
        value_ = value;
        Event.Invoke(std::move(value));
    }
    void Reset() override {
        Base::Reset();
        Event.RemoveAllListeners();
    }
    RTTR_ENABLE(Base)

private:
    V value_{};
};

// Reads and writes the component member named by PropertyData.Property.
template <class Base>
class PropertyValue : public Base {
public:
    using V = typename Base::ValueType;
    // Made with the tweener and never replaced.
    const std::shared_ptr<TweenPropertyData> PropertyData = std::make_shared<TweenPropertyData>();

    V Value() override { return PropertyData->GetValue<V>(this->Target); }
    void Value(V value) override { PropertyData->SetValue<V>(this->Target, value); }
    void Reset() override {
        Base::Reset();
        PropertyData->Reset();
    }
    PropertyValue& SetProperty(Engine::String property) {
        PropertyData->Property = std::move(property);
        return *this;
    }
    // Authored data and clones reach PropertyData through these: the member name is copied into
    // the tweener's own data, which is never replaced (null leaves it as it is).
    std::shared_ptr<TweenPropertyData> GetPropertyData() const { return PropertyData; }
    void LoadPropertyData(std::shared_ptr<TweenPropertyData> data) {
        if (data && data != PropertyData) PropertyData->Property = data->Property;
    }
    RTTR_ENABLE(Base)
};

}  // namespace Detail

#define VEKO_MIREL_CLASS(Name, ...)             \
    class Name : public __VA_ARGS__ {           \
        RTTR_ENABLE(__VA_ARGS__)                \
    };

#define VEKO_MIREL_STORED(Name, Base) VEKO_MIREL_CLASS(Name, Detail::StoredValue<Base<Engine::Object>>)
VEKO_MIREL_STORED(TweenBoolean, TweenValueBoolean)
VEKO_MIREL_STORED(TweenFloat, TweenValueFloat)
VEKO_MIREL_STORED(TweenDouble, TweenValueDouble)
VEKO_MIREL_STORED(TweenInteger, TweenValueInteger)
VEKO_MIREL_STORED(TweenLong, TweenValueLong)
VEKO_MIREL_STORED(TweenVector2, TweenValueVector2)
VEKO_MIREL_STORED(TweenVector3, TweenValueVector3)
VEKO_MIREL_STORED(TweenVector4, TweenValueVector4)
VEKO_MIREL_STORED(TweenColor, TweenValueColor)
VEKO_MIREL_STORED(TweenQuaternion, TweenValueQuaternion)
VEKO_MIREL_STORED(TweenRect, TweenValueRect)
VEKO_MIREL_STORED(TweenRectOffset, TweenValueRectOffset)
VEKO_MIREL_STORED(TweenString, TweenValueString)
#undef VEKO_MIREL_STORED

#define VEKO_MIREL_EDITOR_EVENT(Name, Base, Event) \
    VEKO_MIREL_CLASS(Name, Detail::EditorEventValue<Base<Engine::Object>, Event>)
VEKO_MIREL_EDITOR_EVENT(TweenEditorEventBoolean, TweenValueBoolean, OnValueBooleanEvent)
VEKO_MIREL_EDITOR_EVENT(TweenEditorEventColor, TweenValueColor, OnValueColorEvent)
VEKO_MIREL_EDITOR_EVENT(TweenEditorEventFloat, TweenValueFloat, OnValueFloatEvent)
VEKO_MIREL_EDITOR_EVENT(TweenEditorEventInteger, TweenValueInteger, OnValueIntegerEvent)
VEKO_MIREL_EDITOR_EVENT(TweenEditorEventQuaternion, TweenValueQuaternion, OnValueQuaternionEvent)
VEKO_MIREL_EDITOR_EVENT(TweenEditorEventRect, TweenValueRect, OnValueRectEvent)
VEKO_MIREL_EDITOR_EVENT(TweenEditorEventString, TweenValueString, OnValueStringEvent)
VEKO_MIREL_EDITOR_EVENT(TweenEditorEventVector2, TweenValueVector2, OnValueVector2Event)
VEKO_MIREL_EDITOR_EVENT(TweenEditorEventVector3, TweenValueVector3, OnValueVector3Event)
VEKO_MIREL_EDITOR_EVENT(TweenEditorEventVector4, TweenValueVector4, OnValueVector4Event)
#undef VEKO_MIREL_EDITOR_EVENT

#define VEKO_MIREL_PROPERTY(Name, Base) VEKO_MIREL_CLASS(Name, Detail::PropertyValue<Base<Engine::Component>>)
VEKO_MIREL_PROPERTY(TweenPropertyBoolean, TweenValueBoolean)
VEKO_MIREL_PROPERTY(TweenPropertyColor, TweenValueColor)
VEKO_MIREL_PROPERTY(TweenPropertyFloat, TweenValueFloat)
VEKO_MIREL_PROPERTY(TweenPropertyInteger, TweenValueInteger)
VEKO_MIREL_PROPERTY(TweenPropertyQuaternion, TweenValueQuaternion)
VEKO_MIREL_PROPERTY(TweenPropertyRect, TweenValueRect)
VEKO_MIREL_PROPERTY(TweenPropertyString, TweenValueString)
VEKO_MIREL_PROPERTY(TweenPropertyVector2, TweenValueVector2)
VEKO_MIREL_PROPERTY(TweenPropertyVector3, TweenValueVector3)
VEKO_MIREL_PROPERTY(TweenPropertyVector4, TweenValueVector4)
#undef VEKO_MIREL_PROPERTY

// Moves the transform named by Value (the target) between the transforms From and To.
class TweenTransform : public TweenValueTransform<Engine::Transform> {
public:
    Engine::Ref<Engine::Transform> Value() override { return Target; }
    void Value(Engine::Ref<Engine::Transform> value) override { Target = std::move(value); }
    RTTR_ENABLE(TweenValueTransform<Engine::Transform>)
};

}  // namespace Veko::Mirel
