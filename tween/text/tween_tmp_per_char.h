/*
 * Joins the tweener side and the modifier side of an effect in one template, to which the six
 * classes add the single modify member they need. PreSample passes the target to EffectData, whose
 * Cache puts the active tweeners on the text's handler. From then on the handler asks the two
 * Change members which pass applies and calls the matching modify member for each quad. Inside
 * that call, Quad tells where to write and Lerped what value to use.
 */
#pragma once
// The six per-character tweeners of text-mesh text. Sampling writes nothing: the handler calls
// their modify members every frame with the last Factor each got.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "platform/text/mesh_text.h"
#include "tween/engine/tween_data.h"
#include "tween/engine/tween_value.h"
#include "tween/text/tmp_per_char_effect.h"

namespace Veko::Mirel {

// What an effect changes: vertex positions or vertex colours.
struct GeometryEffect {};
struct ColorEffect {};

// Kind is a compile-time tag that answers both Change members, so an effect alters either geometry
// or colours, never both. The modify members have empty defaults, which lets a derived class
// override just the one its Kind turns on.
template <class TBase, class Kind>
class TweenTMPPerCharBase : public TBase, public ITMPCharacterModifier {
public:
    using ValueType = typename TBase::ValueType;

    TMPPerCharEffectData EffectData;

    bool SupportSetCurrentValue() const override { return false; }
    bool SupportIndependentAxis() const override { return false; }
    // Runs the base first, then caches. Since Cache rebuilds the handler's whole modifier list,
    // repeating this does not register the tweener twice.
    void PreSample() override {
        TBase::PreSample();
        EffectData.Cache(this->Data(), this->Target, this);
    }
    void Sample(float) override {}
    void OnRemoved() override {
        TBase::OnRemoved();
        EffectData.Remove(this->Data(), this->Target, this);
    }
    void Reset() override {
        TBase::Reset();
        EffectData.Reset();
    }
    // Only a stored value, not read from the text and not used by Lerped. There is no single
    // current value to offer, as each character has its own.
    ValueType Value() override { return value_; }
    void Value(ValueType value) override { value_ = value; }

    Engine::Ref<Engine::MeshText> GetTarget() const override { return this->Target; }
    bool ChangeGeometry() const override { return std::is_same_v<Kind, GeometryEffect>; }
    bool ChangeColor() const override { return std::is_same_v<Kind, ColorEffect>; }
    void ModifyGeometry(int32_t, std::span<Engine::Vector3>, float) override {}
    void ModifyColor(int32_t, std::span<Engine::Color32>, float) override {}

    RTTR_ENABLE(TBase)

protected:
    // The first entry of the quad this call changes, and the value at the character's factor.
    template <class T>
    std::size_t Quad(int32_t characterIndex, std::span<T> entries) const {
        // Four entries per quad: quad 3 starts at entry 12 and covers 12 to 15.
        const auto s = static_cast<std::size_t>(EffectData.GetStartIndex(characterIndex)) * 4;
        // Checks the last entry as well as the first. With 16 entries quad 3 passes (12 + 4 = 16)
        // and quad 4 throws, which the handler catches before going on to the next quad.
        if (s + 4 > entries.size()) throw std::out_of_range("character quad");
        return s;
    }
    // Blends between the ends with the character's own factor, derived from its progress and the
    // tweener-wide Factor. From 10 to 20 at 0.25 gives 12.5. The factor is not clamped here, so
    // 1.2 would overshoot to 22. Both getters run again for each quad.
    ValueType Lerped(float progress) {
        const float f = EffectData.GetFactor(progress, this->Factor);
        const ValueType from = this->FromGetter();
        const ValueType to = this->ToGetter();
        return from + (to - from) * f;
    }

private:
    ValueType value_{};
};

namespace Detail {
// Gives access to a quad by corner number, 0 to 3, counted from s. It has no range check of its
// own and relies on Quad for s. The span is copied but not the vertices, so the accessor must not
// outlive the array.
inline auto At(std::span<Engine::Vector3> v, std::size_t s) {
    return [v, s](int i) -> Engine::Vector3& { return v[s + static_cast<std::size_t>(i)]; };
}
inline auto At(std::span<Engine::Color32> c, std::size_t s) {
    return [c, s](int i) -> Engine::Color32& { return c[s + static_cast<std::size_t>(i)]; };
}
}  // namespace Detail

class TweenTMPPerCharAlpha : public TweenTMPPerCharBase<TweenValueFloat<Engine::MeshText>, ColorEffect> {
public:
    void ModifyColor(int32_t characterIndex, std::span<Engine::Color32> colors, float progress) override;
    RTTR_ENABLE(TweenTMPPerCharBase<TweenValueFloat<Engine::MeshText>, ColorEffect>)
};

class TweenTMPPerCharColor : public TweenTMPPerCharBase<TweenValueColor<Engine::MeshText>, ColorEffect> {
public:
    ColorOverlayMode Overlay = ColorOverlayMode::Multiply;
    void Reset() override;
    void ModifyColor(int32_t characterIndex, std::span<Engine::Color32> colors, float progress) override;
    RTTR_ENABLE(TweenTMPPerCharBase<TweenValueColor<Engine::MeshText>, ColorEffect>)
};

using TweenTMPPerCharVector = TweenTMPPerCharBase<TweenValueVector3<Engine::MeshText>, GeometryEffect>;

class TweenTMPPerCharGlitch : public TweenTMPPerCharVector {
public:
    void ModifyGeometry(int32_t characterIndex, std::span<Engine::Vector3> vertices, float progress) override;
    RTTR_ENABLE(TweenTMPPerCharVector)
};

class TweenTMPPerCharPosition : public TweenTMPPerCharVector {
public:
    void ModifyGeometry(int32_t characterIndex, std::span<Engine::Vector3> vertices, float progress) override;
    RTTR_ENABLE(TweenTMPPerCharVector)
};

class TweenTMPPerCharRotation : public TweenTMPPerCharVector {
public:
    CharacterSpaceMode CharacterSpace = CharacterSpaceMode::Character;
    void Reset() override;
    void ModifyGeometry(int32_t characterIndex, std::span<Engine::Vector3> vertices, float progress) override;
    RTTR_ENABLE(TweenTMPPerCharVector)
};

class TweenTMPPerCharScale : public TweenTMPPerCharVector {
public:
    CharacterSpaceMode CharacterSpace = CharacterSpaceMode::Character;
    void Reset() override;
    void ModifyGeometry(int32_t characterIndex, std::span<Engine::Vector3> vertices, float progress) override;
    RTTR_ENABLE(TweenTMPPerCharVector)
};

}  // namespace Veko::Mirel
