/*
 * Runs actions later or under a condition by wrapping them in coroutines and starting those on a
 * script component. Each Execute function moves its arguments into the matching Coroutine function
 * and hands the result to Start. The coroutine functions take their parameters by value, so action
 * and condition live in the coroutine frame and outlast the call; reference parameters could
 * dangle once the routine suspends. ToFixedCoroutine instead flattens an existing tree of routines
 * into one.
 */
#include "framework/extension/script_extension.h"

#include <memory>
#include <utility>
#include <vector>

#include "framework/extension/detail/common.h"
#include "framework/extension/scene_object_extension.h"
#include "platform/engine/script_component.h"

namespace Veko::Extension::ScriptExtension {

namespace {
// An absent condition counts as holding.
bool Holds(Condition& condition) { return !condition || condition(); }

Engine::RoutineHandle Start(const Engine::Ref<Engine::ScriptComponent>& script, Engine::Routine routine) {
    return script->StartRoutine(std::move(routine));
}
}  // namespace

bool IsPrefab(const Engine::Ref<Engine::ScriptComponent>& script) {
    return SceneObjectExtension::IsPrefab(script->SceneObject());
}

Engine::Routine ExecuteWhenCoroutine(Action action, Condition condition) {
    while (!Holds(condition)) co_yield nullptr;
    Detail::Run(action);
}

// The test comes before the action, so a condition that first holds at the third test lets the
// action run twice, and an absent one lets it not run at all.
Engine::Routine ExecuteUntilCoroutine(Action action, Condition condition) {
    while (!Holds(condition)) {
        Detail::Run(action);
        co_yield nullptr;
    }
}

Engine::Routine ExecuteDelayCoroutine(Action action, float seconds, bool timeScale) {
    co_yield timeScale ? Engine::WaitForSeconds(seconds) : Engine::WaitForSecondsRealtime(seconds);
    Detail::Run(action);
}

// The yield comes before the action, so nothing runs in the starting step. A count of 0 or less
// ends the routine without a yield.
Engine::Routine ExecuteNextFrameCoroutine(Action action, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        co_yield nullptr;
        Detail::Run(action);
    }
}

Engine::Routine ExecuteEndOfFrameCoroutine(Action action) {
    co_yield Engine::WaitForEndOfFrame();
    Detail::Run(action);
}

// With frames 3 the routine yields three times and then runs the action once, where
// ExecuteNextFrameCoroutine would run it after each yield.
Engine::Routine ExecuteAfterFramesCoroutine(Action action, int32_t frames) {
    for (int32_t n = 0; n < frames; ++n) co_yield nullptr;
    Detail::Run(action);
}

// The factory is called in the routine's first step, not when the routine is built.
Engine::Routine CoCoroutine(RoutineFactory factory) { co_yield Detail::Call(factory); }

// Steps the innermost routine and keeps its suspended parents on a stack. When a child ends, its
// parent is popped and resumed with no yield in between, so no frame is lost at the hand-over.
Engine::Routine ToFixedCoroutine(Engine::Routine routine) {
    // Suspended parents; the nested routines are owned here, not by the engine.
    std::vector<std::shared_ptr<Engine::Routine>> stack;
    std::shared_ptr<Engine::Routine> current = std::make_shared<Engine::Routine>(std::move(routine));
    while (true) {
        if (!current->MoveNext()) {
            if (stack.empty()) co_return;
            current = std::move(stack.back());
            stack.pop_back();
            continue;
        }
        const Engine::Wait& x = current->Current();
        if (x.GetKind() == Engine::Wait::Kind::Nested) {
            // Shares ownership of the child before current is moved away. The routine x refers
            // into stays alive, because the stack entry then owns it.
            std::shared_ptr<Engine::Routine> child = x.NestedRoutine();
            stack.push_back(std::move(current));
            current = std::move(child);
            continue;
        }
        // Steps the same routine again without suspending, so it must later yield something else
        // or end for the frame to go on.
        if (x.IsBool(true)) continue;
        co_yield Engine::Wait(x);
    }
}

Engine::RoutineHandle ExecuteWhen(const Engine::Ref<Engine::ScriptComponent>& script, Action action,
                                  Condition condition) {
    return Start(script, ExecuteWhenCoroutine(std::move(action), std::move(condition)));
}

Engine::RoutineHandle ExecuteUntil(const Engine::Ref<Engine::ScriptComponent>& script, Action action,
                                   Condition condition) {
    return Start(script, ExecuteUntilCoroutine(std::move(action), std::move(condition)));
}

Engine::RoutineHandle ExecuteDelay(const Engine::Ref<Engine::ScriptComponent>& script, Action action,
                                   float seconds, bool timeScale) {
    return Start(script, ExecuteDelayCoroutine(std::move(action), seconds, timeScale));
}

Engine::RoutineHandle ExecuteNextFrame(const Engine::Ref<Engine::ScriptComponent>& script, Action action,
                                       int32_t count) {
    return Start(script, ExecuteNextFrameCoroutine(std::move(action), count));
}

Engine::RoutineHandle ExecuteEndOfFrame(const Engine::Ref<Engine::ScriptComponent>& script, Action action) {
    return Start(script, ExecuteEndOfFrameCoroutine(std::move(action)));
}

Engine::RoutineHandle ExecuteAfterFrames(const Engine::Ref<Engine::ScriptComponent>& script, Action action,
                                         int32_t frames) {
    return Start(script, ExecuteAfterFramesCoroutine(std::move(action), frames));
}

Engine::RoutineHandle Co(const Engine::Ref<Engine::ScriptComponent>& script, RoutineFactory factory) {
    return Start(script, CoCoroutine(std::move(factory)));
}

Engine::RoutineHandle RestartCoroutine(const Engine::Ref<Engine::ScriptComponent>& script,
                                       const Engine::String& methodName) {
    // Stopping comes first; in the other order the routine just started would be stopped too.
    script->StopRoutine(methodName);
    return script->StartRoutine(methodName);
}

Engine::RoutineHandle StartCoroutineSync(const Engine::Ref<Engine::ScriptComponent>& script,
                                         Engine::Routine routine) {
    return Start(script, ToFixedCoroutine(std::move(routine)));
}

}  // namespace Veko::Extension::ScriptExtension
