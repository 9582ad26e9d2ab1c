#pragma once
// The legacy animation component: clips kept as named states, each with its own time, speed,
// weight and wrap mode. Playing states advance each frame (scaled time, after LateUpdate) and
// the clip of the heaviest one is applied to the object's transforms. Clips are shared assets;
// the states are this component's own.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/engine/behaviour.h"

namespace Engine {

enum class PlayMode : int32_t { StopSameLayer = 0, StopAll = 4 };

class AnimationState {
public:
    String Name() const { return name_; }
    Ref<AnimationClip> Clip() const { return clip_; }
    bool Enabled() const noexcept { return enabled_; }
    void Enabled(bool value) noexcept { enabled_ = value; }
    float Weight() const noexcept { return weight_; }
    void Weight(float value) noexcept { weight_ = value; targetWeight_ = value; fadeSpeed_ = 0.0f; }
    float Speed() const noexcept { return speed_; }
    void Speed(float value) noexcept { speed_ = value; }
    // Seconds (not wrapped: a looping state keeps counting).
    float Time() const noexcept { return time_; }
    void Time(float value) noexcept { time_ = value; }
    float NormalizedTime() const;
    void NormalizedTime(float value);
    float Length() const;
    Engine::WrapMode WrapMode() const noexcept { return wrapMode_; }
    void WrapMode(Engine::WrapMode value) noexcept { wrapMode_ = value; }
    int32_t Layer() const noexcept { return layer_; }
    void Layer(int32_t value) noexcept { layer_ = value; }

private:
    friend class Animation;
    String name_;
    Ref<AnimationClip> clip_;
    bool enabled_ = false;
    float weight_ = 0.0f;
    float targetWeight_ = 0.0f;
    float fadeSpeed_ = 0.0f;  // weight per second towards targetWeight_
    float speed_ = 1.0f;
    float time_ = 0.0f;
    Engine::WrapMode wrapMode_ = Engine::WrapMode::Default;
    int32_t layer_ = 0;
};

class Animation : public Behaviour {
public:
    // The default clip (played by Play() and on enable when PlayAutomatically).
    Ref<AnimationClip> Clip() const { return clip_; }
    // Also adds it as a state under its own name when missing.
    void Clip(Ref<AnimationClip> value);
    bool PlayAutomatically() const noexcept { return playAutomatically_; }
    void PlayAutomatically(bool value) noexcept { playAutomatically_ = value; }
    // The wrap mode of states whose clip has the Default mode.
    Engine::WrapMode WrapMode() const noexcept { return wrapMode_; }
    void WrapMode(Engine::WrapMode value) noexcept { wrapMode_ = value; }

    // Adds (or replaces) a state; ArgumentNullException for a null clip.
    void AddClip(const Ref<AnimationClip>& clip, const String& newName);
    void RemoveClip(const String& name);
    // Every state's clip, in state order; setting makes one state per clip under its name.
    std::vector<Ref<AnimationClip>> Clips() const;
    void Clips(std::vector<Ref<AnimationClip>> value);
    int32_t GetClipCount() const noexcept { return static_cast<int32_t>(states_.size()); }
    // The state of that name, or null.
    AnimationState* State(const String& name) const;
    AnimationState* operator[](const String& name) const { return State(name); }
    const std::vector<std::unique_ptr<AnimationState>>& States() const noexcept { return states_; }

    // False (with a warning) when there is no such state or no default clip. Stops the other
    // states of the layer (or all); an already playing state carries on from its time.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(const String& name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state in and the others of its layer (or all) out over fadeLength seconds.
    void CrossFade(const String& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Stop();
    void Stop(const String& name);
    void Rewind();
    void Rewind(const String& name);
    bool IsPlaying() const;
    bool IsPlaying(const String& name) const;
    // Applies the current states to the transforms without advancing time.
    void Sample();

    // Engine access: advances the states by dt seconds and applies them.
    void Advance(float dt);

protected:
    void ComponentAwake() override;
    void ComponentEnabled() override;

private:
    Engine::WrapMode EffectiveWrap(const AnimationState& s) const;
    void StopOthers(const AnimationState& keep, PlayMode mode, float fadeLength);
    AnimationState* Require(const String& name, const char* operation) const;

    Ref<AnimationClip> clip_;
    bool playAutomatically_ = true;
    Engine::WrapMode wrapMode_ = Engine::WrapMode::Default;
    std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace Engine
