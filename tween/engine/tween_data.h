#pragma once
// TweenData: one animation, an ordered list of tweeners played as one time line with a shared
// duration, delay, play mode, loop count, intervals, time source and nine lifecycle events.
// Pooled data come from Pool and go back when they stop; a host component owns authored data for
// its whole life. The manager ticks a playing data at the update point its UpdateMode names.
//
// Tween data are std::shared_ptr instances, never copied or moved. The constructor makes the
// list and the events and sets FoldOut; everything else is zero until Reset or authored values.
// State, IsDelaying, PlayTimer, RuntimeNormalizedProgress and LoopCounter are atomics (relaxed):
// the awaitable waits read them from a worker task. Everything else is main thread only.
#include <rttr/rttr_enable.h>
#include <rttr/registration_friend.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/lang/string.h"
#include "tween/engine/tween_enums.h"
#include "tween/engine/tween_event.h"
#include "tween/engine/tweener.h"

namespace Veko::Mirel {

class SwoopAnimation;

class TweenData : public std::enable_shared_from_this<TweenData> {
public:
    TweenData() = default;
    virtual ~TweenData() = default;
    TweenData(const TweenData&) = delete;
    TweenData& operator=(const TweenData&) = delete;

    // -- authored fields, in declared order --
    Engine::String Identifier;
    float Duration = 0.0f;
    float Delay = 0.0f;
    bool Backward = false;
    Mirel::PlayMode PlayMode = Mirel::PlayMode::Once;
    int32_t PlayCount = 0;
    AutoPlayMode AutoPlay = AutoPlayMode::None;
    Mirel::UpdateMode UpdateMode = Mirel::UpdateMode::Frame;
    float Interval = 0.0f;
    float Interval2 = 0.0f;
    Mirel::TimeMode TimeMode = Mirel::TimeMode::Normal;
    float SelfScale = 0.0f;
    Mirel::PreSampleMode PreSampleMode = Mirel::PreSampleMode::None;
    bool AutoKill = false;
    bool SpeedBased = false;
    std::vector<TweenerPtr> TweenerList;
    OnPlayEvent OnPlay;
    OnStartEvent OnStart;
    OnLoopStartEvent OnLoopStart;
    OnLoopEndEvent OnLoopEnd;
    OnUpdateEvent OnUpdate;
    OnPauseEvent OnPause;
    OnResumeEvent OnResume;
    OnStopEvent OnStop;
    OnCompleteEvent OnComplete;
    bool FoldOut = true;
    bool FoldOutEvent = false;
    bool EnableIdentifier = false;
    Mirel::EventType EventType = Mirel::EventType::OnPlay;

    // -- run-time state --
    bool IsSubAnimation = false;
    PlayState State() const noexcept { return state_.load(std::memory_order_relaxed); }
    void State(PlayState value) noexcept { state_.store(value, std::memory_order_relaxed); }
    bool IsInitialized = false;
    bool Forward = false;
    bool StartForward = false;
    int32_t LoopCounter() const noexcept { return loopCounter_.load(std::memory_order_relaxed); }
    void LoopCounter(int32_t value) noexcept { loopCounter_.store(value, std::memory_order_relaxed); }
    int32_t FrameCounter = 0;
    bool IsDelaying() const noexcept { return isDelaying_.load(std::memory_order_relaxed); }
    void IsDelaying(bool value) noexcept { isDelaying_.store(value, std::memory_order_relaxed); }
    bool IsInterval = false;
    float CurrentInterval = 0.0f;
    float DelayTimer = 0.0f;
    float PlayTimer() const noexcept { return playTimer_.load(std::memory_order_relaxed); }
    void PlayTimer(float value) noexcept { playTimer_.store(value, std::memory_order_relaxed); }
    float IntervalTimer = 0.0f;
    float RuntimeDuration = 0.0f;
    float RuntimeNormalizedProgress() const noexcept { return progress_.load(std::memory_order_relaxed); }
    void RuntimeNormalizedProgress(float value) noexcept { progress_.store(value, std::memory_order_relaxed); }
    // Raised by the first Stop of each play (the one that fires OnStop) and by each return to the
    // pool: a wait that records it sees the play it watches end, or the data go to another use.
    uint32_t StopSerial() const noexcept { return stopSerial_.load(std::memory_order_acquire); }
    // The host component, set by the host at its creation.
    Engine::Ref<SwoopAnimation> TweenAnimation;
    TweenControlMode ControlMode = TweenControlMode::TweenManager;

    // -- derived properties --
    bool IsPlaying() const noexcept { return State() == PlayState::Playing; }
    bool IsCompleted() const noexcept { return State() == PlayState::Completed; }
    bool IsInProgress() const noexcept {
        const PlayState s = State();
        return s == PlayState::Playing || s == PlayState::Paused;
    }
    bool SingleMode() const noexcept { return TweenerList.size() == 1; }
    // First and last tweener; null for an empty list.
    TweenerPtr Tweener() const { return FirstTweener(); }
    TweenerPtr FirstTweener() const { return TweenerList.empty() ? nullptr : TweenerList.front(); }
    TweenerPtr LastTweener() const { return TweenerList.empty() ? nullptr : TweenerList.back(); }
    float Progress() const noexcept { return PlayTimer(); }
    void Progress(float value) noexcept { PlayTimer(value); }
    // RuntimeNormalizedProgress while the application plays, 0 otherwise (writes ignored then).
    float NormalizedProgress() const;
    void NormalizedProgress(float value);

    // -- host phases (virtual, in slot order) --
    // Each pre-samples when PreSampleMode names the phase, then plays forward when AutoPlay does.
    virtual void OnCreated();
    virtual void OnEnabled();
    virtual void OnStarted();
    // Stops a playing data.
    virtual void OnDisabled();
    // Drops the listeners of all nine events.
    virtual void ResetCallback();

    // -- play controls, each returning the data --
    TweenData& Play(bool forward);
    TweenData& PlayForward() { return Play(true); }
    TweenData& PlayBackward() { return Play(false); }
    TweenData& Pause();
    TweenData& Resume();
    TweenData& Stop();
    // State Completed, then OnComplete.
    void Complete();

    // Nothing when the list holds it; otherwise takes it from the data it belonged to, appends it
    // and binds it. Neither form calls the tweener's added or removed hooks.
    void AddTweener(const TweenerPtr& tweener);
    void RemoveTweener(const TweenerPtr& tweener);

    void Initialize(bool isPreview);
    // The manager's entry: picks the delta of TimeMode, times SelfScale.
    void TickInternal(float scaled, float unscaled, float smooth);
    void Tick(float deltaTime);
    // Samples every active tweener at a position of the time line; an exception ends the pass and
    // goes to SwoopCallback.OnException.
    void Sample(float normalizedDuration);
    void PreSample();
    void StopSample();
    // Restores the authored defaults, resets every tweener, then ResetCallback. State, counters,
    // timers, IsInitialized, Identifier and the list stay.
    void Reset();
    // Run by the manager at the sync after a stop: pooled data go back to the pool with their
    // tweeners; host-owned data with AutoKill destroy their host's object while the game runs.
    void DeSpawn();

    // Edit-time preview hooks, forwarded to every tweener; nothing while the application plays.
    void SetDirty();
    void RecordObject();
    void RestoreObject();

    RTTR_ENABLE()
    RTTR_REGISTRATION_FRIEND

private:
    void PhaseReached(Mirel::PreSampleMode preSample, AutoPlayMode autoPlay);
    void ClearLoopFinished();
    void EndLeg();
    void ForEachPreview(void (Mirel::Tweener<>::*hook)());

    std::atomic<PlayState> state_{PlayState::None};
    std::atomic<int32_t> loopCounter_{0};
    std::atomic<bool> isDelaying_{false};
    std::atomic<float> playTimer_{0.0f};
    std::atomic<float> progress_{0.0f};
    std::atomic<uint32_t> stopSerial_{0};
    // OnStop fired in this play: a second Stop of the same play fires nothing.
    bool stopFired_ = false;
};

using TweenDataPtr = std::shared_ptr<TweenData>;

}  // namespace Veko::Mirel
