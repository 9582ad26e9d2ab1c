/*
 * PreSample binds the effect data to the text's handler, and GetFactor then marks the text dirty
 * whenever the factor has moved since the last build. The rebuild that follows leads through the
 * handler into Modify, which gets its factor from CharacterFactor. Factor and builtFactor_ link
 * the two halves: one is the current state, the other what the mesh last showed. OnRemoved lets
 * the handler drop the tweener again.
 */
#pragma once
// The six per-character tweeners of UI text. They never write to the text when sampled: their
// handler hands each character quad to Modify while the text builds its mesh, and Modify places
// the character in its window of the tweener's eased Factor.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/engine/application.h"
#include "platform/lang/exceptions.h"
#include "platform/ui/text.h"
#include "tween/engine/tween_data.h"
#include "tween/engine/tween_value.h"
#include "tween/tweeners/text/text_per_char_effect.h"

namespace Veko::Mirel {

// Modify stays abstract here, so a concrete tweener supplies that, and a Reset when it has a
// setting of its own.
template <class TBase>
class TweenPerCharBase : public TBase, public ITextCharacterModifier {
public:
    using ValueType = typename TBase::ValueType;

    TextPerCharEffectData EffectData;

    bool SupportSetCurrentValue() const override { return false; }
    bool SupportIndependentAxis() const override { return false; }
    void PreSample() override {
        TBase::PreSample();
        EffectData.Cache(this->Data(), this->Target, this);
    }
    // While the game plays a new factor asks for a rebuild, so the characters follow every frame.
    float GetFactor(float normalizedDuration) override {
        const float factor = TBase::GetFactor(normalizedDuration);
        // The member Factor is compared, not the returned value, because Factor is what
        // CharacterFactor reads during the build. Outside play nothing is requested here.
        if (Engine::Application::IsPlaying() && !Detail::SameFactor(this->Factor, builtFactor_)) EffectData.SetDirty();
        return factor;
    }
    void Sample(float) override {}
    void SetDirty() override {
        TBase::SetDirty();
        EffectData.SetDirty();
    }
    // The handler collects the active tweeners from the data again, so this one must already be
    // inactive or out of the list, or it would be registered once more.
    void OnRemoved() override { EffectData.Remove(this->Data(), this->Target, this); }
    void Reset() override {
        TBase::Reset();
        EffectData.Reset();
    }
    // Reads and writes a stored value only; the text itself is not consulted.
    ValueType Value() override { return value_; }
    void Value(ValueType value) override { value_ = value; }

    Engine::Ref<Engine::Text> GetTarget() const override { return this->Target; }

    RTTR_ENABLE(TBase)

protected:
    // The character's own factor for the quad, and the quad's place in the order.
    float CharacterFactor(int32_t characterIndex) {
        // Recorded before the lookup, which can throw. Otherwise a quad without an entry in the
        // order could leave the old factor here and cause a rebuild request on every frame.
        builtFactor_ = this->Factor;
        const auto [index, progress] = EffectData.GetIndexAndProgress(characterIndex);
        (void)index;
        // For a range of 0.25, progress 0.5 and Factor 0.5, the window starts at 0.75 x 0.5 =
        // 0.375, and the curve is read at (0.5 - 0.375) / 0.25 = 0.5.
        return EffectData.GetFactor(progress, this->Factor);
    }
    template <class V>
    V Lerp(V from, V to, float f) const {
        // Not clamped, so a curve that overshoots carries through: from 10 to 20 at 1.2 gives 22.
        return from + (to - from) * f;
    }

private:
    ValueType value_{};
    // NaN differs from any ordinary factor, so the first one always counts as new.
    float builtFactor_ = std::numeric_limits<float>::quiet_NaN();
};

namespace Detail {
// The explicit reference return lets the quad helpers write into the array; a returned copy would
// lose their changes. The lambda refers to v and must not outlive it.
inline auto UIPositions(std::array<Engine::UIVertex, 4>& v) {
    return [&v](int i) -> Engine::Vector3& { return v[static_cast<std::size_t>(i)].Position; };
}
inline auto UIColors(std::array<Engine::UIVertex, 4>& v) {
    return [&v](int i) -> Engine::Color32& { return v[static_cast<std::size_t>(i)].Color; };
}
}  // namespace Detail

class TweenPerCharAlpha : public TweenPerCharBase<TweenValueFloat<Engine::Text>> {
public:
    void Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) override;
    RTTR_ENABLE(TweenPerCharBase<TweenValueFloat<Engine::Text>>)
};

class TweenPerCharColor : public TweenPerCharBase<TweenValueColor<Engine::Text>> {
public:
    ColorOverlayMode Overlay = ColorOverlayMode::Multiply;
    void Reset() override;
    void Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) override;
    RTTR_ENABLE(TweenPerCharBase<TweenValueColor<Engine::Text>>)
};

class TweenPerCharGlitch : public TweenPerCharBase<TweenValueVector3<Engine::Text>> {
public:
    void Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) override;
    RTTR_ENABLE(TweenPerCharBase<TweenValueVector3<Engine::Text>>)
};

class TweenPerCharPosition : public TweenPerCharBase<TweenValueVector3<Engine::Text>> {
public:
    void Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) override;
    RTTR_ENABLE(TweenPerCharBase<TweenValueVector3<Engine::Text>>)
};

class TweenPerCharRotation : public TweenPerCharBase<TweenValueVector3<Engine::Text>> {
public:
    // Character turns each quad about its own centre; Text turns it about the origin of the mesh's
    // coordinates, so the quads also travel.
    CharacterSpaceMode CharacterSpace = CharacterSpaceMode::Character;
    void Reset() override;
    void Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) override;
    RTTR_ENABLE(TweenPerCharBase<TweenValueVector3<Engine::Text>>)
};

class TweenPerCharScale : public TweenPerCharBase<TweenValueVector3<Engine::Text>> {
public:
    CharacterSpaceMode CharacterSpace = CharacterSpaceMode::Character;
    void Reset() override;
    void Modify(int32_t characterIndex, std::array<Engine::UIVertex, 4>& vertices) override;
    RTTR_ENABLE(TweenPerCharBase<TweenValueVector3<Engine::Text>>)
};

}  // namespace Veko::Mirel
