/*
 * Keeps the playback clock of audio sources. A source joins a shared pre-render registry when it
 * awakes, and the registry's callback feeds the unscaled frame delta to Advance unless the
 * listener is paused. Play and its variants only set flags, delays and remaining times; Advance
 * then uses them up.
 */
#include "platform/engine/phase_registry.h"
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/host.h"
#include "platform/engine/time.h"
#include "platform/lang/log.h"
#include "platform/math/mathf.h"

namespace Engine {
namespace {
struct ListenerState {
    float Volume = 1.0f;
    bool Paused = false;
};
// A local static is built on first use, so the state is ready whichever caller comes first.
ListenerState& Listener() {
    static ListenerState state;
    return state;
}

PhaseRegistry<AudioSource>& Sources() {
    static PhaseRegistry<AudioSource> sources(HostPhase::PreRender, [](AudioSource& s) {
        if (!Listener().Paused) s.Advance(Time::UnscaledDeltaTime());
    });
    return sources;
}
}  // namespace

float AudioListener::Volume() { return Listener().Volume; }
void AudioListener::Volume(float value) { Listener().Volume = Mathf::Clamp01(value); }
bool AudioListener::Pause() { return Listener().Paused; }
void AudioListener::Pause(bool value) { Listener().Paused = value; }

void AudioSource::ComponentAwake() {
    Sources().Add(*this);
}

void AudioSource::ComponentEnabled() {
    if (playOnAwake_ && clip_ && !playing_) Play();
}

void AudioSource::ComponentDisabled() { Stop(); }

void AudioSource::Clip(const Ref<AudioClip>& value) {
    // Stop also rewinds to 0 and drops any delay and one-shots; assigning the same clip again
    // leaves playback alone.
    if (value != clip_) Stop();
    clip_ = value;
}

void AudioSource::Volume(float value) { volume_ = Mathf::Clamp01(value); }
void AudioSource::SpatialBlend(float value) { spatialBlend_ = Mathf::Clamp01(value); }
Ref<AudioMixerGroup> AudioSource::OutputAudioMixerGroup() const { return output_; }
void AudioSource::OutputAudioMixerGroup(const Ref<AudioMixerGroup>& value) { output_ = value; }

void AudioSource::Time(float value) {
    const float length = clip_ ? clip_->Length() : 0.0f;
    time_ = Mathf::Clamp(value, 0.0f, length);
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delay) {
    if (!clip_) {
        Log::Warning("AudioSource.Play: no audio clip has been assigned");
        return;
    }
    // Only a source that is already running restarts from 0. A paused or stopped one keeps its
    // time, so a position set beforehand is honoured.
    if (playing_ && !paused_) time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    delay_ = std::max(0.0f, delay);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float /*volumeScale*/) {
    if (!clip) {
        Log::Error("PlayOneShot was called with a null AudioClip.");
        return;
    }
    // The pitch is read once, here: a 3 second clip at pitch 2 lasts 1.5 seconds even if the pitch
    // changes later. The floor prevents division by zero.
    oneShots_.push_back(clip->Length() / std::max(std::fabs(pitch_), 1e-6f));
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    delay_ = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Advance(double dt) {
    // Pausing the source freezes its delay and one-shots too.
    if (paused_) return;
    for (double& left : oneShots_) left -= dt;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](double left) { return left <= 0.0; }), oneShots_.end());
    if (!playing_ || !clip_) return;
    if (delay_ > 0.0) {
        // With 0.010 s of delay left and a 0.016 s frame, delay_ becomes -0.006, so the clip
        // advances by 0.006 s in this same frame.
        delay_ -= dt;
        if (delay_ > 0.0) return;
        dt = -delay_;  // the part of the frame after the delay ran out
        delay_ = 0.0;
    }
    const double length = clip_->Length();
    double t = time_ + dt * pitch_;
    if (t >= length) {
        if (loop_ && length > 0.0) {
            // Keeps the overshoot: 4.5 s into a 2 s clip continues at 0.5 s. An empty clip takes
            // the other branch, as fmod by zero gives NaN.
            t = std::fmod(t, length);
        } else {
            Stop();
            return;
        }
    }
    time_ = static_cast<float>(t);
}
}  // namespace Engine
