// Registrations of the scene-component tweeners.
#include "tween/tweeners/scene/scene_tweeners.h"
#include "tween/tweeners/tweener_registration.h"

// The macro turns each class identifier into its registered name, so TweenPosition becomes
// "Veko.Mirel.TweenPosition"; renaming a class changes that string too, and a lookup by the old
// name would miss it. Display texts are not unique: "Position" appears under Transform, Rigidbody
// and Rigidbody2D, and only the group tells them apart. TweenParticleSystem stands outside the
// list because it also exposes two settings; its class_ call must use the same type and name as
// its Authored call so that RandStart and WithChildren join the same registration. A scene tweener
// that gains a setting needs a class_ call of this kind as well.
RTTR_REGISTRATION {
    using namespace Veko::Mirel;
    using namespace Veko::Mirel::Registration;
    using Engine::Reflection::AsField;

#define VEKO_MIREL_SCENE(Name, Display, Group) Authored<Name>("Veko.Mirel." #Name, Display, Group);
    VEKO_MIREL_SCENE(TweenPosition, "Position", "Transform")
    VEKO_MIREL_SCENE(TweenEulerAngles, "Euler Angles", "Transform")
    VEKO_MIREL_SCENE(TweenRotation, "Rotation", "Transform")
    VEKO_MIREL_SCENE(TweenScale, "Scale", "Transform")
    VEKO_MIREL_SCENE(TweenRigidbodyPosition, "Position", "Rigidbody")
    VEKO_MIREL_SCENE(TweenRigidbodyRotation, "Rotation", "Rigidbody")
    VEKO_MIREL_SCENE(TweenRigidbodyEulerAngles, "Euler Angles", "Rigidbody")
    VEKO_MIREL_SCENE(TweenRigidbody2DPosition, "Position", "Rigidbody2D")
    VEKO_MIREL_SCENE(TweenRigidbody2DRotation, "Rotation", "Rigidbody2D")
    VEKO_MIREL_SCENE(TweenLightColor, "Color", "Light")
    VEKO_MIREL_SCENE(TweenLightIntensity, "Intensity", "Light")
    VEKO_MIREL_SCENE(TweenLightRange, "Range", "Light")
    VEKO_MIREL_SCENE(TweenLineRendererStartColor, "Start Color", "Line Renderer")
    VEKO_MIREL_SCENE(TweenLineRendererEndColor, "End Color", "Line Renderer")
    VEKO_MIREL_SCENE(TweenLineRendererStartWidth, "Start Width", "Line Renderer")
    VEKO_MIREL_SCENE(TweenLineRendererEndWidth, "End Width", "Line Renderer")
    VEKO_MIREL_SCENE(TweenTrailRendererStartWidth, "Start Width", "Trail Renderer")
    VEKO_MIREL_SCENE(TweenTrailRendererEndWidth, "End Width", "Trail Renderer")
    VEKO_MIREL_SCENE(TweenTrailRendererTime, "Time", "Trail Renderer")
    VEKO_MIREL_SCENE(TweenSpriteColor, "Color", "Sprite")
    VEKO_MIREL_SCENE(TweenSpriteAlpha, "Alpha", "Sprite")
    VEKO_MIREL_SCENE(TweenVideoPlaybackSpeed, "Playback Speed", "Video")
    VEKO_MIREL_SCENE(TweenSceneObjectActive, "Active", "Scene Object")
    VEKO_MIREL_SCENE(TweenFogColor, "Fog Color", "Render Settings")
    VEKO_MIREL_SCENE(TweenTimeScale, "Time Scale", "Time")
    VEKO_MIREL_SCENE(TweenSelfTimeScale, "Self Time Scale", "Time")
#undef VEKO_MIREL_SCENE
    Authored<TweenParticleSystem>("Veko.Mirel.TweenParticleSystem", "Particle System", "Effect");
    rttr::registration::class_<TweenParticleSystem>("Veko.Mirel.TweenParticleSystem")
        .property("RandStart", &TweenParticleSystem::RandStart)(AsField())
        .property("WithChildren", &TweenParticleSystem::WithChildren)(AsField());

}
