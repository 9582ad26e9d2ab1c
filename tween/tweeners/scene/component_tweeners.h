#pragma once
// Tweeners of animation, audio, camera, UI-anchor and render-setting values. Those with settings
// (a clip, a layer and state, a parameter, a mixer property or group, a blend shape) name which
// part of the target is read and written; the facade sets them before it reads a start value.
#include <rttr/rttr_enable.h>

#include <cstdint>
#include <utility>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/script_component.h"
#include "platform/engine/rect_transform.h"
#include "platform/lang/string.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/ui/rect_transform_layout.h"
#include "tween/engine/tween_value.h"
#include "tween/tweeners/member_tweeners.h"

namespace Veko::Mirel {

// The scene-wide ambient light colour; no target.
class TweenAmbientLightColor : public TweenValueColor<Engine::Object> {
public:
    bool SupportTarget() const override { return false; }
    Engine::Color Value() override { return Engine::RenderSettings::AmbientLight(); }
    void Value(Engine::Color value) override { Engine::RenderSettings::AmbientLight(value); }
    RTTR_ENABLE(TweenValueColor<Engine::Object>)
};

VEKO_MIREL_CORNERS_TWEENER(TweenAnchor, Engine::RectTransform, AnchorMin, AnchorMax)
VEKO_MIREL_MEMBER_TWEENER(TweenAnchorMax, TweenValueVector2, Engine::RectTransform, AnchorMax)
VEKO_MIREL_MEMBER_TWEENER(TweenAnchorMin, TweenValueVector2, Engine::RectTransform, AnchorMin)
VEKO_MIREL_MEMBER_TWEENER(TweenAnchoredPosition, TweenValueVector2, Engine::RectTransform, AnchoredPosition)
class TweenAnchoredPosition3D : public TweenValueVector3<Engine::RectTransform> {
public:
    Engine::Vector3 Value() override { return Engine::RectTransformLayout::AnchoredPosition3D(*Target); }
    void Value(Engine::Vector3 value) override { Engine::RectTransformLayout::AnchoredPosition3D(*Target, value); }
    RTTR_ENABLE(TweenValueVector3<Engine::RectTransform>)
};
VEKO_MIREL_MEMBER_TWEENER(TweenAudioSourcePitch, TweenValueFloat, Engine::AudioSource, Pitch)
VEKO_MIREL_MEMBER_TWEENER(TweenAudioSourceVolume, TweenValueFloat, Engine::AudioSource, Volume)
VEKO_MIREL_MEMBER_TWEENER(TweenBehaviourEnabled, TweenValueBoolean, Engine::Behaviour, Enabled)
VEKO_MIREL_MEMBER_TWEENER(TweenCameraAspect, TweenValueFloat, Engine::Camera, Aspect)
VEKO_MIREL_MEMBER_TWEENER(TweenCameraColor, TweenValueColor, Engine::Camera, BackgroundColor)
VEKO_MIREL_MEMBER_TWEENER(TweenCameraFarClipPlane, TweenValueFloat, Engine::Camera, FarClipPlane)
VEKO_MIREL_MEMBER_TWEENER(TweenCameraFieldOfView, TweenValueFloat, Engine::Camera, FieldOfView)
VEKO_MIREL_MEMBER_TWEENER(TweenCameraNearClipPlane, TweenValueFloat, Engine::Camera, NearClipPlane)
VEKO_MIREL_MEMBER_TWEENER(TweenCameraOrthographicSize, TweenValueFloat, Engine::Camera, OrthographicSize)
VEKO_MIREL_MEMBER_TWEENER(TweenCameraViewportRect, TweenValueRect, Engine::Camera, Rect)

// Legacy animation: the state of Clip, sampled on the animation's object. A missing state reads 0
// and writes nothing.
class TweenAnimationClipTime : public TweenValueFloat<Engine::Animation> {
public:
    Engine::String Clip;

    TweenAnimationClipTime& SetClip(Engine::String clipName) {
        Clip = std::move(clipName);
        return *this;
    }
    float Value() override {
        const Engine::AnimationState* state = Target->State(Clip);
        if (!state) return 0.0f;
        return Normalized() ? state->NormalizedTime() : state->Time();
    }
    void Value(float value) override {
        const Engine::AnimationState* state = Target->State(Clip);
        if (!state || !state->Clip()) return;
        state->Clip()->SampleAnimation(*Target->SceneObject(), Normalized() ? state->Clip()->Length() * value : value);
    }
    void Reset() override {
        TweenValueFloat<Engine::Animation>::Reset();
        Clip = Engine::String();
    }
    RTTR_ENABLE(TweenValueFloat<Engine::Animation>)

protected:
    // A fraction of the clip, or seconds.
    virtual bool Normalized() const = 0;
};
class TweenAnimationNormalizedTime : public TweenAnimationClipTime {
    RTTR_ENABLE(TweenAnimationClipTime)

protected:
    bool Normalized() const override { return true; }
};
class TweenAnimationTime : public TweenAnimationClipTime {
    RTTR_ENABLE(TweenAnimationClipTime)

protected:
    bool Normalized() const override { return false; }
};

class TweenAnimatorLayerWeight : public TweenValueFloat<Engine::Animator> {
public:
    int32_t Layer = 0;

    TweenAnimatorLayerWeight& SetLayerIndex(int32_t layerIndex) {
        Layer = layerIndex;
        return *this;
    }
    float Value() override { return Target->GetLayerWeight(Layer); }
    void Value(float value) override { Target->SetLayerWeight(Layer, value); }
    void Reset() override {
        TweenValueFloat<Engine::Animator>::Reset();
        Layer = 0;
    }
    RTTR_ENABLE(TweenValueFloat<Engine::Animator>)
};

// The time of State on Layer. Nothing is read or written unless the animator is active and
// enabled; while the game runs a write cross-fades over Fade, in a preview it plays and applies
// the pose at once.
class TweenAnimatorStateTime : public TweenValueFloat<Engine::Animator> {
public:
    int32_t Layer = 0;
    Engine::String State;
    // Cross-fade length, 0..1 of the state.
    float Fade = 0.0f;

    TweenAnimatorStateTime& SetLayerIndex(int32_t layerIndex) {
        Layer = layerIndex;
        return *this;
    }
    TweenAnimatorStateTime& SetState(Engine::String stateName) {
        State = std::move(stateName);
        return *this;
    }
    TweenAnimatorStateTime& SetFadeTime(float fadeTime);
    void Reset() override;
    RTTR_ENABLE(TweenValueFloat<Engine::Animator>)

protected:
    // The current state's information on Layer when it is State; null otherwise.
    bool CurrentState(Engine::AnimatorStateInfo& info) const;
    void Seek(float normalizedTime);
};
class TweenAnimatorNormalizedTime : public TweenAnimatorStateTime {
public:
    float Value() override;
    void Value(float value) override;
    RTTR_ENABLE(TweenAnimatorStateTime)
};
// Value is the state's length in seconds (0 while State is not current); a write is a time in
// seconds, normalised by that length (a length of 0 gives normalised time 0).
class TweenAnimatorTime : public TweenAnimatorStateTime {
public:
    float Value() override;
    void Value(float value) override;
    RTTR_ENABLE(TweenAnimatorStateTime)
};

// An animator parameter by name; an empty name reads the zero value and writes nothing.
template <class Base, class V, V (Engine::Animator::*Get)(const Engine::String&) const,
          void (Engine::Animator::*Set)(const Engine::String&, V)>
class TweenAnimatorParameter : public Base {
public:
    Engine::String Parameter;

    TweenAnimatorParameter& SetParameter(Engine::String parameter) {
        Parameter = std::move(parameter);
        return *this;
    }
    V Value() override { return Engine::String::IsNullOrEmpty(Parameter) ? V{} : ((*this->Target).*Get)(Parameter); }
    void Value(V value) override {
        if (!Engine::String::IsNullOrEmpty(Parameter)) ((*this->Target).*Set)(Parameter, value);
    }
    void Reset() override {
        Base::Reset();
        Parameter = Engine::String();
    }
    RTTR_ENABLE(Base)
};
namespace Detail {
using AnimatorBool = TweenAnimatorParameter<TweenValueBoolean<Engine::Animator>, bool, &Engine::Animator::GetBool,
                                            &Engine::Animator::SetBool>;
using AnimatorFloat = TweenAnimatorParameter<TweenValueFloat<Engine::Animator>, float, &Engine::Animator::GetFloat,
                                             &Engine::Animator::SetFloat>;
using AnimatorInteger = TweenAnimatorParameter<TweenValueInteger<Engine::Animator>, int32_t, &Engine::Animator::GetInteger,
                                               &Engine::Animator::SetInteger>;
}  // namespace Detail
class TweenAnimatorParameterBool : public Detail::AnimatorBool {
    RTTR_ENABLE(Detail::AnimatorBool)
};
class TweenAnimatorParameterFloat : public Detail::AnimatorFloat {
    RTTR_ENABLE(Detail::AnimatorFloat)
};
class TweenAnimatorParameterInteger : public Detail::AnimatorInteger {
    RTTR_ENABLE(Detail::AnimatorInteger)
};

// Sets the trigger when the value turns true and resets it when it turns false, once per change.
// The last state written survives Reset.
class TweenAnimatorParameterTrigger : public TweenValueBoolean<Engine::Animator> {
public:
    Engine::String Parameter;

    TweenAnimatorParameterTrigger& SetParameter(Engine::String parameter) {
        Parameter = std::move(parameter);
        return *this;
    }
    bool Value() override { return trigger_; }
    void Value(bool value) override;
    void Reset() override {
        TweenValueBoolean<Engine::Animator>::Reset();
        Parameter = Engine::String();
    }
    RTTR_ENABLE(TweenValueBoolean<Engine::Animator>)

private:
    bool trigger_ = false;
};

// An exposed mixer parameter; whether it exists is not checked on reading.
class TweenAudioMixerProperty : public TweenValueFloat<Engine::AudioMixer> {
public:
    Engine::String Property = Engine::String("");

    TweenAudioMixerProperty& SetProperty(Engine::String property) {
        Property = std::move(property);
        return *this;
    }
    float Value() override;
    void Value(float value) override { Target->SetFloat(Property, value); }
    void Reset() override {
        TweenValueFloat<Engine::AudioMixer>::Reset();
        Property = Engine::String("");
    }
    RTTR_ENABLE(TweenValueFloat<Engine::AudioMixer>)
};

// A mixer group's volume in 0..1 over the exposed decibel parameter Group + "Volume".
class TweenAudioMixerVolume : public TweenValueFloat<Engine::AudioMixer> {
public:
    Engine::String Group = Engine::String("Master");

    TweenAudioMixerVolume& SetGroup(Engine::String group) {
        Group = std::move(group);
        return *this;
    }
    float Value() override;
    void Value(float value) override;
    void Reset() override {
        TweenValueFloat<Engine::AudioMixer>::Reset();
        Group = Engine::String("Master");
    }
    RTTR_ENABLE(TweenValueFloat<Engine::AudioMixer>)
};

class TweenBlendShapeWeight : public TweenValueFloat<Engine::SkinnedMeshRenderer> {
public:
    int32_t BlendShapeIndex = -1;

    TweenBlendShapeWeight& SetBlendShapeIndex(int32_t blendShapeIndex) {
        BlendShapeIndex = blendShapeIndex;
        return *this;
    }
    float Value() override { return Target->GetBlendShapeWeight(BlendShapeIndex); }
    void Value(float value) override { Target->SetBlendShapeWeight(BlendShapeIndex, value); }
    void Reset() override {
        TweenValueFloat<Engine::SkinnedMeshRenderer>::Reset();
        BlendShapeIndex = -1;
        From = 0.0f;
        To = 100.0f;
    }
    RTTR_ENABLE(TweenValueFloat<Engine::SkinnedMeshRenderer>)
};

// Marks a scene object as a path point for authoring; it does nothing itself.
class TweenPathPointData : public Engine::ScriptComponent {};

}  // namespace Veko::Mirel
