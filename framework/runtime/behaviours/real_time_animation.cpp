/*
 * Drives the animation by hand. Play sets the starting point, and each Update adds the real time
 * since the previous one, scaled by the state's speed, then writes the position into the clip's
 * state and samples it. IsPlaying gates the updates and drops to false once the progress reaches
 * the clip's length. Awake has to run before OnEnable, which needs the animation reference to
 * decide on automatic play.
 */
#include "framework/runtime/behaviours/real_time_animation.h"

#include "platform/engine/time.h"

namespace Veko::Behaviours {

void RealTimeAnimation::Awake() {
    Animation = GetComponent<Engine::Animation>();
    IsPlaying = false;
}

void RealTimeAnimation::OnEnable() {
    if (Animation && Animation->PlayAutomatically()) Play();
}

void RealTimeAnimation::Play() {
    _progressTime = 0.0f;
    // Without this new baseline the first Update would add all the real time since the last
    // playback.
    _lastFrameTime = Engine::Time::RealtimeSinceStartup();
    IsPlaying = true;
}

void RealTimeAnimation::Update() {
    // The early returns leave _lastFrameTime as it was, so time spent without a clip or state is
    // added in one go by the next full update.
    if (!IsPlaying || !Animation) return;
    const Engine::Ref<Engine::AnimationClip> clip = Animation->Clip();
    if (!clip) return;
    Engine::AnimationState* state = Animation->State(clip->Name());
    if (state == nullptr) return;
    _currentTime = Engine::Time::RealtimeSinceStartup();
    // At speed 2, a frame that took 0.1 s moves the clip on by 0.2 s.
    _progressTime += (_currentTime - _lastFrameTime) * state->Speed();
    _lastFrameTime = _currentTime;
    // Sampling applies enabled states only: without this a clip that was not auto-played
    // would never show.
    if (!state->Enabled()) {
        state->Enabled(true);
        state->Weight(1.0f);
    }
    const float length = clip->Length();
    // Normalized time is the share of the clip played: 0.5 s into a 2 s clip gives 0.25. A clip of
    // zero length goes straight to its end, which avoids a division by zero.
    state->NormalizedTime(length > 0.0f ? _progressTime / length : 1.0f);
    Animation->Sample();
    // Tested after sampling, so the final pose is applied before playback stops.
    if (_progressTime >= length) IsPlaying = false;
}

}  // namespace Veko::Behaviours
