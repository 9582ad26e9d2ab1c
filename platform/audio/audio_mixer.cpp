/*
 * Stores exposed float parameters by name and hands out the groups and snapshots that belong to a
 * mixer. Each group and snapshot keeps a raw pointer back to the mixer that created it, and a
 * snapshot writes its values through that pointer with SetFloat.
 */
#include "platform/audio/audio_mixer.h"

namespace Engine {
Ref<AudioMixer> AudioMixerGroup::AudioMixer() const { return Ref<Engine::AudioMixer>(mixer_); }

void AudioMixerSnapshot::TransitionTo(float /*timeToReach*/) {
    // A name that was never exposed is skipped, because SetFloat's false result is ignored.
    for (const auto& [name, value] : Values) mixer_->SetFloat(String(std::u16string_view(name)), value);
}

// Groups and snapshots are destroyed with the mixer, since their raw back pointers would dangle
// after it.
AudioMixer::~AudioMixer() {
    for (auto& g : groups_)
        if (g) Object::DestroyImmediate(g);
    for (auto& s : snapshots_)
        if (s) Object::DestroyImmediate(s);
}

// Exposing a name again overwrites both its default and its current value.
void AudioMixer::ExposeParameter(const String& name, float value) { params_[std::u16string(name.View())] = {value, value}; }

bool AudioMixer::SetFloat(const String& name, float value) {
    auto it = params_.find(std::u16string(name.View()));
    if (it == params_.end()) return false;
    it->second.Value = value;
    return true;
}

bool AudioMixer::GetFloat(const String& name, float& value) const {
    auto it = params_.find(std::u16string(name.View()));
    if (it == params_.end()) return false;
    value = it->second.Value;
    return true;
}

bool AudioMixer::ClearFloat(const String& name) {
    auto it = params_.find(std::u16string(name.View()));
    if (it == params_.end()) return false;
    // Goes back to the value given to ExposeParameter, undoing earlier SetFloat calls and
    // snapshots.
    it->second.Value = it->second.Default;
    return true;
}

Ref<AudioMixerGroup> AudioMixer::AddGroup(const String& path) {
    auto g = Object::Create<AudioMixerGroup>(path, this);
    groups_.push_back(g);
    return g;
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const String& subPath) const {
    std::vector<Ref<AudioMixerGroup>> out;
    for (const auto& g : groups_)
        if (g && g->Name().View().find(subPath.View()) != std::u16string_view::npos) out.push_back(g);
    return out;
}

Ref<AudioMixerSnapshot> AudioMixer::AddSnapshot(const String& name) {
    auto s = Object::Create<AudioMixerSnapshot>(name, this);
    snapshots_.push_back(s);
    return s;
}

Ref<AudioMixerSnapshot> AudioMixer::FindSnapshot(const String& name) const {
    for (const auto& s : snapshots_)
        if (s && s->Name() == name) return s;
    return Ref<AudioMixerSnapshot>();
}
}  // namespace Engine
