// Registrations of the mixer and blend-shape tweeners, with the settings authored data keeps.
#include "tween/tweeners/setting/setting_tweeners.h"
#include "tween/tweeners/tweener_registration.h"

// RTTR runs this block during static initialisation, before main. Each tweener is registered twice
// under one name: Authored takes the type and its labels, then class_ adds the setting that picks
// what is animated. Lookups use the quoted names, so changing a string changes what they find,
// while renaming a C++ member alone does not.
RTTR_REGISTRATION {
    using namespace Veko::Mirel;
    using namespace Veko::Mirel::Registration;
    using Engine::Reflection::AsField;

    Authored<TweenAudioMixerProperty>("Veko.Mirel.TweenAudioMixerProperty", "Property", "Audio Mixer");
    rttr::registration::class_<TweenAudioMixerProperty>("Veko.Mirel.TweenAudioMixerProperty")
        .property("Property", &TweenAudioMixerProperty::Property)(AsField());
    Authored<TweenAudioMixerVolume>("Veko.Mirel.TweenAudioMixerVolume", "Volume", "Audio Mixer");
    rttr::registration::class_<TweenAudioMixerVolume>("Veko.Mirel.TweenAudioMixerVolume")
        .property("Group", &TweenAudioMixerVolume::Group)(AsField());
    Authored<TweenBlendShapeWeight>("Veko.Mirel.TweenBlendShapeWeight", "Blend Shape Weight", "Skinned Mesh Renderer");
    rttr::registration::class_<TweenBlendShapeWeight>("Veko.Mirel.TweenBlendShapeWeight")
        .property("BlendShapeIndex", &TweenBlendShapeWeight::BlendShapeIndex)(AsField());
}
