// Registrations of the concrete tweeners: pooled through their parameterless constructors,
// loaded from authored data through their fields.
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"
#include "tween/engine/tweener.h"
#include "tween/tweeners/scene/scene_tweeners.h"
#include "tween/tweeners/value/value_tweeners.h"

namespace {

using Engine::Reflection::AsField;
using Veko::Mirel::TweenerAttribute;

// Target, values and axis mask, the fields every typed tweener saves.
template <class T>
void Typed(const char* name) {
    rttr::registration::class_<T>(name)
        .property("Target", &T::Target)(AsField())
        .property("From", &T::From)(AsField())
        .property("To", &T::To)(AsField())
        .property("EnableAxis", &T::EnableAxis)(AsField())
        .property("Axis", &T::Axis)(AsField());
    Engine::Boxed::RegisterSharedOwner<T>();
}

// Made only from code: no authoring description.
template <class T>
void CodeOnly(const char* name) {
    Engine::RegisterHeldClass<T>(name);
    Typed<T>(name);
}

template <class T>
void Authored(const char* name, const char* displayName, const char* group) {
    Engine::RegisterHeldClass<T>(name)(
        Engine::Reflection::Attributes(TweenerAttribute(Engine::String(displayName), Engine::String(group))));
    Typed<T>(name);
}

}  // namespace

RTTR_REGISTRATION {
    using namespace Veko::Mirel;

    CodeOnly<TweenBoolean>("Veko.Mirel.TweenBoolean");
    CodeOnly<TweenFloat>("Veko.Mirel.TweenFloat");
    CodeOnly<TweenDouble>("Veko.Mirel.TweenDouble");
    CodeOnly<TweenInteger>("Veko.Mirel.TweenInteger");
    CodeOnly<TweenLong>("Veko.Mirel.TweenLong");
    CodeOnly<TweenVector2>("Veko.Mirel.TweenVector2");
    CodeOnly<TweenVector3>("Veko.Mirel.TweenVector3");
    CodeOnly<TweenVector4>("Veko.Mirel.TweenVector4");
    CodeOnly<TweenColor>("Veko.Mirel.TweenColor");
    CodeOnly<TweenQuaternion>("Veko.Mirel.TweenQuaternion");
    CodeOnly<TweenRect>("Veko.Mirel.TweenRect");
    CodeOnly<TweenRectOffset>("Veko.Mirel.TweenRectOffset");
    CodeOnly<TweenString>("Veko.Mirel.TweenString");
    Authored<TweenTransform>("Veko.Mirel.TweenTransform", "Transform", "Transform");

#define VEKO_MIREL_EVENT(Name, Display)                                 \
    Authored<Name>("Veko.Mirel." #Name, Display, "Editor Event");       \
    rttr::registration::class_<Name>("Veko.Mirel." #Name).property("Event", &Name::Event)(AsField());
    VEKO_MIREL_EVENT(TweenEditorEventBoolean, "Boolean")
    VEKO_MIREL_EVENT(TweenEditorEventColor, "Color")
    VEKO_MIREL_EVENT(TweenEditorEventFloat, "Float")
    VEKO_MIREL_EVENT(TweenEditorEventInteger, "Integer")
    VEKO_MIREL_EVENT(TweenEditorEventQuaternion, "Quaternion")
    VEKO_MIREL_EVENT(TweenEditorEventRect, "Rect")
    VEKO_MIREL_EVENT(TweenEditorEventString, "String")
    VEKO_MIREL_EVENT(TweenEditorEventVector2, "Vector2")
    VEKO_MIREL_EVENT(TweenEditorEventVector3, "Vector3")
    VEKO_MIREL_EVENT(TweenEditorEventVector4, "Vector4")
#undef VEKO_MIREL_EVENT

#define VEKO_MIREL_PROPERTY(Name, Display) Authored<Name>("Veko.Mirel." #Name, Display, "Property");
    VEKO_MIREL_PROPERTY(TweenPropertyBoolean, "Boolean")
    VEKO_MIREL_PROPERTY(TweenPropertyColor, "Color")
    VEKO_MIREL_PROPERTY(TweenPropertyFloat, "Float")
    VEKO_MIREL_PROPERTY(TweenPropertyInteger, "Integer")
    VEKO_MIREL_PROPERTY(TweenPropertyQuaternion, "Quaternion")
    VEKO_MIREL_PROPERTY(TweenPropertyRect, "Rect")
    VEKO_MIREL_PROPERTY(TweenPropertyString, "String")
    VEKO_MIREL_PROPERTY(TweenPropertyVector2, "Vector2")
    VEKO_MIREL_PROPERTY(TweenPropertyVector3, "Vector3")
    VEKO_MIREL_PROPERTY(TweenPropertyVector4, "Vector4")
#undef VEKO_MIREL_PROPERTY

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
