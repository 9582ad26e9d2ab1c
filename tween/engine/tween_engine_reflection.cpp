// Registrations of the tween engine: enumerations, the tweener root, events, value events and
// tween data (authored data load through these; pooled classes are made through them).
#include "platform/engine/held_class.h"
#include "platform/lang/reflection_registration.h"
#include "tween/engine/tween_data.h"
#include "tween/engine/tween_enums.h"
#include "tween/engine/tween_event.h"
#include "tween/engine/tweener.h"
#include "tween/engine/value_events.h"

namespace {

// Registers one lifecycle event class under the given name, with a default constructor and no
// property of its own; the Event property is registered separately, on TweenEvent. E cannot be
// deduced from the name, so each call spells out both, as in
// RegisterLifecycleEvent<OnPlayEvent>("Veko.Mirel.OnPlayEvent"). Nothing checks that the two
// agree: a wrong string still compiles and registers the class under that wrong name. A new
// lifecycle event needs its own call in the registration block below, and E must be default
// constructible.
template <typename E>
void RegisterLifecycleEvent(const char* name) {
    // The template keyword is needed because class_<E> depends on E; without it the compiler would
    // read the angle bracket after constructor as a comparison. The second pair of parentheses
    // attaches the policy to that constructor. By default RTTR returns a created object inside a
    // std::shared_ptr; as_object makes it return a variant that holds the event itself, which
    // suits events that TweenData keeps as plain members and not through pointers. E must
    // therefore be movable or copyable into a variant.
    rttr::registration::class_<E>(name).template constructor<>()(rttr::policy::ctor::as_object);
}

// Does for the value events what the helper above does for the lifecycle events, and adds the one
// property they share, PersistentCalls. Each E has to offer GetCalls and SetCalls under exactly
// these names, or its call below does not compile. The value type, such as float or Vector3, plays
// no part here: it stays inside E, so one helper covers the whole family. Giving a single event a
// further property means registering it apart from this template.
template <typename E>
void RegisterValueEvent(const char* name) {
    // PersistentCalls is bound to a getter and setter pair and not to a data member, so each
    // reflected read runs GetCalls and each write runs SetCalls, along with whatever work they do.
    // The setter has to accept the type that the getter returns, because RTTR gives the property
    // one value type. The constructor policy belongs only to the constructor before it; the
    // property that follows carries no AsField mark, unlike the plain fields registered below.
    rttr::registration::class_<E>(name)
        .template constructor<>()(rttr::policy::ctor::as_object)
        .property("PersistentCalls", &E::GetCalls, &E::SetCalls);
}

}  // namespace

// RTTR runs this block by itself during static initialization, before main or as the library
// loads, so nothing calls it and it must not rely on other static objects being ready. The strings
// are the keys for lookups by name: renaming a C++ member is harmless as long as its string stays,
// while a changed string no longer matches data that use the old one. A new enumerator or authored
// field has to be added here to be visible to reflection. The run-time state of TweenData, such as
// its timers and counters, is not registered.
RTTR_REGISTRATION {
    using namespace rttr;
    using namespace Veko::Mirel;
    using Engine::Reflection::AsField;

    registration::enumeration<PlayState>("Veko.Mirel.PlayState")(
        value("None", PlayState::None), value("Playing", PlayState::Playing), value("Paused", PlayState::Paused),
        value("Stopped", PlayState::Stopped), value("Completed", PlayState::Completed));
    registration::enumeration<PlayMode>("Veko.Mirel.PlayMode")(
        value("Once", PlayMode::Once), value("Loop", PlayMode::Loop), value("PingPong", PlayMode::PingPong));
    registration::enumeration<TimeMode>("Veko.Mirel.TimeMode")(
        value("Normal", TimeMode::Normal), value("UnScaled", TimeMode::UnScaled), value("Smooth", TimeMode::Smooth));
    registration::enumeration<UpdateMode>("Veko.Mirel.UpdateMode")(
        value("Frame", UpdateMode::Frame), value("LateFrame", UpdateMode::LateFrame),
        value("PhysicsStep", UpdateMode::PhysicsStep), value("AfterPhysicsStep", UpdateMode::AfterPhysicsStep),
        value("EndOfFrame", UpdateMode::EndOfFrame));
    registration::enumeration<PreSampleMode>("Veko.Mirel.PreSampleMode")(
        value("None", PreSampleMode::None), value("Created", PreSampleMode::Created),
        value("Enabled", PreSampleMode::Enabled), value("Started", PreSampleMode::Started));
    registration::enumeration<AutoPlayMode>("Veko.Mirel.AutoPlayMode")(
        value("None", AutoPlayMode::None), value("Created", AutoPlayMode::Created), value("Enabled", AutoPlayMode::Enabled),
        value("Started", AutoPlayMode::Started), value("Trigger", AutoPlayMode::Trigger));
    registration::enumeration<TweenControlMode>("Veko.Mirel.TweenControlMode")(
        value("TweenManager", TweenControlMode::TweenManager), value("Component", TweenControlMode::Component),
        value("SubComponent", TweenControlMode::SubComponent));
    registration::enumeration<EventType>("Veko.Mirel.EventType")(
        value("OnPlay", EventType::OnPlay), value("OnStart", EventType::OnStart), value("OnUpdate", EventType::OnUpdate),
        value("OnLoopStart", EventType::OnLoopStart), value("OnLoopEnd", EventType::OnLoopEnd),
        value("OnPause", EventType::OnPause), value("OnResume", EventType::OnResume), value("OnStop", EventType::OnStop),
        value("OnComplete", EventType::OnComplete));
    registration::enumeration<SpaceMode>("Veko.Mirel.SpaceMode")(value("World", SpaceMode::World),
                                                                 value("Local", SpaceMode::Local));
    registration::enumeration<DurationMode>("Veko.Mirel.DurationMode")(
        value("DurationDelay", DurationMode::DurationDelay), value("FromTo", DurationMode::FromTo));

    registration::enumeration<AxisConstraint>("Veko.Mirel.AxisConstraint")(
        value("None", AxisConstraint::None), value("X", AxisConstraint::X), value("Y", AxisConstraint::Y),
        value("Z", AxisConstraint::Z), value("W", AxisConstraint::W), value("All", AxisConstraint::All));
    registration::enumeration<ColorMode>("Veko.Mirel.ColorMode")(value("FromTo", ColorMode::FromTo),
                                                                 value("Gradient", ColorMode::Gradient));

    registration::class_<Tweener<>>("Veko.Mirel.Tweener")
        .property("Active", &Tweener<>::Active)(AsField())
        .property("Duration", &Tweener<>::Duration)(AsField())
        .property("Delay", &Tweener<>::Delay)(AsField())
        .property("HoldStart", &Tweener<>::HoldStart)(AsField())
        .property("HoldEnd", &Tweener<>::HoldEnd)(AsField())
        .property("Ease", &Tweener<>::Ease)(AsField())
        .property("Strength", &Tweener<>::Strength)(AsField())
        .property("Curve", &Tweener<>::Curve)(AsField())
        .property("Space", &Tweener<>::Space)(AsField())
        .property("FoldOut", &Tweener<>::FoldOut)(AsField())
        .property("DurationMode", &Tweener<>::DurationMode)(AsField());
    Engine::Boxed::RegisterSharedOwner<Tweener<>>();

    registration::class_<TweenEvent>("Veko.Mirel.TweenEvent")
        .constructor<>()(policy::ctor::as_object)
        .property("Event", &TweenEvent::GetEditorEvent, &TweenEvent::SetEditorEvent);
    RegisterLifecycleEvent<OnPlayEvent>("Veko.Mirel.OnPlayEvent");
    RegisterLifecycleEvent<OnStartEvent>("Veko.Mirel.OnStartEvent");
    RegisterLifecycleEvent<OnLoopStartEvent>("Veko.Mirel.OnLoopStartEvent");
    RegisterLifecycleEvent<OnLoopEndEvent>("Veko.Mirel.OnLoopEndEvent");
    RegisterLifecycleEvent<OnUpdateEvent>("Veko.Mirel.OnUpdateEvent");
    RegisterLifecycleEvent<OnDelayEvent>("Veko.Mirel.OnDelayEvent");
    RegisterLifecycleEvent<OnPauseEvent>("Veko.Mirel.OnPauseEvent");
    RegisterLifecycleEvent<OnResumeEvent>("Veko.Mirel.OnResumeEvent");
    RegisterLifecycleEvent<OnStopEvent>("Veko.Mirel.OnStopEvent");
    RegisterLifecycleEvent<OnCompleteEvent>("Veko.Mirel.OnCompleteEvent");

    RegisterValueEvent<OnValueBooleanEvent>("Veko.Mirel.OnValueBooleanEvent");
    RegisterValueEvent<OnValueColorEvent>("Veko.Mirel.OnValueColorEvent");
    RegisterValueEvent<OnValueDoubleEvent>("Veko.Mirel.OnValueDoubleEvent");
    RegisterValueEvent<OnValueFloatEvent>("Veko.Mirel.OnValueFloatEvent");
    RegisterValueEvent<OnValueIntegerEvent>("Veko.Mirel.OnValueIntegerEvent");
    RegisterValueEvent<OnValueLongEvent>("Veko.Mirel.OnValueLongEvent");
    RegisterValueEvent<OnValueQuaternionEvent>("Veko.Mirel.OnValueQuaternionEvent");
    RegisterValueEvent<OnValueRectEvent>("Veko.Mirel.OnValueRectEvent");
    RegisterValueEvent<OnValueRectOffsetEvent>("Veko.Mirel.OnValueRectOffsetEvent");
    RegisterValueEvent<OnValueStringEvent>("Veko.Mirel.OnValueStringEvent");
    RegisterValueEvent<OnValueVector2Event>("Veko.Mirel.OnValueVector2Event");
    RegisterValueEvent<OnValueVector3Event>("Veko.Mirel.OnValueVector3Event");
    RegisterValueEvent<OnValueVector4Event>("Veko.Mirel.OnValueVector4Event");

    Engine::RegisterHeldClass<TweenData>("Veko.Mirel.TweenData")
        .property("Identifier", &TweenData::Identifier)(AsField())
        .property("Duration", &TweenData::Duration)(AsField())
        .property("Delay", &TweenData::Delay)(AsField())
        .property("Backward", &TweenData::Backward)(AsField())
        .property("PlayMode", &TweenData::PlayMode)(AsField())
        .property("PlayCount", &TweenData::PlayCount)(AsField())
        .property("AutoPlay", &TweenData::AutoPlay)(AsField())
        .property("UpdateMode", &TweenData::UpdateMode)(AsField())
        .property("Interval", &TweenData::Interval)(AsField())
        .property("Interval2", &TweenData::Interval2)(AsField())
        .property("TimeMode", &TweenData::TimeMode)(AsField())
        .property("SelfScale", &TweenData::SelfScale)(AsField())
        .property("PreSampleMode", &TweenData::PreSampleMode)(AsField())
        .property("AutoKill", &TweenData::AutoKill)(AsField())
        .property("SpeedBased", &TweenData::SpeedBased)(AsField())
        .property("TweenerList", &TweenData::TweenerList)(AsField())
        .property("OnPlay", &TweenData::OnPlay)(AsField())
        .property("OnStart", &TweenData::OnStart)(AsField())
        .property("OnLoopStart", &TweenData::OnLoopStart)(AsField())
        .property("OnLoopEnd", &TweenData::OnLoopEnd)(AsField())
        .property("OnUpdate", &TweenData::OnUpdate)(AsField())
        .property("OnPause", &TweenData::OnPause)(AsField())
        .property("OnResume", &TweenData::OnResume)(AsField())
        .property("OnStop", &TweenData::OnStop)(AsField())
        .property("OnComplete", &TweenData::OnComplete)(AsField())
        .property("FoldOut", &TweenData::FoldOut)(AsField())
        .property("FoldOutEvent", &TweenData::FoldOutEvent)(AsField())
        .property("EnableIdentifier", &TweenData::EnableIdentifier)(AsField())
        .property("EventType", &TweenData::EventType)(AsField());
    Engine::Boxed::RegisterSharedOwner<TweenData>();
}
