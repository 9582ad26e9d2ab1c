/*
 * Builds a wait object around the caller's clock and starts a routine on the script that yields it
 * once, then runs the action if there is one.
 */
#include "framework/runtime/async/script_async_extension.h"

#include "framework/runtime/async/waits.h"
#include "platform/lang/exceptions.h"

namespace Veko::Async::ScriptAsyncExtension {

namespace {
// Both parameters are taken by value so the coroutine frame owns them while suspended, after the
// starting call has returned.
Engine::Routine DelayUserTime(std::function<void()> action, std::shared_ptr<WaitForUserSeconds> wait) {
    co_yield wait;
    if (action) action();
}
}  // namespace

Engine::RoutineHandle ExecuteDelayUserTime(Engine::ScriptComponent& script, std::function<void()> action, float seconds,
                                           std::function<float()> deltaTimeGetter) {
    if (!deltaTimeGetter) throw Engine::ArgumentNullException(Engine::String("deltaTimeGetter"));
    auto wait = std::make_shared<WaitForUserSeconds>(seconds, std::move(deltaTimeGetter));
    return script.StartRoutine(DelayUserTime(std::move(action), std::move(wait)));
}

}  // namespace Veko::Async::ScriptAsyncExtension
