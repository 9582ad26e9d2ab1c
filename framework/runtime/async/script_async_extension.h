#pragma once
// Delayed execution on a script component in a clock the caller supplies.
#include <functional>

#include "platform/engine/script_component.h"

namespace Veko::Async::ScriptAsyncExtension {

// Starts on `script` a routine that waits `seconds` of deltaTimeGetter's clock (summed once per
// frame), then runs the action once. A null getter is an ArgumentNullException. The routine ends
// with the script's object, and the action then never runs.
Engine::RoutineHandle ExecuteDelayUserTime(Engine::ScriptComponent& script, std::function<void()> action, float seconds,
                                           std::function<float()> deltaTimeGetter);

}  // namespace Veko::Async::ScriptAsyncExtension
