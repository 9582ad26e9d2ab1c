/*
 * Edits clip events and playback state of a legacy animation, reaching them through its named
 * states. The event functions go from state name to state to clip; the speed and time setters go
 * from the default clip to the state of the same name. Each lookup throws on a missing link, so
 * nothing is changed before the whole chain is found.
 */
#include "framework/extension/animation_extension.h"

#include <algorithm>

#include "platform/lang/exceptions.h"

namespace Veko::Extension::AnimationExtension {

namespace {

Engine::AnimationState& StateOf(const AnimationRef& animation, const Engine::String& name) {
    Engine::AnimationState* state = animation->State(name);
    if (state == nullptr) throw Engine::NullReferenceException("The animation has no state \"" + name + "\".");
    return *state;
}

// The result is a plain reference that does not own the clip, so use it at once and do not store
// it.
Engine::AnimationClip& ClipOf(const AnimationRef& animation, const Engine::String& stateName) {
    const Engine::Ref<Engine::AnimationClip> clip = StateOf(animation, stateName).Clip();
    if (!clip) throw Engine::NullReferenceException("The state \"" + stateName + "\" has no clip.");
    return *clip;
}

// The state is found by the default clip's name, so a state that plays this clip under another
// name does not count.
Engine::AnimationState& DefaultState(const AnimationRef& animation) {
    const Engine::Ref<Engine::AnimationClip> clip = animation->Clip();
    if (!clip) throw Engine::NullReferenceException("The animation has no default clip.");
    return StateOf(animation, clip->Name());
}

}  // namespace

AnimationRef AddEvent(const AnimationRef& animation, const Engine::String& clipName, const Engine::String& methodName,
                      float time) {
    Engine::AnimationEvent e;
    e.Time = time;
    e.FunctionName = methodName;
    ClipOf(animation, clipName).AddEvent(e);
    return animation;
}

AnimationRef RemoveEvent(const AnimationRef& animation, const Engine::String& clipName, const Engine::String& methodName) {
    Engine::AnimationClip& clip = ClipOf(animation, clipName);
    std::vector<Engine::AnimationEvent> events = clip.Events();
    const auto found = std::find_if(events.begin(), events.end(),
                                    [&](const Engine::AnimationEvent& e) { return e.FunctionName == methodName; });
    // Without a match the clip's event list is not written at all.
    if (found == events.end()) return animation;
    events.erase(found);
    // The edit is made on a separate vector and takes effect here. With events Hit, Step, Hit,
    // removing Hit leaves Step, Hit.
    clip.Events(std::move(events));
    return animation;
}

AnimationRef SetSpeed(const AnimationRef& animation, float speed) {
    DefaultState(animation).Speed(speed);
    return animation;
}

AnimationRef SetTime(const AnimationRef& animation, float time) {
    DefaultState(animation).Time(time);
    return animation;
}

Engine::Ref<Engine::AnimationClip> GetPlayingClip(const AnimationRef& animation) {
    float best = 0.0f;
    Engine::Ref<Engine::AnimationClip> answer;
    for (const auto& state : animation->States()) {
        // The strict comparison keeps the first of equal weights: 0.3, 0.7, 0.7 picks the second
        // state. If the winning state has no clip, the answer is empty too.
        if (state && state->Enabled() && state->Weight() > best) {
            best = state->Weight();
            answer = state->Clip();
        }
    }
    return answer;
}

}  // namespace Veko::Extension::AnimationExtension
