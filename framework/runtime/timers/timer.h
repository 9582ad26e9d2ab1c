#pragma once
// Keyed timer entries advanced once per frame by the Timer scene singleton, and one-shot delayed
// actions run as routines by the Delay scene singleton. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/runtime/singleton/scene_singleton.h"
#include "platform/engine/routine.h"
#include "platform/lang/collections.h"

namespace Veko::Timers {

class TimerEvent {
public:
    using ActionType = std::function<void()>;
    // Negative delay, interval and count are stored as 0; the key is the next of the run.
    TimerEvent(ActionType action, float delay, float interval, int32_t count, bool timeScale);

    int32_t Key() const noexcept { return key_; }
    void Key(int32_t value) noexcept { key_ = value; }
    const ActionType& Action() const noexcept { return action_; }
    void Action(ActionType value) { action_ = std::move(value); }
    bool Enable() const noexcept { return enable_; }
    void Enable(bool value) noexcept { enable_ = value; }
    // -1 once the delay has passed; 0 means none.
    float Delay() const noexcept { return delay_; }
    void Delay(float value) noexcept { delay_ = value; }
    float Interval() const noexcept { return interval_; }
    void Interval(float value) noexcept { interval_ = value; }
    // 0 means without end.
    int32_t Count() const noexcept { return count_; }
    void Count(int32_t value) noexcept { count_ = value; }
    bool TimeScale() const noexcept { return timeScale_; }
    void TimeScale(bool value) noexcept { timeScale_ = value; }

    // One frame: the delay first, then a run whenever the interval has accumulated (the
    // remainder is not carried over).
    void Update();
    void Start();
    void Stop();
    // Counts a run and runs the action now, outside the schedule.
    void DoAction();

private:
    int32_t key_;
    ActionType action_;
    bool enable_ = true;
    float delay_;
    float interval_;
    int32_t count_;
    bool timeScale_;
    float time_ = 0.0f;
    int32_t runs_ = 0;
};

class Timer : public Singletons::SceneSingleton<Timer> {
public:
    using ActionType = TimerEvent::ActionType;

    int32_t Delay(ActionType action, float delay, bool timeScale);
    int32_t Delay(ActionType action, float delay, float interval, bool timeScale);
    int32_t Delay(ActionType action, float delay, float interval, int32_t count, bool timeScale);
    int32_t Interval(ActionType action, float interval, bool timeScale);
    int32_t Interval(ActionType action, float interval, int32_t count, bool timeScale);
    // Daily at `hour` on the local clock, then every 24 hours, in real time.
    int32_t UpdateTimer(ActionType action, int32_t hour, int32_t count);
    int32_t CreateTimerEvent(ActionType action, float delay, float interval, int32_t count, bool timeScale);

    // Seconds until the local clock next shows hour:00:00 (hour clamped to 0..23).
    static int64_t GetSecondsToNextHour(int32_t hour);

    // Null for an unknown key.
    std::shared_ptr<TimerEvent> GetTimerEvent(int32_t key) const;
    int32_t Count() const;
    void Stop(int32_t key);
    void Stop(const std::vector<int32_t>* keys);
    void StopAll();

    // Walks the entries by index (re-reading the count: entries added meanwhile are updated in
    // the same walk), then drops the ended ones.
    void Update() override;

    static Engine::Dictionary<int32_t, std::shared_ptr<TimerEvent>>& TimerEventDic();
    static std::vector<std::shared_ptr<TimerEvent>>& TimerEventList();
};

class Delay : public Singletons::SceneSingleton<Delay> {
public:
    // Starts DoEvent on `host`, or on this component when host is null or destroyed.
    Engine::RoutineHandle Invoke(std::function<void()> action, float delaySeconds, bool timeScale,
                                 const Engine::Ref<Engine::ScriptComponent>& host = {});
    // Waits delaySeconds (scaled or real time), then runs the action once. A null action is an
    // ArgumentNullException.
    static Engine::Routine DoEvent(std::function<void()> action, float delaySeconds, bool timeScale);
};

}  // namespace Veko::Timers
