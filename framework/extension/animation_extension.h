#pragma once
// Legacy animation helpers: clip events by method name, speed and time of the default clip's
// state, and the clip that weighs most. Setters return the component. The component must be
// live, and the named state (or a default clip) must exist: a missing one is the null-reference
// error.
#include "platform/anim/animation.h"

namespace Veko::Extension::AnimationExtension {

using AnimationRef = Engine::Ref<Engine::Animation>;

// A new event calling methodName at time seconds, on the clip of the state clipName.
AnimationRef AddEvent(const AnimationRef& animation, const Engine::String& clipName, const Engine::String& methodName,
                      float time);
// Drops the first event calling methodName from that clip; the rest stay in order.
AnimationRef RemoveEvent(const AnimationRef& animation, const Engine::String& clipName, const Engine::String& methodName);
// Speed and time of the state named after the default clip.
AnimationRef SetSpeed(const AnimationRef& animation, float speed);
AnimationRef SetTime(const AnimationRef& animation, float time);
// The clip of the enabled state of greatest weight (the first on a tie); empty when none weighs
// more than 0.
Engine::Ref<Engine::AnimationClip> GetPlayingClip(const AnimationRef& animation);

}  // namespace Veko::Extension::AnimationExtension
