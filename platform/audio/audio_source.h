#pragma once
// Plays a clip with volume, pitch and loop settings. Time advances with the frame's unscaled
// delta (pitch scales it) while playing and not paused; a clip that does not loop stops at its
// end. One-shots are counted while they last. AudioListener::Pause holds every source.
#include <cstdint>
#include <vector>
#include "platform/audio/audio_clip.h"
#include "platform/engine/behaviour.h"

namespace Engine {
class AudioMixerGroup;

class AudioSource : public Behaviour {
public:
    Ref<AudioClip> Clip() const { return clip_; }
    // Changing the clip stops playback.
    void Clip(const Ref<AudioClip>& value);
    float Volume() const noexcept { return volume_; }
    void Volume(float value);
    float Pitch() const noexcept { return pitch_; }
    void Pitch(float value) noexcept { pitch_ = value; }
    bool Loop() const noexcept { return loop_; }
    void Loop(bool value) noexcept { loop_ = value; }
    bool Mute() const noexcept { return mute_; }
    void Mute(bool value) noexcept { mute_ = value; }
    bool PlayOnAwake() const noexcept { return playOnAwake_; }
    void PlayOnAwake(bool value) noexcept { playOnAwake_ = value; }
    float SpatialBlend() const noexcept { return spatialBlend_; }
    void SpatialBlend(float value);
    Ref<AudioMixerGroup> OutputAudioMixerGroup() const;
    void OutputAudioMixerGroup(const Ref<AudioMixerGroup>& value);

    // Seconds into the clip; set clamps into the clip.
    float Time() const noexcept { return time_; }
    void Time(float value);
    bool IsPlaying() const noexcept { return playing_ && !paused_ && delay_ <= 0.0; }
    // Active one-shots (their clips finish on their own).
    int32_t OneShotCount() const noexcept { return static_cast<int32_t>(oneShots_.size()); }

    // From the start (or the set time); without a clip logs a warning.
    void Play();
    void PlayDelayed(float delay);
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // Engine access: advances by dt seconds of unscaled time.
    void Advance(double dt);

protected:
    void ComponentAwake() override;
    void ComponentEnabled() override;
    void ComponentDisabled() override;

private:
    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> output_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float time_ = 0.0f;
    double delay_ = 0.0;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<double> oneShots_;  // seconds left of each
};

class AudioListener : public Behaviour {
public:
    // Master volume 0..1.
    static float Volume();
    static void Volume(float value);
    // Holds every source's time while set.
    static bool Pause();
    static void Pause(bool value);
};
}  // namespace Engine
