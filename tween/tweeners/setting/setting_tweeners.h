#pragma once
// Tweeners whose setting names the part of the target they animate: an exposed parameter or a
// group volume of an audio mixer, and one blend shape of a skinned mesh renderer.
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <utility>

#include "platform/audio/audio_mixer.h"
#include "platform/lang/string.h"
#include "platform/render/mesh_renderer.h"
#include "tween/engine/internal_extension.h"
#include "tween/engine/tween_value.h"

namespace Veko::Mirel {

// The exposed parameter Property; an unknown name reads 0 and writes nothing.
class TweenAudioMixerProperty : public TweenValueFloat<Engine::AudioMixer> {
public:
    Engine::String Property = Engine::String("");

    float Value() override {
        float value = 0.0f;
        Target->GetFloat(Property, value);
        return value;
    }
    void Value(float value) override { Target->SetFloat(Property, value); }
    void Reset() override {
        TweenValueFloat::Reset();
        Property = Engine::String("");
    }
    TweenAudioMixerProperty& SetProperty(Engine::String property) {
        Property = std::move(property);
        return *this;
    }
    RTTR_ENABLE(TweenValueFloat<Engine::AudioMixer>)
};

// The linear volume (0..1) of mixer group Group, kept in decibels in the exposed parameter
// Group + "Volume". Writes clamp to 0..1; reads are not clamped.
class TweenAudioMixerVolume : public TweenValueFloat<Engine::AudioMixer> {
public:
    Engine::String Group = Engine::String("Master");

    float Value() override { return InternalExtension::GetVolume(Target, Group); }
    void Value(float value) override { InternalExtension::SetVolume(Target, Group, value); }
    void Reset() override {
        TweenValueFloat::Reset();
        Group = Engine::String("Master");
    }
    TweenAudioMixerVolume& SetGroup(Engine::String group) {
        Group = std::move(group);
        return *this;
    }
    RTTR_ENABLE(TweenValueFloat<Engine::AudioMixer>)
};

// The weight of blend shape BlendShapeIndex, 0 to 100 by default. The index is not checked here:
// -1 (after Reset) or one the mesh lacks fails at the renderer.
class TweenBlendShapeWeight : public TweenValueFloat<Engine::SkinnedMeshRenderer> {
public:
    int32_t BlendShapeIndex = -1;

    float Value() override { return Target->GetBlendShapeWeight(BlendShapeIndex); }
    void Value(float value) override { Target->SetBlendShapeWeight(BlendShapeIndex, value); }
    void Reset() override {
        TweenValueFloat::Reset();
        BlendShapeIndex = -1;
        From = 0.0f;
        To = 100.0f;
    }
    TweenBlendShapeWeight& SetBlendShapeIndex(int32_t blendShapeIndex) {
        BlendShapeIndex = blendShapeIndex;
        return *this;
    }
    RTTR_ENABLE(TweenValueFloat<Engine::SkinnedMeshRenderer>)
};

}  // namespace Veko::Mirel
