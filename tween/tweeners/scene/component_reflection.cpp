// Registrations of the animation, audio, camera, anchor and ambient-light tweeners.
#include "platform/engine/component_registry.h"
#include "tween/tweeners/scene/component_tweeners.h"
#include "tween/tweeners/tweener_registration.h"

// RTTR runs this block during static initialisation, before main for code linked into the program.
// Authored registers each tweener first; the later class_ calls repeat the same type and name
// string to add its settings as properties. VEKO_MIREL_STATE_FIELDS(TweenAnimatorTime), for
// example, expands to the name "Veko.Mirel.TweenAnimatorTime" with Layer, State and Fade. Those
// fields are declared in a shared base but are registered on each concrete class, so a new setting
// in such a base needs a line for every derived tweener. Types without settings of their own, such
// as TweenAnchor, need only the first list.
RTTR_REGISTRATION {
    using namespace Veko::Mirel;
    using namespace Veko::Mirel::Registration;
    using Engine::Reflection::AsField;

#define VEKO_MIREL_COMPONENT(Name, Display, Group) Authored<Name>("Veko.Mirel." #Name, Display, Group);
    VEKO_MIREL_COMPONENT(TweenAmbientLightColor, "Ambient Light Color", "Render Settings")
    VEKO_MIREL_COMPONENT(TweenAnchor, "Anchor", "Rect Transform")
    VEKO_MIREL_COMPONENT(TweenAnchorMax, "Anchor Max", "Rect Transform")
    VEKO_MIREL_COMPONENT(TweenAnchorMin, "Anchor Min", "Rect Transform")
    VEKO_MIREL_COMPONENT(TweenAnchoredPosition, "Anchored Position", "Rect Transform")
    VEKO_MIREL_COMPONENT(TweenAnchoredPosition3D, "Anchored Position 3D", "Rect Transform")
    VEKO_MIREL_COMPONENT(TweenAudioSourcePitch, "Pitch", "Audio Source")
    VEKO_MIREL_COMPONENT(TweenAudioSourceVolume, "Volume", "Audio Source")
    VEKO_MIREL_COMPONENT(TweenBehaviourEnabled, "Enabled", "Behaviour")
    VEKO_MIREL_COMPONENT(TweenCameraAspect, "Aspect", "Camera")
    VEKO_MIREL_COMPONENT(TweenCameraColor, "Color", "Camera")
    VEKO_MIREL_COMPONENT(TweenCameraFarClipPlane, "Far Clip Plane", "Camera")
    VEKO_MIREL_COMPONENT(TweenCameraFieldOfView, "Field Of View", "Camera")
    VEKO_MIREL_COMPONENT(TweenCameraNearClipPlane, "Near Clip Plane", "Camera")
    VEKO_MIREL_COMPONENT(TweenCameraOrthographicSize, "Orthographic Size", "Camera")
    VEKO_MIREL_COMPONENT(TweenCameraViewportRect, "Viewport Rect", "Camera")
    VEKO_MIREL_COMPONENT(TweenAnimationNormalizedTime, "Normalized Time", "Animation")
    VEKO_MIREL_COMPONENT(TweenAnimationTime, "Time", "Animation")
    VEKO_MIREL_COMPONENT(TweenAnimatorLayerWeight, "Layer Weight", "Animator")
    VEKO_MIREL_COMPONENT(TweenAnimatorNormalizedTime, "Normalized Time", "Animator")
    VEKO_MIREL_COMPONENT(TweenAnimatorTime, "Time", "Animator")
    VEKO_MIREL_COMPONENT(TweenAnimatorParameterBool, "Parameter Bool", "Animator")
    VEKO_MIREL_COMPONENT(TweenAnimatorParameterFloat, "Parameter Float", "Animator")
    VEKO_MIREL_COMPONENT(TweenAnimatorParameterInteger, "Parameter Integer", "Animator")
    VEKO_MIREL_COMPONENT(TweenAnimatorParameterTrigger, "Parameter Trigger", "Animator")
    VEKO_MIREL_COMPONENT(TweenAudioMixerProperty, "Property", "Audio Mixer")
    VEKO_MIREL_COMPONENT(TweenAudioMixerVolume, "Volume", "Audio Mixer")
    VEKO_MIREL_COMPONENT(TweenBlendShapeWeight, "Blend Shape Weight", "Skinned Mesh Renderer")
#undef VEKO_MIREL_COMPONENT

    rttr::registration::class_<TweenAnimationNormalizedTime>("Veko.Mirel.TweenAnimationNormalizedTime")
        .property("Clip", &TweenAnimationNormalizedTime::Clip)(AsField());
    rttr::registration::class_<TweenAnimationTime>("Veko.Mirel.TweenAnimationTime")
        .property("Clip", &TweenAnimationTime::Clip)(AsField());
    rttr::registration::class_<TweenAnimatorLayerWeight>("Veko.Mirel.TweenAnimatorLayerWeight")
        .property("Layer", &TweenAnimatorLayerWeight::Layer)(AsField());
#define VEKO_MIREL_STATE_FIELDS(Name)                          \
    rttr::registration::class_<Name>("Veko.Mirel." #Name)      \
        .property("Layer", &Name::Layer)(AsField())            \
        .property("State", &Name::State)(AsField())            \
        .property("Fade", &Name::Fade)(AsField());
    VEKO_MIREL_STATE_FIELDS(TweenAnimatorNormalizedTime)
    VEKO_MIREL_STATE_FIELDS(TweenAnimatorTime)
#undef VEKO_MIREL_STATE_FIELDS
#define VEKO_MIREL_PARAMETER_FIELD(Name) \
    rttr::registration::class_<Name>("Veko.Mirel." #Name).property("Parameter", &Name::Parameter)(AsField());
    VEKO_MIREL_PARAMETER_FIELD(TweenAnimatorParameterBool)
    VEKO_MIREL_PARAMETER_FIELD(TweenAnimatorParameterFloat)
    VEKO_MIREL_PARAMETER_FIELD(TweenAnimatorParameterInteger)
    VEKO_MIREL_PARAMETER_FIELD(TweenAnimatorParameterTrigger)
#undef VEKO_MIREL_PARAMETER_FIELD
    rttr::registration::class_<TweenAudioMixerProperty>("Veko.Mirel.TweenAudioMixerProperty")
        .property("Property", &TweenAudioMixerProperty::Property)(AsField());
    rttr::registration::class_<TweenAudioMixerVolume>("Veko.Mirel.TweenAudioMixerVolume")
        .property("Group", &TweenAudioMixerVolume::Group)(AsField());
    rttr::registration::class_<TweenBlendShapeWeight>("Veko.Mirel.TweenBlendShapeWeight")
        .property("BlendShapeIndex", &TweenBlendShapeWeight::BlendShapeIndex)(AsField());

    Engine::RegisterComponent<TweenPathPointData>("Veko.Mirel.TweenPathPointData");
}
