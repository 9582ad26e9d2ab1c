/*
 * Implements the stateless helpers for materials, shaders, curves, points, mixer volume and
 * rectangles. Each works only on its arguments, and SetVolume and GetVolume are linked by building
 * the same parameter name and using the same decibel bounds. References to renderers, shaders and
 * mixers are dereferenced without a null test.
 */
#include "tween/engine/internal_extension.h"

#include <algorithm>
#include <vector>

#include "platform/math/quaternion.h"
#include "tween/engine/tween_value.h"

namespace Veko::Mirel::InternalExtension {

Engine::Ref<Engine::Material> GetMaterial(const Engine::Ref<Engine::Renderer>& renderer, int32_t materialIndex) {
    const auto& materials = renderer->SharedMaterials();
    // With two materials, slots 0 and 1 pass, while -1 and 2 give an empty reference.
    if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= materials.size()) return {};
    return materials[static_cast<size_t>(materialIndex)];
}

bool ContainsProperty(const Engine::Ref<Engine::Shader>& shader, const Engine::String& propertyName) {
    Engine::String name = propertyName;
    if (name.EndsWith("_ST", Engine::StringComparison::Ordinal)) name = name.Replace("_ST", "");
    const auto& ids = shader->PropertyIds();
    return std::any_of(ids.begin(), ids.end(),
                       [&](int32_t id) { return Engine::Shader::IDToProperty(id) == name; });
}

void Reverse(Engine::Gradient& gradient) { Detail::ReverseGradient(gradient); }

Engine::AnimationCurve& Reverse(Engine::AnimationCurve& curve) {
    const auto& keys = curve.Keys();
    std::vector<Engine::Keyframe> reversed;
    reversed.reserve(keys.size());
    // Walking backwards keeps the mirrored times ascending. A key at 0.25 with tangents in 2 and
    // out 3 moves to 0.75 with in -3 and out -2: the sides swap and the slopes change sign. The
    // mirror is about 0.5, so it suits curves over 0..1; a key at 2 would land at -1.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        reversed.emplace_back(1.0f - it->Time, it->Value, -it->OutTangent, -it->InTangent);
    curve.Keys(std::move(reversed));
    return curve;
}

Engine::Vector3 Rotate(Engine::Vector3 point, Engine::Vector3 center, Engine::Vector3 rotation) {
    return center + Engine::Quaternion::Euler(rotation) * (point - center);
}

namespace {
Engine::String VolumeParameter(const Engine::String& groupName) { return groupName + "Volume"; }
}  // namespace

const Engine::Ref<Engine::AudioMixer>& SetVolume(const Engine::Ref<Engine::AudioMixer>& mixer,
                                                 const Engine::String& groupName, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Linear in decibels, not in amplitude: with the default bounds, 0.5 gives -80 + 80 * 0.5 =
    // -40.
    mixer->SetFloat(VolumeParameter(groupName),
                    AudioMixerMinVolume + (AudioMixerMaxVolume - AudioMixerMinVolume) * volume);
    return mixer;
}

float GetVolume(const Engine::Ref<Engine::AudioMixer>& mixer, const Engine::String& groupName) {
    float value = 0.0f;
    mixer->GetFloat(VolumeParameter(groupName), value);
    // Inverse of the mapping in SetVolume: -40 gives 40 / 80 = 0.5 with the default bounds.
    return (value - AudioMixerMinVolume) / (AudioMixerMaxVolume - AudioMixerMinVolume);
}

// Insets by s on each side, so a size shrinks by 2 * s: width 100 with s 10 becomes 80. An s above
// half the size makes it negative.
Engine::Rect Reduce(Engine::Rect rect, float s) {
    return {rect.X() + s, rect.Y() + s, rect.Width() - 2 * s, rect.Height() - 2 * s};
}
Engine::Rect Expand(Engine::Rect rect, float s) {
    return {rect.X() - s, rect.Y() - s, rect.Width() + 2 * s, rect.Height() + 2 * s};
}

}  // namespace Veko::Mirel::InternalExtension
