#pragma once
// A mixer asset: groups by path, snapshots of exposed float parameters, and the parameters
// themselves. TransitionTo applies a snapshot's values at once (no timed blend here).
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "platform/engine/object.h"

namespace Engine {
class AudioMixer;

class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(String name, AudioMixer* mixer) : Object(std::move(name)), mixer_(mixer) {}
    Ref<Engine::AudioMixer> AudioMixer() const;

private:
    Engine::AudioMixer* mixer_;
};

class AudioMixerSnapshot : public Object {
public:
    AudioMixerSnapshot(String name, AudioMixer* mixer) : Object(std::move(name)), mixer_(mixer) {}
    std::map<std::u16string, float> Values;
    // Applies the snapshot's values to the mixer (the time is accepted; the change is immediate).
    void TransitionTo(float timeToReach);

private:
    AudioMixer* mixer_;
};

class AudioMixer : public Object {
public:
    explicit AudioMixer(String name) : Object(std::move(name)) {}
    // Declares an exposed parameter with its starting value.
    void ExposeParameter(const String& name, float value);
    // False (and nothing changed) for a name that is not exposed.
    bool SetFloat(const String& name, float value);
    bool GetFloat(const String& name, float& value) const;
    bool ClearFloat(const String& name);

    Ref<AudioMixerGroup> AddGroup(const String& path);
    // Groups whose path contains subPath ("Master" finds "Master" and "Master/Music").
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(const String& subPath) const;
    Ref<AudioMixerSnapshot> AddSnapshot(const String& name);
    // Empty when none has that name.
    Ref<AudioMixerSnapshot> FindSnapshot(const String& name) const;
    ~AudioMixer() override;

private:
    struct Param {
        float Default = 0.0f;
        float Value = 0.0f;
    };
    std::map<std::u16string, Param> params_;
    std::vector<Ref<AudioMixerGroup>> groups_;
    std::vector<Ref<AudioMixerSnapshot>> snapshots_;
};
}  // namespace Engine
