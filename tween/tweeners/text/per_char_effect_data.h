#pragma once
// The part of a per-character tweener's effect data that UI texts and text-mesh texts share: the
// authored settings, the caches, the window width, the random orders and the binding to the
// handler on the text's object. THandler has CharacterIndexList, Modifiers and SyncModifiers.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/math/animation_curve.h"
#include "tween/tweeners/text/per_char_modes.h"

namespace Veko::Mirel {

class TweenData;

namespace Detail {
// The default per-character curve: (0, 0) to (1, 1) with flat tangents.
Engine::AnimationCurve DefaultCharacterCurve();
// Fills list with a permutation of 0 .. length - 1 by random insertion.
void RandomInsertionOrder(std::vector<int32_t>& list, int32_t length);
}  // namespace Detail

template <class TText, class THandler>
class PerCharEffectData {
public:
    PerCharEffectData() { Reset(); }

    TextRangeMode RangeMode = TextRangeMode::Length;
    float RangeValue = 1.0f;
    TextOrderMode OrderMode = TextOrderMode::Normal;
    Engine::AnimationCurve Curve;

    int32_t Length = 0;
    float RuntimeRangeValue = 0.0f;
    Engine::Ref<TText> Text;
    Engine::Ref<THandler> Effect;
    // This data's own order (SelfRandom).
    std::vector<int32_t> CharacterIndexList;

    void CacheRuntimeRangeValue() {
        if (!Text) return;
        if (RangeMode == TextRangeMode::Length) {
            const float r = RangeValue / static_cast<float>(Length);
            RuntimeRangeValue = r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
        } else if (RangeMode == TextRangeMode::Percent) {
            RuntimeRangeValue = RangeValue;
        }
    }
    // Every refresh reshuffles the shared order, whatever this data's own mode.
    void CacheOrderList() {
        if (Effect) Detail::RandomInsertionOrder(Effect->CharacterIndexList, Length);
        CharacterIndexList.clear();
        if (OrderMode == TextOrderMode::SelfRandom) Detail::RandomInsertionOrder(CharacterIndexList, Length);
    }
    float GetFactor(float progress, float normalizedTime) const {
        return Detail::CharacterFactor(Curve, RuntimeRangeValue, progress, normalizedTime);
    }
    // The handler collects its modifiers from data again and goes when none is left.
    template <class TModifier>
    void Remove(const std::shared_ptr<TweenData>& data, const Engine::Ref<TText>& text, TModifier*) {
        if (!text) return;
        if (!Effect) {
            Effect = text->template GetComponent<THandler>();
            if (!Effect) return;
        }
        Effect->SyncModifiers(data);
        if (!Effect->Modifiers.empty()) return;
        if (Engine::Application::IsPlaying())
            Engine::Object::Destroy(Effect);
        else
            Engine::Object::DestroyImmediate(Effect);
    }
    // The authored defaults; the caches stay.
    void Reset() {
        RangeMode = TextRangeMode::Length;
        RangeValue = 1.0f;
        OrderMode = TextOrderMode::Normal;
        Curve = Detail::DefaultCharacterCurve();
    }

protected:
    // Finds the text's handler, adding one when missing; true when it was added.
    bool BindHandler(const Engine::Ref<TText>& text) {
        // A pooled tweener may come back on another text: its old handler is not this text's.
        if (Effect && Effect->SceneObject().Get() != text->SceneObject().Get()) Effect = nullptr;
        if (Effect) return false;
        Effect = text->template GetComponent<THandler>();
        if (Effect) return false;
        Effect = text->SceneObject()->template AddComponent<THandler>();
        return true;
    }
    // The character count from the handler: always while playing, else only when it changed.
    void RefreshFromHandler(int32_t n) {
        if (Engine::Application::IsPlaying() || n != Length) {
            Length = n;
            CacheRuntimeRangeValue();
            CacheOrderList();
        }
    }
};

}  // namespace Veko::Mirel
