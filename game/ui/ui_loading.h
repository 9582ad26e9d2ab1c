#pragma once
// The loading window: runs registered loading phases one step per frame behind a progress bar,
// and keeps the bar up for at least MinLoadDuration. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/ui_window.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"

class LoadingPhase : public std::enable_shared_from_this<LoadingPhase> {
public:
    float Progress = 0.0f;
    int32_t Count = 0;
    std::function<void(int32_t)> Action;
    std::function<void()> OnDone;
    // Run right after each step's Action; the loading run moves the bar with it.
    std::function<void()> OnStep;

    // One step per frame, then OnDone and one more frame. The phase must be held by a shared_ptr.
    Engine::Routine Loading();

private:
    static Engine::Routine Run(std::shared_ptr<LoadingPhase> phase);
};

class UILoading : public UiWindow<UILoading> {
public:
    Engine::Ref<Engine::Image> Progress;
    float MinLoadDuration = 0.5f;
    std::vector<std::shared_ptr<LoadingPhase>> LoadingPhases;

    void Show(const UIArgs& args) override;
    void SetProgress(float progress);
    void Clear() { LoadingPhases.clear(); }
    void RegisterLoading(int32_t count, std::function<void(int32_t)> action, std::function<void()> onDone);
    // The window must be shown: the run is a routine of its object.
    void StartLoading(std::function<void()> onDone);

private:
    static Engine::Routine Run(Engine::Ref<UILoading> self, std::function<void()> onDone);
    float startTime_ = 0.0f;
};
