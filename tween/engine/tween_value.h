/*
 * Converts a tween's progress factor into a typed value and delivers it to the tweener's target
 * and listeners. The getters, the setter, the axis flags and the listener list come from Tweener;
 * the classes here override Sample and Reset on top of them. Data runs one way through a sample:
 * ends in, interpolation, optional mask, target, then listeners. Bases with an editor event share
 * the last steps through TweenValueWithEvent::Hand, and the others spell them out. Each Reset
 * calls its parent first and then writes its own defaults, so those defaults are what remains.
 */
#pragma once
// The fourteen typed value bases: each supplies Sample (the interpolation, the component mask,
// the hand-over to ValueSetter, OnUpdate and its editor event), the kind's capabilities and its
// Reset defaults. Concrete tweeners derive from one and add only Value.
//
// Common frame of Sample (all but the transform copier): from = FromGetter(), to = ToGetter()
// (both asked on every sample, in this order); v = the interpolation; with the mask on, each
// component whose axis is off takes the live value (ValueGetter()); then ValueSetter(v), the
// OnUpdate listeners, and the editor event where the base has one.
// Instantiated in tween_value.cpp for target-less tweeners (Engine::Object targets).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/lang/math.h"
#include "platform/lang/string.h"
#include "platform/math/color.h"
#include "platform/math/gradient.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/rect_offset.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "tween/engine/tweener_typed.h"
#include "tween/engine/value_events.h"
#include "tween/tweeners/value/string_lerp_util.h"

namespace Veko::Mirel {

namespace Detail {

// Unclamped on purpose of overshoot: from 0 to 10, a factor of 1.2 gives 12 and -0.1 gives -1.
// Since b is reached as a + (b - a), ends of very different size may round: from 1e8 to 1, factor
// 1 gives 0 in single precision.
inline float LerpF(float a, float b, float t) { return a + (b - a) * t; }
// Used where a factor outside 0..1 has no meaning, as for shares of a text; most bases pass the
// factor on unclamped.
inline float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
// Rounds half to even and saturates, so a NaN or huge value reaches no raw cast.
inline int32_t RoundToInt32(float v) { return Engine::Math::SaturatingToInt32(Engine::Math::Round(static_cast<double>(v))); }
// Every colour and alpha key moves from t to 1 - t, in reverse order.
void ReverseGradient(Engine::Gradient& gradient);
// The default black-to-white gradient, opaque at both ends.
std::shared_ptr<Engine::Gradient> DefaultGradient();

// With the mask on, each component whose axis is off takes the live value's (X, Y, Z, W in order).
template <class Self, class V, std::size_t N>
void KeepUnmasked(const Self& self, V& v, float V::* const (&components)[N]) {
    // Leaves before ValueGetter() is called, so a tweener without a mask never reads its target
    // here.
    if (!self.EnableAxis) return;
    // One read serves all components, so the kept ones come from the same moment. With v (5, 6,
    // 7), live (1, 2, 3) and only X and Z on, the result is (5, 2, 7).
    const V live = self.ValueGetter();
    // Four flags are gathered whatever the type, but the loop reads only the first N. N must
    // therefore not exceed 4.
    const bool on[4] = {self.AxisX(), self.AxisY(), self.AxisZ(), self.AxisW()};
    for (std::size_t i = 0; i < N; ++i)
        if (!on[i]) v.*components[i] = live.*components[i];
}
// These tables tie a component to its axis flag by position: entry 0 answers to AxisX, entry 1 to
// AxisY, and so on. Reordering one changes which flag guards which component.
inline constexpr float Engine::Vector2::* Vector2Parts[] = {&Engine::Vector2::X, &Engine::Vector2::Y};
inline constexpr float Engine::Vector3::* Vector3Parts[] = {&Engine::Vector3::X, &Engine::Vector3::Y, &Engine::Vector3::Z};
inline constexpr float Engine::Vector4::* Vector4Parts[] = {&Engine::Vector4::X, &Engine::Vector4::Y, &Engine::Vector4::Z,
                                                            &Engine::Vector4::W};
inline constexpr float Engine::Quaternion::* QuaternionParts[] = {&Engine::Quaternion::X, &Engine::Quaternion::Y,
                                                                  &Engine::Quaternion::Z, &Engine::Quaternion::W};
// For colours the X, Y and Z flags guard red, green and blue, and W guards alpha; with only W on,
// a fade leaves the live tint alone.
inline constexpr float Engine::Color::* ColorParts[] = {&Engine::Color::R, &Engine::Color::G, &Engine::Color::B,
                                                        &Engine::Color::A};

}  // namespace Detail

// The part shared by the bases with a value event: ResetCallback also drops the event.
template <class TTarget, class TValue, class TEvent>
class TweenValueWithEvent : public Tweener<TTarget, TValue> {
public:
    // May be null, in which case Hand skips it. The type is shared, so another holder of the same
    // event sees the listeners added through this one.
    std::shared_ptr<TEvent> OnUpdateEvent;

    void ResetCallback() override {
        Tweener<TTarget, TValue>::ResetCallback();
        OnUpdateEvent = nullptr;
    }

    RTTR_ENABLE(Tweener<TTarget, TValue>)

protected:
    // The target is written before anyone is told, so a listener that reads the target back finds
    // the new value. If the setter or a listener throws, the later steps are skipped.
    void Hand(const TValue& value) {
        this->ValueSetter(value);
        this->NotifyUpdate(value);
        // The local copy keeps the event alive while it runs, since a listener may call
        // ResetCallback and clear the member.
        if (const auto event = OnUpdateEvent) event->Invoke(value);
    }
};

template <class TTarget>
class TweenValueBoolean : public Tweener<TTarget, bool> {
public:
    // Treats false as 0 and true as 1 and cuts at one half. From false to true the value flips
    // just after factor 0.5; from true to false it has already flipped at 0.5. Equal ends give a
    // constant value for any finite factor.
    void Sample(float factor) override {
        const bool from = this->FromGetter();
        const bool to = this->ToGetter();
        // Exactly 0.5 is false.
        const bool value = Detail::LerpF(from ? 1.0f : 0.0f, to ? 1.0f : 0.0f, factor) > 0.5f;
        this->ValueSetter(value);
        this->NotifyUpdate(value);
    }
    void Reset() override {
        Tweener<TTarget, bool>::Reset();
        this->From = false;
        this->To = true;
    }
    RTTR_ENABLE(Tweener<TTarget, bool>)
};

template <class TTarget>
class TweenValueFloat : public TweenValueWithEvent<TTarget, float, OnValueFloatEvent> {
public:
    void Sample(float factor) override {
        const float from = this->FromGetter();
        const float to = this->ToGetter();
        // No clamp: a factor beyond 1 carries the value past To.
        this->Hand(Detail::LerpF(from, to, factor));
    }
    void Reset() override {
        TweenValueWithEvent<TTarget, float, OnValueFloatEvent>::Reset();
        this->From = 0.0f;
        this->To = 1.0f;
    }
    RTTR_ENABLE(TweenValueWithEvent<TTarget, float, OnValueFloatEvent>)
};

template <class TTarget>
class TweenValueDouble : public TweenValueWithEvent<TTarget, double, OnValueDoubleEvent> {
public:
    void Sample(float factor) override {
        const double from = this->FromGetter();
        const double to = this->ToGetter();
        // Written out instead of using LerpF, which would narrow both ends to float. Only the
        // factor has single precision: from 0 to 10 at 0.25 gives 2.5.
        this->Hand(from + (to - from) * static_cast<double>(factor));
    }
    void Reset() override {
        TweenValueWithEvent<TTarget, double, OnValueDoubleEvent>::Reset();
        this->From = 0.0;
        this->To = 1.0;
    }
    RTTR_ENABLE(TweenValueWithEvent<TTarget, double, OnValueDoubleEvent>)
};

template <class TTarget>
class TweenValueInteger : public TweenValueWithEvent<TTarget, int32_t, OnValueIntegerEvent> {
public:
    void Sample(float factor) override {
        const int32_t from = this->FromGetter();
        const int32_t to = this->ToGetter();
        // Halves go to the even neighbour: from 0 to 5 at 0.5 is 2.5 and gives 2, while from 0 to
        // 3 at 0.5 is 1.5 and also gives 2. The ends pass through float, which holds every integer
        // exactly only up to 2^24 (16777216) in magnitude.
        this->Hand(Detail::RoundToInt32(Detail::LerpF(static_cast<float>(from), static_cast<float>(to), factor)));
    }
    void Reset() override {
        TweenValueWithEvent<TTarget, int32_t, OnValueIntegerEvent>::Reset();
        this->From = 0;
        this->To = 1;
    }
    RTTR_ENABLE(TweenValueWithEvent<TTarget, int32_t, OnValueIntegerEvent>)
};

// Works in single precision: to - from wraps around, then (float)from + (float)(to - from) x factor.
template <class TTarget>
class TweenValueLong : public TweenValueWithEvent<TTarget, int64_t, OnValueLongEvent> {
public:
    void Sample(float factor) override {
        const int64_t from = this->FromGetter();
        const int64_t to = this->ToGetter();
        // The subtraction is done unsigned because signed overflow is undefined in C++. Ordinary
        // descending ranges still work: from 10 to 4 the cast back yields -6, and factor 0.5 gives
        // 10 - 3 = 7.
        const auto span = static_cast<int64_t>(static_cast<uint64_t>(to) - static_cast<uint64_t>(from));
        const float v = static_cast<float>(from) + static_cast<float>(span) * factor;
        // The saturating conversion matters at the top of the range: the largest int64_t becomes
        // 2^63 as a float, one more than the type can hold.
        this->Hand(Engine::Math::SaturatingToInt64(Engine::Math::Round(static_cast<double>(v))));
    }
    void Reset() override {
        TweenValueWithEvent<TTarget, int64_t, OnValueLongEvent>::Reset();
        this->From = 0;
        this->To = 1;
    }
    RTTR_ENABLE(TweenValueWithEvent<TTarget, int64_t, OnValueLongEvent>)
};

template <class TTarget>
class TweenValueVector2 : public Tweener<TTarget, Engine::Vector2> {
public:
    bool SupportIndependentAxis() const override { return true; }
    // Matches the two entries of Vector2Parts, so the Z and W flags have no effect on this kind.
    int32_t AxisCount() const override { return 2; }
    void Sample(float factor) override {
        const Engine::Vector2 from = this->FromGetter();
        const Engine::Vector2 to = this->ToGetter();
        Engine::Vector2 v = Engine::Vector2::LerpUnclamped(from, to, factor);
        // Runs after the interpolation and before the setter, so the target and the listeners get
        // the same masked value. From (0, 0) to (10, 20) at 0.5 with only X on and a live value of
        // (3, 4), both receive (5, 4).
        Detail::KeepUnmasked(*this, v, Detail::Vector2Parts);
        this->ValueSetter(v);
        this->NotifyUpdate(v);
    }
    void Reset() override {
        Tweener<TTarget, Engine::Vector2>::Reset();
        this->From = Engine::Vector2(0.0f, 0.0f);
        this->To = Engine::Vector2(1.0f, 1.0f);
    }
    RTTR_ENABLE(Tweener<TTarget, Engine::Vector2>)
};

template <class TTarget>
class TweenValueVector3 : public Tweener<TTarget, Engine::Vector3> {
public:
    bool SupportIndependentAxis() const override { return true; }
    int32_t AxisCount() const override { return 3; }
    void Sample(float factor) override {
        const Engine::Vector3 from = this->FromGetter();
        const Engine::Vector3 to = this->ToGetter();
        // Unclamped like the scalar bases: from (0, 0, 0) to (1, 1, 1) at 1.5 every component
        // becomes 1.5.
        Engine::Vector3 v = Engine::Vector3::LerpUnclamped(from, to, factor);
        Detail::KeepUnmasked(*this, v, Detail::Vector3Parts);
        this->ValueSetter(v);
        this->NotifyUpdate(v);
    }
    void Reset() override {
        Tweener<TTarget, Engine::Vector3>::Reset();
        this->From = Engine::Vector3(0.0f, 0.0f, 0.0f);
        this->To = Engine::Vector3(1.0f, 1.0f, 1.0f);
    }
    RTTR_ENABLE(Tweener<TTarget, Engine::Vector3>)
};

template <class TTarget>
class TweenValueVector4 : public TweenValueWithEvent<TTarget, Engine::Vector4, OnValueVector4Event> {
public:
    bool SupportIndependentAxis() const override { return true; }
    int32_t AxisCount() const override { return 4; }
    void Sample(float factor) override {
        const Engine::Vector4 from = this->FromGetter();
        const Engine::Vector4 to = this->ToGetter();
        Engine::Vector4 v = Engine::Vector4::LerpUnclamped(from, to, factor);
        Detail::KeepUnmasked(*this, v, Detail::Vector4Parts);
        // The masked vector goes through Hand because this base has an editor event, which the
        // two- and three-component vectors lack.
        this->Hand(v);
    }
    void Reset() override {
        TweenValueWithEvent<TTarget, Engine::Vector4, OnValueVector4Event>::Reset();
        this->From = Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
        this->To = Engine::Vector4(1.0f, 1.0f, 1.0f, 1.0f);
    }
    RTTR_ENABLE(TweenValueWithEvent<TTarget, Engine::Vector4, OnValueVector4Event>)
};

template <class TTarget>
class TweenValueQuaternion : public Tweener<TTarget, Engine::Quaternion> {
public:
    bool SupportIndependentAxis() const override { return true; }
    int32_t AxisCount() const override { return 4; }
    void Sample(float factor) override {
        const Engine::Quaternion from = this->FromGetter();
        const Engine::Quaternion to = this->ToGetter();
        Engine::Quaternion v = Engine::Quaternion::LerpUnclamped(from, to, factor);
        // The flags select raw quaternion components here, not euler angles as in
        // TweenValueTransform, so a single flag does not stand for a turn about one axis.
        Detail::KeepUnmasked(*this, v, Detail::QuaternionParts);
        this->ValueSetter(v);
        this->NotifyUpdate(v);
    }
    void Reset() override {
        Tweener<TTarget, Engine::Quaternion>::Reset();
        // Both ends are the identity, unlike the numeric bases whose ends differ, so a freshly
        // reset tweener describes no turn until an end is set.
        this->From = Engine::Quaternion::Identity();
        this->To = Engine::Quaternion::Identity();
    }
    RTTR_ENABLE(Tweener<TTarget, Engine::Quaternion>)
};

template <class TTarget>
class TweenValueColor : public Tweener<TTarget, Engine::Color> {
public:
    // The member hides the enumeration of the same name inside this class, which is why the type
    // is written as Mirel::ColorMode throughout.
    Mirel::ColorMode ColorMode = Mirel::ColorMode::FromTo;
    // Shared with the caller: SetGradient stores it, ReverseFromTo reverses it in place.
    std::shared_ptr<Engine::Gradient> Gradient;

    bool SupportIndependentAxis() const override { return true; }
    int32_t AxisCount() const override { return 4; }
    TweenValueColor& SetColorMode(Mirel::ColorMode colorMode) {
        ColorMode = colorMode;
        return *this;
    }
    // The gradient as authored data reads and writes it: a copy out, a new shared one in.
    Engine::Gradient GradientValue() const { return Gradient ? *Gradient : Engine::Gradient(); }
    // Replaces the pointer rather than the pointed-to gradient, so whoever still holds the earlier
    // one from SetGradient keeps it unchanged, and later reversals here no longer reach it.
    void GradientValue(Engine::Gradient value) { Gradient = std::make_shared<Engine::Gradient>(std::move(value)); }
    // Takes shared ownership without copying. Null is accepted here, but Sample then throws in
    // gradient mode.
    TweenValueColor& SetGradient(std::shared_ptr<Engine::Gradient> gradient) {
        Gradient = std::move(gradient);
        return *this;
    }
    void Sample(float factor) override {
        // Both ends are asked for even in gradient mode, where they go unused, so any side effect
        // of the getters is the same in both modes.
        const Engine::Color from = this->FromGetter();
        const Engine::Color to = this->ToGetter();
        Engine::Color v;
        if (ColorMode == Mirel::ColorMode::FromTo) {
            v = Engine::Color::LerpUnclamped(from, to, factor);
        } else {
            // Thrown before the setter runs, so the target keeps its previous colour and no
            // listener is called.
            if (!Gradient) throw Engine::NullReferenceException();
            v = Gradient->Evaluate(factor);
        }
        Detail::KeepUnmasked(*this, v, Detail::ColorParts);
        this->ValueSetter(v);
        this->NotifyUpdate(v);
    }
    void ReverseFromTo() override {
        Tweener<TTarget, Engine::Color>::ReverseFromTo();
        // Done whatever ColorMode is, so a later switch to the gradient finds it already turned.
        // Two tweeners sharing one gradient both see the change, and reversing each of them once
        // turns it twice.
        if (Gradient) Detail::ReverseGradient(*Gradient);
    }
    void Reset() override {
        Tweener<TTarget, Engine::Color>::Reset();
        this->From = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
        this->To = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        ColorMode = Mirel::ColorMode::FromTo;
        // A fresh object per reset: the gradient held until now is released, not rewritten, and
        // its other holders are unaffected.
        Gradient = Detail::DefaultGradient();
    }
    RTTR_ENABLE(Tweener<TTarget, Engine::Color>)
};

template <class TTarget>
class TweenValueRect : public TweenValueWithEvent<TTarget, Engine::Rect, OnValueRectEvent> {
public:
    bool SupportIndependentAxis() const override { return true; }
    int32_t AxisCount() const override { return 4; }
    void Sample(float factor) override {
        const Engine::Rect from = this->FromGetter();
        const Engine::Rect to = this->ToGetter();
        // Position and size are interpolated apart. With x going from 0 to 20 and width from 10 to
        // 30, factor 0.5 gives x 10 and width 20.
        const Engine::Vector2 position = Engine::Vector2::LerpUnclamped(from.Position(), to.Position(), factor);
        const Engine::Vector2 size = Engine::Vector2::LerpUnclamped(from.Size(), to.Size(), factor);
        Engine::Rect v(position, size);
        if (this->EnableAxis) {
            // Rect is written through accessor methods, so the member-pointer helper KeepUnmasked
            // does not fit. The logic is turned round instead: start from the live rectangle and
            // overwrite the enabled parts, with Z guarding the width and W the height.
            v = this->ValueGetter();
            if (this->AxisX()) v.X(position.X);
            if (this->AxisY()) v.Y(position.Y);
            if (this->AxisZ()) v.Width(size.X);
            if (this->AxisW()) v.Height(size.Y);
        }
        this->Hand(v);
    }
    void Reset() override {
        TweenValueWithEvent<TTarget, Engine::Rect, OnValueRectEvent>::Reset();
        this->From = Engine::Rect();
        this->To = Engine::Rect();
    }
    RTTR_ENABLE(TweenValueWithEvent<TTarget, Engine::Rect, OnValueRectEvent>)
};

// A value type here: with the mask on the live value from ValueGetter() is changed and handed on;
// with it off a new offset is built from the four lerped sides.
template <class TTarget>
class TweenValueRectOffset : public Tweener<TTarget, Engine::RectOffset> {
public:
    bool SupportIndependentAxis() const override { return true; }
    int32_t AxisCount() const override { return 4; }
    void Sample(float factor) override {
        const Engine::RectOffset from = this->FromGetter();
        const Engine::RectOffset to = this->ToGetter();
        // Rounds each side by itself with the integer rule, halves to even: a side going from 0 to
        // 5 is 2 at factor 0.5.
        const auto side = [factor](int32_t a, int32_t b) {
            return Detail::RoundToInt32(Detail::LerpF(static_cast<float>(a), static_cast<float>(b), factor));
        };
        Engine::RectOffset v;
        if (this->EnableAxis) {
            v = this->ValueGetter();
            // The flags follow the order left, right, top, bottom, so Y guards the right side and
            // not a vertical one.
            if (this->AxisX()) v.Left = side(from.Left, to.Left);
            if (this->AxisY()) v.Right = side(from.Right, to.Right);
            if (this->AxisZ()) v.Top = side(from.Top, to.Top);
            if (this->AxisW()) v.Bottom = side(from.Bottom, to.Bottom);
        } else {
            v = Engine::RectOffset(side(from.Left, to.Left), side(from.Right, to.Right), side(from.Top, to.Top),
                                   side(from.Bottom, to.Bottom));
        }
        this->ValueSetter(v);
        this->NotifyUpdate(v);
    }
    void Reset() override {
        Tweener<TTarget, Engine::RectOffset>::Reset();
        this->From = Engine::RectOffset(0, 0, 0, 0);
        this->To = Engine::RectOffset(1, 1, 1, 1);
    }
    RTTR_ENABLE(Tweener<TTarget, Engine::RectOffset>)
};

// Types the end text in from its start while the start text is erased from its end. From and To
// are null after Reset; a null end counts as empty text.
template <class TTarget>
class TweenValueString : public Tweener<TTarget, Engine::String> {
public:
    bool RichText = true;

    // A virtual query that does not depend on RichText; a derived tweener can override it without
    // changing how Evaluate treats the text.
    virtual bool ShowRichText() const { return true; }
    TweenValueString& SetRichText(bool richText) {
        RichText = richText;
        return *this;
    }
    // Hands out the one builder that every string tweener shares, whatever its target type. Its
    // content lasts only until the next Evaluate clears it.
    static Engine::StringBuilder& StringBuilder() { return StringLerpUtil::StringBuilder; }

    // Not reentrant, because the builder is shared: it is cleared first and copied out by ToString
    // before returning. The end text comes first in the result: at factor 0.25 it is taken at
    // 0.25, followed by the start text at 0.75.
    Engine::String Evaluate(const Engine::String& from, const Engine::String& to, float factor) {
        auto& builder = StringLerpUtil::StringBuilder;
        builder.Clear();
        // Clamped because the two shares must stay within 0..1: an overshooting 1.2 would
        // otherwise ask for -0.2 of the start text. It becomes 1 and 0.
        const float t = Detail::Clamp01(factor);
        builder.Append(StringLerpUtil::Lerp(to.IsNull() ? Engine::String("") : to, t, RichText));
        builder.Append(StringLerpUtil::Lerp(from.IsNull() ? Engine::String("") : from, 1.0f - t, RichText));
        return builder.ToString();
    }
    void Sample(float factor) override {
        const Engine::String from = this->FromGetter();
        const Engine::String to = this->ToGetter();
        const Engine::String v = Evaluate(from, to, factor);
        this->ValueSetter(v);
        this->NotifyUpdate(v);
    }
    void Reset() override {
        Tweener<TTarget, Engine::String>::Reset();
        this->From = Engine::String();
        this->To = Engine::String();
        RichText = true;
    }
    RTTR_ENABLE(Tweener<TTarget, Engine::String>)
};

// Copies a pose from one transform towards another into the transform ValueGetter() returns:
// axis X the position, Y the euler angles, Z the local scale. World space is unclamped; Local
// clamps the factor to 0..1; any other space writes nothing. No ValueSetter, no OnUpdate.
template <class TTarget>
class TweenValueTransform : public Tweener<TTarget, Engine::Ref<Engine::Transform>> {
public:
    bool SupportIndependentAxis() const override { return true; }
    int32_t AxisCount() const override { return 3; }
    bool SupportSpace() const override { return true; }
    // Agrees with Sample, which never calls NotifyUpdate; a listener added to this kind would not
    // be called by it.
    bool SupportOnUpdate() const override { return false; }
    void Sample(float factor) override {
        const Engine::Ref<Engine::Transform> f = this->FromGetter();
        const Engine::Ref<Engine::Transform> t = this->ToGetter();
        // The destination is dereferenced in both spaces, whatever the flags, so it must be
        // present. The two source transforms are touched only for parts whose flag is on.
        const Engine::Ref<Engine::Transform> v = this->ValueGetter();
        using Engine::Vector3;
        if (this->Space == SpaceMode::World) {
            // Every part starts from the destination's own pose, so a part that is switched off is
            // written back as it was read. All reads finish before the first write, which keeps a
            // sample consistent when the destination is also one of the sources.
            Vector3 position = v->Position();
            Vector3 euler = v->EulerAngles();
            Vector3 scale = v->LocalScale();
            if (this->AxisX()) position = Vector3::LerpUnclamped(f->Position(), t->Position(), factor);
            // Angles are interpolated as plain numbers, without taking the shorter way round: from
            // 350 to 10 degrees, factor 0.5 gives 180, not 0.
            if (this->AxisY()) euler = Vector3::LerpUnclamped(f->EulerAngles(), t->EulerAngles(), factor);
            if (this->AxisZ()) scale = Vector3::LerpUnclamped(f->LocalScale(), t->LocalScale(), factor);
            v->Position(position);
            v->EulerAngles(euler);
            // Scale is local in the world branch too, so its result does not account for the scale
            // of a parent.
            v->LocalScale(scale);
        } else if (this->Space == SpaceMode::Local) {
            // Only this branch limits the factor: at 1.2 it stops on the end pose, while the world
            // branch goes a fifth of the way beyond it.
            const float k = Detail::Clamp01(factor);
            Vector3 position = v->LocalPosition();
            Vector3 euler = v->LocalEulerAngles();
            Vector3 scale = v->LocalScale();
            if (this->AxisX()) position = Vector3::LerpUnclamped(f->LocalPosition(), t->LocalPosition(), k);
            if (this->AxisY()) euler = Vector3::LerpUnclamped(f->LocalEulerAngles(), t->LocalEulerAngles(), k);
            if (this->AxisZ()) scale = Vector3::LerpUnclamped(f->LocalScale(), t->LocalScale(), k);
            v->LocalPosition(position);
            v->LocalEulerAngles(euler);
            v->LocalScale(scale);
        }
    }
    void Reset() override {
        Tweener<TTarget, Engine::Ref<Engine::Transform>>::Reset();
        // There is no neutral pose to fall back on, so the stored ends are empty until transforms
        // are assigned.
        this->From = nullptr;
        this->To = nullptr;
    }
    RTTR_ENABLE(Tweener<TTarget, Engine::Ref<Engine::Transform>>)
};

// Target-less tweeners are instantiated once, in tween_value.cpp.
extern template class TweenValueBoolean<Engine::Object>;
// Each declaration here relies on its definition in tween_value.cpp; one added without the other
// can fail at link time. Only Engine::Object is covered, and bases with another target type are
// instantiated where they are used.
extern template class TweenValueColor<Engine::Object>;
extern template class TweenValueDouble<Engine::Object>;
extern template class TweenValueFloat<Engine::Object>;
extern template class TweenValueInteger<Engine::Object>;
extern template class TweenValueLong<Engine::Object>;
extern template class TweenValueQuaternion<Engine::Object>;
extern template class TweenValueRect<Engine::Object>;
extern template class TweenValueRectOffset<Engine::Object>;
extern template class TweenValueString<Engine::Object>;
extern template class TweenValueTransform<Engine::Object>;
extern template class TweenValueVector2<Engine::Object>;
extern template class TweenValueVector3<Engine::Object>;
extern template class TweenValueVector4<Engine::Object>;

}  // namespace Veko::Mirel
