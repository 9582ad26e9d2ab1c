#pragma once
// Step-by-step tasks: a chain of SingleTask steps (an action, then a condition polled once per
// frame), run as a routine on the hidden "AsyncTaskManager" component. Main thread only.
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/engine/script_component.h"

namespace Veko::Async {

// Hosts the chains' routines; no behaviour of its own.
class AsyncTaskManager : public Engine::ScriptComponent {
public:
    static Engine::Ref<AsyncTaskManager> Ins();
    void OnDestroy() override;

private:
    static Engine::Ref<AsyncTaskManager>& Instance();
};

class SingleTask {
public:
    using ActionType = std::function<void()>;
    using ConditionType = std::function<bool()>;

    // No condition means done at once.
    explicit SingleTask(ActionType action = {}, ConditionType condition = {});
    virtual ~SingleTask() = default;

    ActionType Action;
    ConditionType Condition;

    // Runs the action the first time only.
    virtual void Execute();
    virtual bool Check();

private:
    bool executing_ = false;
};

// A chain of T steps. Copies share one chain.
template <typename T>
class AsyncTaskOf {
    static_assert(std::is_base_of_v<SingleTask, T>, "the steps of a chain are single tasks");

public:
    explicit AsyncTaskOf(std::function<void()> onFinish = {}) : s_(std::make_shared<State>()) {
        s_->OnFinish = std::move(onFinish);
    }

    std::shared_ptr<T> Append(std::shared_ptr<T> task) {
        s_->Tasks.push_back(task);
        return task;
    }
    std::shared_ptr<SingleTask> Append(SingleTask::ActionType action, SingleTask::ConditionType doneCondition = {})
        requires std::is_same_v<T, SingleTask>
    {
        return Append(std::make_shared<SingleTask>(std::move(action), std::move(doneCondition)));
    }

    // Starts the chain on AsyncTaskManager (its first frame runs now); nothing while it runs.
    void Execute() {
        if (s_->IsExecute) return;
        s_->IsExecute = true;
        AsyncTaskManager::Ins()->StartRoutine(Chain(s_));
    }
    // Empties the list; a chain already running goes on with its current step.
    void Clear() {
        s_->Tasks.clear();
        s_->IsExecute = false;
        s_->IsFinish = false;
    }

    bool IsExecute() const noexcept { return s_->IsExecute; }
    bool IsFinish() const noexcept { return s_->IsFinish; }
    const std::vector<std::shared_ptr<T>>& Tasks() const noexcept { return s_->Tasks; }

private:
    struct State {
        std::vector<std::shared_ptr<T>> Tasks;
        std::function<void()> OnFinish;
        bool IsExecute = false;
        bool IsFinish = false;
    };

    // Steps whose conditions hold follow each other in the same frame; tasks appended meanwhile
    // are picked up in list order.
    static Engine::Routine Chain(std::shared_ptr<State> s) {
        std::shared_ptr<T> current = s->Tasks.empty() ? nullptr : s->Tasks.front();
        while (current) {
            current->Execute();
            if (!current->Check()) {
                co_yield nullptr;
                continue;
            }
            auto it = std::find(s->Tasks.begin(), s->Tasks.end(), current);
            if (it != s->Tasks.end()) s->Tasks.erase(it);
            current = s->Tasks.empty() ? nullptr : s->Tasks.front();
        }
        if (s->OnFinish) s->OnFinish();
        s->IsFinish = true;
        s->IsExecute = false;
    }

    std::shared_ptr<State> s_;
};

// The chain of plain steps.
class AsyncTask : public AsyncTaskOf<SingleTask> {
public:
    using AsyncTaskOf<SingleTask>::AsyncTaskOf;
};

}  // namespace Veko::Async
