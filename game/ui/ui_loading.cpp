/*
 * StartLoading runs the registered phases in order, each as a nested routine that yields a frame
 * after every step. The phase reports through OnStep, which the window sets only while that phase
 * runs, and the window turns the phase's share into the whole bar. The caller's onDone comes last,
 * after the minimum time.
 */
#include "game/ui/ui_loading.h"

#include "platform/engine/time.h"
#include "platform/engine/wait.h"

// The routine gets its own share of ownership, which keeps the phase alive until its last frame.
Engine::Routine LoadingPhase::Loading() { return Run(shared_from_this()); }

Engine::Routine LoadingPhase::Run(std::shared_ptr<LoadingPhase> phase) {
    phase->Progress = 0.0f;
    for (int32_t i = 0; i < phase->Count; ++i) {
        // Set before the action, so a Count of 4 reports 0, 0.25, 0.5 and 0.75. A Count of 0 skips
        // the loop and the division.
        phase->Progress = static_cast<float>(i) / static_cast<float>(phase->Count);
        if (phase->Action) phase->Action(i);
        if (phase->OnStep) phase->OnStep();
        co_yield nullptr;
    }
    phase->Progress = 1.0f;
    if (phase->OnDone) phase->OnDone();
    co_yield nullptr;
}

void UILoading::Show(const UIArgs& args) {
    UiWindow<UILoading>::Show(args);
    SetProgress(0.0f);
}

void UILoading::SetProgress(float progress) {
    if (Progress) Progress->FillAmount(progress);
}

void UILoading::RegisterLoading(int32_t count, std::function<void(int32_t)> action, std::function<void()> onDone) {
    auto phase = std::make_shared<LoadingPhase>();
    phase->Count = count;
    phase->Action = std::move(action);
    phase->OnDone = std::move(onDone);
    LoadingPhases.push_back(std::move(phase));
}

void UILoading::StartLoading(std::function<void()> onDone) {
    StartRoutine(Run(Engine::Ref<UILoading>(this), std::move(onDone)));
}

Engine::Routine UILoading::Run(Engine::Ref<UILoading> self, std::function<void()> onDone) {
    self->startTime_ = Engine::Time::RealtimeSinceStartup();
    self->SetProgress(0.0f);
    // The count is read again each time: a phase registered during the run runs in it.
    for (size_t p = 0; p < self->LoadingPhases.size(); ++p) {
        std::shared_ptr<LoadingPhase> phase = self->LoadingPhases[p];
        // The phase is captured as a plain pointer because it owns this callback; a shared_ptr
        // would keep it alive in a cycle.
        phase->OnStep = [window = self.Get(), p, phase = phase.get()] {
            const auto n = static_cast<float>(window->LoadingPhases.size());
            // Phases weigh the same whatever their Count: the second of two at 0.5 gives 0.5 +
            // 0.25 = 0.75.
            window->SetProgress(static_cast<float>(p) / n + phase->Progress * (1.0f / n));
        };
        co_yield phase->Loading();
        phase->OnStep = nullptr;
    }
    self->SetProgress(1.0f);
    co_yield nullptr;
    const float elapsed = Engine::Time::RealtimeSinceStartup() - self->startTime_;
    // After 0.2 seconds of work and a minimum of 0.5, this waits the other 0.3.
    if (self->MinLoadDuration > elapsed) co_yield Engine::Wait::Seconds(self->MinLoadDuration - elapsed);
    if (onDone) onDone();
}
