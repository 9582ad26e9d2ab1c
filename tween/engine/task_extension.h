#pragma once
// Worker-polled waits: each pending wait holds one worker thread that tests its condition every
// millisecond; the returned task completes when the condition ends, or carries the condition's
// exception. The conditions are those of the polled waits (tween_wait_instruction.h), the ends of
// a watched play included, and read only the data's atomic run-time fields.
//
// At application quit (the tween manager's destruction) every pending wait is cancelled and its
// worker joined; those tasks end cancelled.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/lang/task.h"
#include "tween/engine/tween_data.h"
#include "tween/engine/tweener.h"

namespace Veko::Mirel::TaskExtension {

// A worker that sleeps 1 ms between calls while keepWaiting() answers true. ArgumentNullException
// for an empty condition.
Engine::Task WaitTask(std::function<bool()> keepWaiting);

Engine::Task AsyncWaitForPlaying(std::shared_ptr<TweenData> tweenData);
Engine::Task AsyncWaitForStart(std::shared_ptr<TweenData> tweenData);
Engine::Task AsyncWaitForComplete(std::shared_ptr<TweenData> tweenData);
// Capped at the data's Duration when the wait begins.
Engine::Task AsyncWaitForDuration(std::shared_ptr<TweenData> tweenData, float duration);
// Clamped to 0..1 when the wait begins.
Engine::Task AsyncWaitForNormalizedDuration(std::shared_ptr<TweenData> tweenData, float normalizedDuration);
Engine::Task AsyncWaitForElapsedLoops(std::shared_ptr<TweenData> tweenData, int32_t loop);

// On the tweener's data, read at the call (NullReferenceException for a missing tweener).
Engine::Task AsyncWaitForPlaying(const std::shared_ptr<Tweener<>>& tweener);
Engine::Task AsyncWaitForStart(const std::shared_ptr<Tweener<>>& tweener);
Engine::Task AsyncWaitForComplete(const std::shared_ptr<Tweener<>>& tweener);
Engine::Task AsyncWaitForDuration(const std::shared_ptr<Tweener<>>& tweener, float duration);
Engine::Task AsyncWaitForNormalizedDuration(const std::shared_ptr<Tweener<>>& tweener, float normalizedDuration);
Engine::Task AsyncWaitForElapsedLoops(const std::shared_ptr<Tweener<>>& tweener, int32_t loop);

// Cancels every pending wait and joins its worker; returns how many there were. The manager calls
// it when it is destroyed; tests call it after Host::Reset(), which drops the manager unannounced.
int32_t CancelPendingWaits();
int32_t PendingWaitCount();

}  // namespace Veko::Mirel::TaskExtension
