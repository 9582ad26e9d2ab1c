#pragma once
// Shared waits, so routines need not build a new wait for each yield, condition waits, and an
// action run on a worker thread while a routine waits for it. Main thread only (the worker's
// action aside).
#include <functional>

#include "framework/runtime/async/waits.h"
#include "platform/engine/routine.h"
#include "platform/engine/wait.h"
#include "platform/lang/delegate.h"

namespace Veko::Async::YieldBuilder {

using TimeSource = Engine::Delegate<float()>;

// The same wait object on every call.
const Engine::Wait& WaitForFrameEnd();
const Engine::Wait& WaitForPhysicsStep();
// Cached by the seconds written with two decimals: requests that agree to two decimals share
// one wait, which keeps the duration of the first request.
const Engine::Wait& WaitForScaledSeconds(float second);
const Engine::Wait& WaitForRealSeconds(float second);
// Cached by (seconds with two decimals, time source); made with WaitTime = second. A cached
// instance keeps its accumulated time, so a later routine yielding it resumes at its first poll.
const std::shared_ptr<WaitForUserSeconds>& WaitForUserSeconds(float second, const TimeSource& deltaTimeGetter);

// New, uncached condition waits.
Engine::Wait WaitUntilTrue(std::function<bool()> predicate);
Engine::Wait WaitWhileTrue(std::function<bool()> predicate);

// An unstarted routine that runs `action` on a worker thread and ends one or two frames after
// the action has finished (its completion is seen on the main thread). An action that throws is
// logged and counts as finished, so the waiting routine never hangs.
Engine::Routine AsyncTask(std::function<void()> action);
// Runs `action` on a worker thread and returns at once; `onDone` runs on the main thread (at the
// next drain of the main-thread frame queue) once the action has finished, also after it threw
// (the failure is logged first).
void AsyncTaskInternal(std::function<void()> action, std::function<void()> onDone);

}  // namespace Veko::Async::YieldBuilder
