/*
 * Connects tween data to the engine's component callbacks and offers chainable controls. Awake
 * links the data to its component, mode and scene object, after which the callbacks forward to the
 * data only while the application plays. Outside play just the links are made, and Reset still
 * works. The asset forwards no life phases; it only marks its data's mode. A null Data is
 * tolerated in each callback and control.
 */
#include "tween/engine/swoop_animation.h"

#include "platform/engine/application.h"
#include "platform/engine/scene_object.h"

namespace Veko::Mirel {

namespace {

// Asset-declared targets resolve from the host's object, as widgets' events do.
void BindHolder(TweenData& data, const Engine::Ref<Engine::SceneObject>& holder) {
    // The casts give the list a single element type, since a braced list in a range-for cannot
    // deduce one from pointers to different event classes.
    for (TweenEvent* event : {static_cast<TweenEvent*>(&data.OnPlay), static_cast<TweenEvent*>(&data.OnStart),
                              static_cast<TweenEvent*>(&data.OnLoopStart), static_cast<TweenEvent*>(&data.OnLoopEnd),
                              static_cast<TweenEvent*>(&data.OnUpdate), static_cast<TweenEvent*>(&data.OnPause),
                              static_cast<TweenEvent*>(&data.OnResume), static_cast<TweenEvent*>(&data.OnStop),
                              static_cast<TweenEvent*>(&data.OnComplete)})
        if (event->Event) event->Event->Holder(holder);
}

}  // namespace

SwoopAnimation::SwoopAnimation() : Data(std::make_shared<TweenData>()) {}

void SwoopAnimation::Awake() {
    // Data is a public pointer, so it may be null here although the constructor fills it.
    if (!Data) return;
    Data->TweenAnimation = Engine::Ref<SwoopAnimation>(this);
    Data->ControlMode = TweenControlMode::Component;
    BindHolder(*Data, Engine::Ref<Engine::SceneObject>(&Owner()));
    // Runs last so that the data already has its component, control mode and event holder when
    // OnCreated is called.
    if (Engine::Application::IsPlaying()) Data->OnCreated();
}

void SwoopAnimation::OnEnable() {
    if (Data && Engine::Application::IsPlaying()) Data->OnEnabled();
}

void SwoopAnimation::Start() {
    if (Data && Engine::Application::IsPlaying()) Data->OnStarted();
}

void SwoopAnimation::OnDisable() {
    if (Data && Engine::Application::IsPlaying()) Data->OnDisabled();
}

void SwoopAnimation::Reset() {
    if (Data) Data->Reset();
}

SwoopAnimationAsset::SwoopAnimationAsset() : Data(std::make_shared<TweenData>()) {
    Data->ControlMode = TweenControlMode::Component;
}

void SwoopAnimationAsset::Awake() {
    // Loaded data replaced the constructor's: mark it owned again.
    if (Data) Data->ControlMode = TweenControlMode::Component;
}

void SwoopAnimationAsset::Reset() {
    if (Data) Data->Reset();
}

namespace TweenAnimationExtension {

namespace {

// Shares the null test among controls that take no argument; Play takes a direction, so it does
// its own test. The host itself must be valid, as only its Data is checked.
Engine::Ref<SwoopAnimation> Apply(const Engine::Ref<SwoopAnimation>& host, TweenData& (TweenData::*control)()) {
    if (const auto& data = host->Data) ((*data).*control)();
    return host;
}

}  // namespace

Engine::Ref<SwoopAnimation> Play(const Engine::Ref<SwoopAnimation>& host, bool forward) {
    if (const auto& data = host->Data) data->Play(forward);
    return host;
}
Engine::Ref<SwoopAnimation> PlayForward(const Engine::Ref<SwoopAnimation>& host) { return Play(host, true); }
Engine::Ref<SwoopAnimation> PlayBackward(const Engine::Ref<SwoopAnimation>& host) { return Play(host, false); }
Engine::Ref<SwoopAnimation> Pause(const Engine::Ref<SwoopAnimation>& host) { return Apply(host, &TweenData::Pause); }
Engine::Ref<SwoopAnimation> Resume(const Engine::Ref<SwoopAnimation>& host) { return Apply(host, &TweenData::Resume); }
Engine::Ref<SwoopAnimation> Stop(const Engine::Ref<SwoopAnimation>& host) { return Apply(host, &TweenData::Stop); }

}  // namespace TweenAnimationExtension

}  // namespace Veko::Mirel
