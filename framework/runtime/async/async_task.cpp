/*
 * Provides the cached component that hosts chain routines, and steps whose action runs once while
 * their condition is polled repeatedly. A chain calls Execute before each Check, so the executing_
 * flag is what stops a waiting step from repeating its action.
 */
#include "framework/runtime/async/async_task.h"

#include "framework/runtime/async/hidden_component.h"

namespace Veko::Async {

Engine::Ref<AsyncTaskManager>& AsyncTaskManager::Instance() {
    static Engine::Ref<AsyncTaskManager> instance;
    return instance;
}

Engine::Ref<AsyncTaskManager> AsyncTaskManager::Ins() {
    return Detail::HiddenComponent<AsyncTaskManager>(Instance(), "AsyncTaskManager");
}

void AsyncTaskManager::OnDestroy() {
    if (Instance().Get() == this) Instance().Reset();
}

SingleTask::SingleTask(ActionType action, ConditionType condition)
    : Action(std::move(action)), Condition(condition ? std::move(condition) : ConditionType([] { return true; })) {}

void SingleTask::Execute() {
    if (executing_) return;
    executing_ = true;
    if (Action) Action();
}

bool SingleTask::Check() { return Condition(); }

}  // namespace Veko::Async
