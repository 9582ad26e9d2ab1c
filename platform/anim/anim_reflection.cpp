// Registrations of the animation components.
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/asset_type_registry.h"
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"

// Registers the animation data from the inside out: enumerations first, then the parameter,
// condition, transition, state and layer classes, and last the controller that holds them. Those
// inner classes are plain values, built as objects rather than RTTR's default shared pointers.
// AnimationClip and AnimatorController are assets instead, so each also gets a factory under its
// "$type" name, and that string must match the files. The static_casts are needed where getter and
// setter share one name, as with Length or Speed: they pick the overload by signature, and must
// change along with it, noexcept included.
RTTR_REGISTRATION {
    using namespace Engine;
    using rttr::registration;
    using rttr::value;
    using Reflection::AsField;
    using ctor = rttr::policy::ctor;

    // Controller files ("$type": "AnimatorController") and clip files ("$type": "AnimationClip"),
    // so authored entities carry their animator's parameters, layers and states.
    registration::enumeration<AnimatorControllerParameterType>("Engine.AnimatorControllerParameterType")(
        value("Float", AnimatorControllerParameterType::Float), value("Int", AnimatorControllerParameterType::Int),
        value("Bool", AnimatorControllerParameterType::Bool), value("Trigger", AnimatorControllerParameterType::Trigger));
    registration::enumeration<AnimatorConditionMode>("Engine.AnimatorConditionMode")(
        value("If", AnimatorConditionMode::If), value("IfNot", AnimatorConditionMode::IfNot),
        value("Greater", AnimatorConditionMode::Greater), value("Less", AnimatorConditionMode::Less),
        value("Equals", AnimatorConditionMode::Equals), value("NotEqual", AnimatorConditionMode::NotEqual));
    registration::class_<AnimationClip>("Engine.AnimationClip")
        .property("Length", static_cast<float (AnimationClip::*)() const>(&AnimationClip::Length),
                  static_cast<void (AnimationClip::*)(float) noexcept>(&AnimationClip::Length))
        .property("FrameRate", static_cast<float (AnimationClip::*)() const noexcept>(&AnimationClip::FrameRate),
                  static_cast<void (AnimationClip::*)(float) noexcept>(&AnimationClip::FrameRate));
    RegisterAssetType<AnimationClip>("AnimationClip", [] { return Object::Create<AnimationClip>(); });
    registration::class_<AnimatorControllerParameter>("Engine.AnimatorControllerParameter")
        .constructor<>()(ctor::as_object)
        .property("Name", &AnimatorControllerParameter::Name)(AsField())
        .property("Type", &AnimatorControllerParameter::Type)(AsField())
        .property("DefaultFloat", &AnimatorControllerParameter::DefaultFloat)(AsField())
        .property("DefaultInt", &AnimatorControllerParameter::DefaultInt)(AsField())
        .property("DefaultBool", &AnimatorControllerParameter::DefaultBool)(AsField());
    registration::class_<AnimatorCondition>("Engine.AnimatorCondition")
        .constructor<>()(ctor::as_object)
        .property("Mode", &AnimatorCondition::Mode)(AsField())
        .property("Parameter", &AnimatorCondition::Parameter)(AsField())
        .property("Threshold", &AnimatorCondition::Threshold)(AsField());
    registration::class_<AnimatorStateTransition>("Engine.AnimatorStateTransition")
        .constructor<>()(ctor::as_object)
        .property("From", &AnimatorStateTransition::From)(AsField())
        .property("To", &AnimatorStateTransition::To)(AsField())
        .property("Conditions", &AnimatorStateTransition::Conditions)(AsField())
        .property("HasExitTime", &AnimatorStateTransition::HasExitTime)(AsField())
        .property("ExitTime", &AnimatorStateTransition::ExitTime)(AsField())
        .property("Duration", &AnimatorStateTransition::Duration)(AsField());
    registration::class_<AnimatorState>("Engine.AnimatorState")
        .constructor<>()(ctor::as_object)
        .property("Name", &AnimatorState::Name)(AsField())
        .property("Motion", &AnimatorState::Motion)(AsField())
        .property("Speed", &AnimatorState::Speed)(AsField());
    registration::class_<AnimatorControllerLayer>("Engine.AnimatorControllerLayer")
        .constructor<>()(ctor::as_object)
        .property("Name", &AnimatorControllerLayer::Name)(AsField())
        .property("DefaultWeight", &AnimatorControllerLayer::DefaultWeight)(AsField())
        .property("States", &AnimatorControllerLayer::States)(AsField())
        .property("DefaultState", &AnimatorControllerLayer::DefaultState)(AsField())
        .property("Transitions", &AnimatorControllerLayer::Transitions)(AsField());
    registration::class_<AnimatorController>("Engine.AnimatorController")
        .property("Parameters", &AnimatorController::Parameters)(AsField())
        .property("Layers", &AnimatorController::Layers)(AsField());
    RegisterAssetType<AnimatorController>("AnimatorController", [] { return Object::Create<AnimatorController>(); });

    RegisterComponent<Animator>("Animator")
        .property("Speed", static_cast<float (Animator::*)() const>(&Animator::Speed),
                  static_cast<void (Animator::*)(float)>(&Animator::Speed))
        .property("Controller", static_cast<Ref<AnimatorController> (Animator::*)() const>(&Animator::Controller),
                  static_cast<void (Animator::*)(Ref<AnimatorController>)>(&Animator::Controller));
}
