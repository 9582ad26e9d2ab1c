// Registrations of the audio components.
#include "platform/audio/audio_source.h"
#include "platform/engine/component_registry.h"

// Registers both audio components by name; the source offers Loop and PlayOnAwake as properties,
// the listener none. The casts choose between getter and setter overloads that share a name.
RTTR_REGISTRATION {
    using namespace Engine;
    RegisterComponent<AudioSource>("AudioSource")
        .property("Loop", static_cast<bool (AudioSource::*)() const>(&AudioSource::Loop),
                  static_cast<void (AudioSource::*)(bool)>(&AudioSource::Loop))
        .property("PlayOnAwake", static_cast<bool (AudioSource::*)() const>(&AudioSource::PlayOnAwake),
                  static_cast<void (AudioSource::*)(bool)>(&AudioSource::PlayOnAwake));
    RegisterComponent<AudioListener>("AudioListener");
}
