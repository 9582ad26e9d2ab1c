#pragma once
// Sound data as far as playback timing needs it: samples per channel, channels and frequency.
#include <cstdint>
#include "platform/engine/object.h"

namespace Engine {
class AudioClip : public Object {
public:
    // ArgumentException for a negative sample count or channels / frequency below 1.
    AudioClip(String name, int32_t samples, int32_t channels, int32_t frequency);
    static Ref<AudioClip> Create(const String& name, int32_t lengthSamples, int32_t channels, int32_t frequency);
    int32_t Samples() const noexcept { return samples_; }
    int32_t Channels() const noexcept { return channels_; }
    int32_t Frequency() const noexcept { return frequency_; }
    // Seconds: samples / frequency.
    float Length() const noexcept { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

private:
    int32_t samples_;
    int32_t channels_;
    int32_t frequency_;
};
}  // namespace Engine
