#pragma once
// Delayed and conditional execution on a script component. Each Execute operation builds a small
// routine and starts it on the component (its first step runs inside the call); the routine
// belongs to the component and ends with it, so an action whose object was deactivated or
// destroyed first never runs. The ...Coroutine twins only build the routine, unstarted.
//
// Actions are required (calling an absent one is the null-reference error); an absent condition
// means "holds".
#include <cstdint>
#include <functional>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/lang/string.h"

namespace Engine {
class ScriptComponent;
}

namespace Veko::Extension::ScriptExtension {

using Action = std::function<void()>;
using Condition = std::function<bool()>;
using RoutineFactory = std::function<Engine::Routine()>;

// True when the component's object is a template placed in no scene.
bool IsPrefab(const Engine::Ref<Engine::ScriptComponent>& script);

// Runs the action once, the first time the condition holds (checked at once, then once a frame).
Engine::RoutineHandle ExecuteWhen(const Engine::Ref<Engine::ScriptComponent>& script, Action action,
                                  Condition condition);
// Runs the action in every frame in which the condition does not hold yet, testing first.
Engine::RoutineHandle ExecuteUntil(const Engine::Ref<Engine::ScriptComponent>& script, Action action,
                                   Condition condition);
// Runs the action once after the given seconds of scaled (timeScale) or real time; never inside
// the call, even for 0 seconds.
Engine::RoutineHandle ExecuteDelay(const Engine::Ref<Engine::ScriptComponent>& script, Action action,
                                   float seconds, bool timeScale = true);
// Runs the action once in each of the next count frames.
Engine::RoutineHandle ExecuteNextFrame(const Engine::Ref<Engine::ScriptComponent>& script, Action action,
                                       int32_t count = 1);
// Runs the action once after the current frame is rendered.
Engine::RoutineHandle ExecuteEndOfFrame(const Engine::Ref<Engine::ScriptComponent>& script, Action action);
// Runs the action once after the given number of frames; at once for 0 or less.
Engine::RoutineHandle ExecuteAfterFrames(const Engine::Ref<Engine::ScriptComponent>& script, Action action,
                                         int32_t frames);
// Calls the factory and runs the routine it gives as a nested routine.
Engine::RoutineHandle Co(const Engine::Ref<Engine::ScriptComponent>& script, RoutineFactory factory);
// Stops the component's routines started by that method name and starts the method again.
Engine::RoutineHandle RestartCoroutine(const Engine::Ref<Engine::ScriptComponent>& script,
                                       const Engine::String& methodName);
// Starts ToFixedCoroutine(routine) on the component.
Engine::RoutineHandle StartCoroutineSync(const Engine::Ref<Engine::ScriptComponent>& script,
                                         Engine::Routine routine);

Engine::Routine ExecuteWhenCoroutine(Action action, Condition condition);
Engine::Routine ExecuteUntilCoroutine(Action action, Condition condition);
Engine::Routine ExecuteDelayCoroutine(Action action, float seconds, bool timeScale = true);
Engine::Routine ExecuteNextFrameCoroutine(Action action, int32_t count = 1);
Engine::Routine ExecuteEndOfFrameCoroutine(Action action);
Engine::Routine ExecuteAfterFramesCoroutine(Action action, int32_t frames);
Engine::Routine CoCoroutine(RoutineFactory factory);
// Runs a tree of nested routines as one: a yielded routine starts in the same step, a parent goes
// on in the step its child ends, and a yielded true means "go on now". Everything else yielded is
// handed to the engine as it is.
Engine::Routine ToFixedCoroutine(Engine::Routine routine);

}  // namespace Veko::Extension::ScriptExtension
