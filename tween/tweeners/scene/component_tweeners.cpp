/*
 * Carries out the animator-state, trigger and mixer accesses declared in the header. The two
 * animator time tweeners share CurrentState for reading and Seek for writing; Seek takes
 * normalised time, so the variant in seconds converts first. Trigger writes are filtered against
 * the last value written, and the mixer tweeners go straight to their target or a helper. The
 * settings that name the state, parameter or group must be in place before a value is read or
 * written.
 */
#include "tween/tweeners/scene/component_tweeners.h"

#include "platform/engine/application.h"
#include "tween/engine/internal_extension.h"

namespace Veko::Mirel {

// A fade of 1.5 is stored as 1 and -0.2 as 0. Assigning Fade directly, as the reflected property
// does, bypasses this clamp.
TweenAnimatorStateTime& TweenAnimatorStateTime::SetFadeTime(float fadeTime) {
    Fade = Detail::Clamp01(fadeTime);
    return *this;
}

void TweenAnimatorStateTime::Reset() {
    TweenValueFloat<Engine::Animator>::Reset();
    Layer = 0;
    State = Engine::String();
    Fade = 0.0f;
}

// On an active animator info is filled even when the result is false, and then describes some
// other state, so callers must test the result before using it.
bool TweenAnimatorStateTime::CurrentState(Engine::AnimatorStateInfo& info) const {
    if (!Target->IsActiveAndEnabled()) return false;
    info = Target->GetCurrentAnimatorStateInfo(Layer);
    return info.IsName(State);
}

// Does not check that the animator is active and enabled; both Value writers do so before calling.
void TweenAnimatorStateTime::Seek(float normalizedTime) {
    if (Engine::Application::IsPlaying()) {
        Target->CrossFade(State, Fade, Layer, normalizedTime);
    } else {
        Target->Play(State, Layer, normalizedTime);
        // A step of zero seconds evaluates the new pose without moving the time on.
        Target->Update(0.0f);
    }
}

float TweenAnimatorNormalizedTime::Value() {
    Engine::AnimatorStateInfo info;
    return CurrentState(info) ? info.NormalizedTime : 0.0f;
}
void TweenAnimatorNormalizedTime::Value(float value) {
    if (Target->IsActiveAndEnabled()) Seek(value);
}

float TweenAnimatorTime::Value() {
    Engine::AnimatorStateInfo info;
    return CurrentState(info) ? info.Length : 0.0f;
}
void TweenAnimatorTime::Value(float value) {
    if (!Target->IsActiveAndEnabled()) return;
    const float length = Value();
    // With a state 2 seconds long, a value of 0.5 seeks to 0.25. The length also reads 0 while
    // another state is current, so that write starts State from its beginning, and the test avoids
    // dividing by zero.
    Seek(length == 0.0f ? 0.0f : value / length);
}

void TweenAnimatorParameterTrigger::Value(bool value) {
    // trigger_ starts false, so a first write of false does nothing, and the sequence true, true,
    // false makes one SetTrigger and one ResetTrigger call. With an empty Parameter the method
    // leaves before trigger_ changes, so the value does not count as written.
    if (Engine::String::IsNullOrEmpty(Parameter) || value == trigger_) return;
    trigger_ = value;
    if (value)
        Target->SetTrigger(Parameter);
    else
        Target->ResetTrigger(Parameter);
}

float TweenAudioMixerProperty::Value() {
    // This zero is the result if GetFloat leaves value unfilled.
    float value = 0.0f;
    Target->GetFloat(Property, value);
    return value;
}

float TweenAudioMixerVolume::Value() { return InternalExtension::GetVolume(Target, Group); }
void TweenAudioMixerVolume::Value(float value) { InternalExtension::SetVolume(Target, Group, value); }

}  // namespace Veko::Mirel
