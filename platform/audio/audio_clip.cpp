/*
 * Builds clips and refuses impossible formats with an exception.
 */
#include "platform/audio/audio_clip.h"

#include "platform/lang/exceptions.h"

namespace Engine {
AudioClip::AudioClip(String name, int32_t samples, int32_t channels, int32_t frequency)
    : Object(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {
    // A throw here abandons the half-built object, so no clip exists with a frequency below 1 and
    // Length can divide by it. Zero samples pass and give a length of 0.
    if (samples < 0) throw ArgumentException("Length of created clip must be larger than 0", "lengthSamples");
    if (channels < 1) throw ArgumentException("Number of channels in created clip must be greater than 0", "channels");
    if (frequency < 1) throw ArgumentException("Frequency in created clip must be greater than 0", "frequency");
}

Ref<AudioClip> AudioClip::Create(const String& name, int32_t lengthSamples, int32_t channels, int32_t frequency) {
    return Object::Create<AudioClip>(name, lengthSamples, channels, frequency);
}
}  // namespace Engine
