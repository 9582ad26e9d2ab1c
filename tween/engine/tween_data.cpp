/*
 * Drives one animation from Play to its return to the pool. Play only marks a fresh start and
 * registers with the manager; the first Tick then initializes the timers and pre-samples the
 * tweeners. Later ticks pass through delay or interval, or advance the play timer and sample the
 * tweeners at its position. When the timer reaches the run-time duration, EndLeg ends the play or
 * sets up the next leg. Stop queues the removal, and DeSpawn cleans up afterwards.
 */
#include "tween/engine/tween_data.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/application.h"
#include "platform/lang/exceptions.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "tween/engine/pool.h"
#include "tween/engine/swoop_animation.h"
#include "tween/engine/swoop_callback.h"
#include "tween/engine/swoop_manager.h"

namespace Veko::Mirel {

namespace {

// The manager that registers plays and stops: only while the application plays, and none once
// the manager was destroyed during play.
Engine::Ref<SwoopManager> Manager() {
    return Engine::Application::IsPlaying() ? SwoopManager::Ins() : Engine::Ref<SwoopManager>();
}

}  // namespace

float TweenData::NormalizedProgress() const {
    return Engine::Application::IsPlaying() ? RuntimeNormalizedProgress() : 0.0f;
}

void TweenData::NormalizedProgress(float value) {
    if (Engine::Application::IsPlaying()) RuntimeNormalizedProgress(value);
}

// PreSample comes first because it binds the tweeners and lets them prepare before the pose at 0
// is taken. Both tests are independent: PreSampleMode Enabled with AutoPlay Started poses in
// OnEnabled and plays in OnStarted. AutoPlay Trigger matches none of the three phases, so it
// starts nothing here.
void TweenData::PhaseReached(Mirel::PreSampleMode preSample, AutoPlayMode autoPlay) {
    if (PreSampleMode == preSample) {
        PreSample();
        Sample(0.0f);
    }
    if (AutoPlay == autoPlay) Play(true);
}

void TweenData::OnCreated() { PhaseReached(Mirel::PreSampleMode::Created, AutoPlayMode::Created); }
void TweenData::OnEnabled() { PhaseReached(Mirel::PreSampleMode::Enabled, AutoPlayMode::Enabled); }
void TweenData::OnStarted() { PhaseReached(Mirel::PreSampleMode::Started, AutoPlayMode::Started); }

void TweenData::OnDisabled() {
    if (State() == PlayState::Playing) Stop();
}

void TweenData::ResetCallback() {
    OnPlay.Reset();
    OnStart.Reset();
    OnLoopStart.Reset();
    OnLoopEnd.Reset();
    OnUpdate.Reset();
    OnPause.Reset();
    OnResume.Reset();
    OnStop.Reset();
    OnComplete.Reset();
}

TweenData& TweenData::Play(bool forward) {
    const PlayState state = State();
    if (state == PlayState::Playing) return *this;
    // A paused play goes on where it was: the direction argument is ignored, and OnResume does not
    // fire as it does in Resume.
    if (state == PlayState::Paused) {
        State(PlayState::Playing);
        return *this;
    }
    // Makes the next Tick run Initialize and fire OnPlay; until then the timers and counters keep
    // the values of the last play.
    IsInitialized = false;
    // Backward overrules the argument: with it set, StartForward is false for either call.
    // Initialize copies the result to Forward, and PingPong later compares against it to count
    // loops.
    StartForward = forward && !Backward;
    for (const auto& tweener : TweenerList)
        if (tweener) tweener->IsPrepared(false);
    stopFired_ = false;
    if (auto manager = Manager()) manager->AddTweenData(shared_from_this());
    State(PlayState::Playing);
    return *this;
}

TweenData& TweenData::Pause() {
    if (State() != PlayState::Playing) return *this;
    State(PlayState::Paused);
    OnPause.Invoke();
    return *this;
}

TweenData& TweenData::Resume() {
    if (State() != PlayState::Paused) return *this;
    State(PlayState::Playing);
    OnResume.Invoke();
    return *this;
}

TweenData& TweenData::Stop() {
    // A play that ran to its end stays Completed, so Stopped means it was cut short.
    if (State() != PlayState::Completed) State(PlayState::Stopped);
    RuntimeNormalizedProgress(0.0f);
    // Queued before the listeners run, so a listener that plays the data again wins.
    if (auto manager = Manager()) manager->RemoveTweenData(shared_from_this());
    // One OnStop per play: game logic continues in its listeners (bins, coins, pick-ups).
    if (!stopFired_) {
        // Set before the listeners run: one that calls Stop again fires nothing, and one that
        // calls Play clears the flag for the new play.
        stopFired_ = true;
        // The release pairs with the acquire in StopSerial, so a worker that sees the new number
        // also sees the state and progress written above. It is raised before OnStop, so a replay
        // from a listener cannot hide the end of this play.
        stopSerial_.fetch_add(1, std::memory_order_release);
        OnStop.Invoke();
    }
    return *this;
}

void TweenData::Complete() {
    State(PlayState::Completed);
    OnComplete.Invoke();
}

void TweenData::AddTweener(const TweenerPtr& tweener) {
    if (!tweener) throw Engine::ArgumentNullException("tweener");
    if (std::find(TweenerList.begin(), TweenerList.end(), tweener) != TweenerList.end()) return;
    // Must come before the binding below, because RemoveTweener sets the tweener's data to null.
    if (auto previous = tweener->Data()) previous->RemoveTweener(tweener);
    TweenerList.push_back(tweener);
    tweener->Data(shared_from_this());
}

void TweenData::RemoveTweener(const TweenerPtr& tweener) {
    auto found = std::find(TweenerList.begin(), TweenerList.end(), tweener);
    if (found == TweenerList.end()) return;
    TweenerList.erase(found);
    if (tweener) tweener->Data(nullptr);
}

void TweenData::Initialize(bool isPreview) {
    IsDelaying(false);
    IsInterval = false;
    DelayTimer = 0.0f;
    PlayTimer(0.0f);
    IntervalTimer = 0.0f;
    LoopCounter(0);
    FrameCounter = 0;
    Forward = StartForward;
    const auto first = FirstTweener();
    // The speed-based duration needs a list of exactly one non-null tweener; otherwise the
    // authored Duration holds.
    RuntimeDuration = SingleMode() && SpeedBased && first ? first->GetSpeedBasedDuration() : Duration;
    PreSample();
    // A preview leaves State and the delay alone, so it can sample at once.
    if (!isPreview) {
        IsDelaying(Delay > 0.0f);
        State(PlayState::Playing);
    }
    // Set last: if PreSample throws on a null entry, the data stay uninitialized and the next Tick
    // starts over.
    IsInitialized = true;
}

void TweenData::TickInternal(float scaled, float unscaled, float smooth) {
    float delta = 0.0f;
    switch (TimeMode) {
        case Mirel::TimeMode::Normal: delta = scaled; break;
        case Mirel::TimeMode::UnScaled: delta = unscaled; break;
        case Mirel::TimeMode::Smooth: delta = smooth; break;
    }
    // With TimeMode Normal, a scaled delta of 0.02 and a SelfScale of 2 tick by 0.04. A SelfScale
    // of 0 holds the time line still.
    Tick(delta * SelfScale);
}

void TweenData::ClearLoopFinished() {
    for (const auto& tweener : TweenerList)
        if (tweener) tweener->IsCurrentLoopFinished = false;
}

void TweenData::Tick(float deltaTime) {
    if (!IsInitialized) {
        Initialize(false);
        OnPlay.Invoke();
        if (PlayMode != Mirel::PlayMode::Once) OnLoopStart.Invoke();
    }

    if (IsDelaying()) {
        PlayTimer(0.0f);
        DelayTimer += deltaTime;
        // The tick that ends the delay plays nothing, and its excess is dropped. With a Delay of
        // 0.05 and ticks of 0.02, the third tick ends the delay and the fourth brings the play
        // timer to 0.02.
        if (DelayTimer >= Delay) IsDelaying(false);
        return;
    }
    if (IsInterval) {
        IntervalTimer += deltaTime;
        if (IntervalTimer < CurrentInterval) return;
        IsInterval = false;
        OnLoopStart.Invoke();
        // As at a leg start without interval: the next leg reaches its windows' edges again.
        ClearLoopFinished();
        return;
    }
    if (State() == PlayState::Playing) {
        // FrameCounter is zeroed only in Initialize, so OnStart fires once per play, after the
        // delay, and not again for later loops.
        if (FrameCounter == 0) OnStart.Invoke();
        FrameCounter += 1;
        PlayTimer(PlayTimer() + deltaTime);
    }

    const float timer = PlayTimer();
    // A duration of 0 fails this test and goes straight to EndLeg, which also keeps the division
    // below from dividing by zero.
    if (timer < RuntimeDuration) {
        // With a duration of 2 and a timer at 0.5, a forward leg samples 0.25 and a backward one
        // 0.75.
        const float n = (Forward ? timer : RuntimeDuration - timer) / RuntimeDuration;
        RuntimeNormalizedProgress(n);
        Sample(n);
        OnUpdate.Invoke();
        return;
    }
    EndLeg();
}

// The leg is over: every tweener may take its last sample at its window's edge, then the mode
// decides what follows. Time beyond the leg's end is dropped.
void TweenData::EndLeg() {
    ClearLoopFinished();
    const float end = Forward ? 1.0f : 0.0f;
    // Complete comes before Stop because Stop leaves a Completed state as it is.
    const auto finishLoopedPlay = [this] {
        OnLoopEnd.Invoke();
        Complete();
        Stop();
    };
    switch (PlayMode) {
        case Mirel::PlayMode::Once:
            RuntimeNormalizedProgress(end);
            Sample(end);
            Complete();
            Stop();
            break;
        case Mirel::PlayMode::Loop:
            PlayTimer(0.0f);
            LoopCounter(LoopCounter() + 1);
            RuntimeNormalizedProgress(end);
            Sample(end);
            // The counter already includes the leg just ended, so a PlayCount of 3 stops after the
            // third. A PlayCount below 1 loops until something calls Stop.
            if (LoopCounter() >= PlayCount && PlayCount >= 1) {
                finishLoopedPlay();
            } else if (Interval > 0.0f) {
                IntervalTimer = 0.0f;
                IsInterval = true;
                CurrentInterval = Interval;
            } else {
                OnLoopStart.Invoke();
                ClearLoopFinished();
            }
            break;
        case Mirel::PlayMode::PingPong: {
            PlayTimer(0.0f);
            RuntimeNormalizedProgress(end);
            Sample(end);
            const bool wasForward = Forward;
            Forward = !wasForward;
            // Only the return leg counts, so a PlayCount of 2 plays four legs: out, back, out,
            // back.
            if (wasForward != StartForward) LoopCounter(LoopCounter() + 1);
            if (LoopCounter() >= PlayCount && PlayCount >= 1) {
                finishLoopedPlay();
                break;
            }
            // Interval2 is the rest at the far end after the outward leg, Interval the one at the
            // start before the next round.
            CurrentInterval = wasForward == StartForward ? Interval2 : Interval;
            if (CurrentInterval > 0.0f) {
                IntervalTimer = 0.0f;
                IsInterval = true;
            } else {
                OnLoopStart.Invoke();
                ClearLoopFinished();
            }
            break;
        }
    }
}

void TweenData::Sample(float normalizedDuration) {
    try {
        // By index, re-reading the size: a tweener's sample may change the list.
        for (std::size_t i = 0; i < TweenerList.size(); ++i) {
            // A copy of the pointer, so the tweener outlives its own call even if that call
            // removes it from the list.
            const TweenerPtr tweener = TweenerList[i];
            if (!tweener) throw Engine::NullReferenceException();
            if (!tweener->HasData()) tweener->Data(shared_from_this());
            if (!tweener->Active) continue;
            const float factor = tweener->GetFactor(normalizedDuration);
            // A NaN factor means there is nothing to apply at this position, so the target keeps
            // its value.
            if (!std::isnan(factor)) tweener->Sample(factor);
        }
    } catch (const std::exception& error) {
        SwoopCallback::Report(error);
    }
}

// Unlike Sample, this catches nothing, so a null entry throws to the caller. Inactive tweeners are
// still bound to this data but do not prepare.
void TweenData::PreSample() {
    const auto self = shared_from_this();
    for (std::size_t i = 0; i < TweenerList.size(); ++i) {
        const TweenerPtr tweener = TweenerList[i];
        if (!tweener) throw Engine::NullReferenceException();
        tweener->Data(self);
        if (tweener->Active) tweener->PreSample();
    }
}

void TweenData::StopSample() {
    for (std::size_t i = 0; i < TweenerList.size(); ++i)
        if (const TweenerPtr tweener = TweenerList[i]) tweener->StopSample();
}

void TweenData::Reset() {
    Duration = 1.0f;
    Delay = 0.0f;
    Backward = false;
    PlayMode = Mirel::PlayMode::Once;
    PlayCount = 1;
    AutoPlay = AutoPlayMode::None;
    UpdateMode = Mirel::UpdateMode::Frame;
    Interval = 0.0f;
    Interval2 = 0.0f;
    TimeMode = Mirel::TimeMode::Normal;
    SelfScale = 1.0f;
    PreSampleMode = Mirel::PreSampleMode::Enabled;
    AutoKill = false;
    SpeedBased = false;
    for (const auto& tweener : TweenerList)
        if (tweener) tweener->Reset();
    ResetCallback();
    // A reset data starts a new life: its first Stop fires again.
    stopFired_ = false;
}

void TweenData::DeSpawn() {
    StopSample();
    // Any mode but Component takes the pool path, SubComponent included. The tweeners go back
    // first and the list is emptied, so that pooled data hold no tweener that may be handed out
    // again.
    if (ControlMode != TweenControlMode::Component) {
        for (const auto& tweener : TweenerList) Pool::DeSpawn(tweener);
        TweenerList.clear();
        stopSerial_.fetch_add(1, std::memory_order_release);
        Pool::DeSpawn(shared_from_this());
    } else if (Engine::Application::IsPlaying() && AutoKill && TweenAnimation) {
        Engine::Object::Destroy(Engine::Ref<Engine::SceneObject>(&TweenAnimation->Owner()));
    }
}

void TweenData::ForEachPreview(void (Mirel::Tweener<>::*hook)()) {
    if (Engine::Application::IsPlaying()) return;
    for (const auto& tweener : TweenerList)
        if (tweener) ((*tweener).*hook)();
}

void TweenData::SetDirty() { ForEachPreview(&Mirel::Tweener<>::SetDirty); }
void TweenData::RecordObject() { ForEachPreview(&Mirel::Tweener<>::RecordObject); }
void TweenData::RestoreObject() { ForEachPreview(&Mirel::Tweener<>::RestoreObject); }

}  // namespace Veko::Mirel
