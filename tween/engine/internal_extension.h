#pragma once
// Small helpers the tweeners share: material and shader lookups, gradient and curve mirroring,
// rotation about a point, audio mixer volume in 0..1, and rectangle insets.
#include "platform/audio/audio_mixer.h"
#include "platform/engine/ref.h"
#include "platform/lang/string.h"
#include "platform/math/animation_curve.h"
#include "platform/math/gradient.h"
#include "platform/math/rect.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"

namespace Veko::Mirel::InternalExtension {

// Decibels of an exposed mixer volume at 0 and at 1.
inline float AudioMixerMinVolume = -80.0f;
inline float AudioMixerMaxVolume = 0.0f;

// The shared material of the slot; empty for a slot outside the renderer's materials.
Engine::Ref<Engine::Material> GetMaterial(const Engine::Ref<Engine::Renderer>& renderer, int32_t materialIndex);
// A texture's "_ST" vector name is looked up as the texture's own name.
bool ContainsProperty(const Engine::Ref<Engine::Shader>& shader, const Engine::String& propertyName);
// Mirrors the keys in time, in place.
void Reverse(Engine::Gradient& gradient);
Engine::AnimationCurve& Reverse(Engine::AnimationCurve& curve);
// point turned by the Euler angles rotation about center.
Engine::Vector3 Rotate(Engine::Vector3 point, Engine::Vector3 center, Engine::Vector3 rotation);
// volume clamped to 0..1, written to the exposed parameter groupName + "Volume" in decibels.
const Engine::Ref<Engine::AudioMixer>& SetVolume(const Engine::Ref<Engine::AudioMixer>& mixer,
                                                 const Engine::String& groupName, float volume);
// The exposed parameter groupName + "Volume" mapped back to 0..1, not clamped.
float GetVolume(const Engine::Ref<Engine::AudioMixer>& mixer, const Engine::String& groupName);
Engine::Rect Reduce(Engine::Rect rect, float reduceSize);
Engine::Rect Expand(Engine::Rect rect, float expandSize);

}  // namespace Veko::Mirel::InternalExtension
