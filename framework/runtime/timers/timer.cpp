/*
 * Runs callbacks after a delay, at intervals or both, driven by one Timer::Update call per frame.
 * Every Timer factory goes through CreateTimerEvent, which stores the event in a dictionary for
 * lookup by key and in a list for the update order; Stop must remove it from both. Events only
 * disable themselves, and Timer::Update removes those it finds disabled. This state is static and
 * has no lock, so calls must come from one thread. Delay is a separate route that waits in a
 * coroutine and uses none of it.
 */
#include "framework/runtime/timers/timer.h"

#include <algorithm>

#include "framework/runtime/util/time_util.h"
#include "platform/engine/time.h"
#include "platform/lang/date_time.h"

namespace Veko::Timers {

namespace {
// Keys count up from 0 and aren't reused, so an old key can't stop a newer timer.
int32_t& NextKey() {
    static int32_t key = 0;
    return key;
}
// Scratch buffer shared by StopAll and Timer::Update; each clears it before use.
std::vector<int32_t>& RemoveKeys() {
    static std::vector<int32_t> keys;
    return keys;
}
}  // namespace

// Negative values become 0, which means no delay, a run in every frame, or no run limit. A count
// of -3 therefore repeats without end.
TimerEvent::TimerEvent(ActionType action, float delay, float interval, int32_t count, bool timeScale)
    : key_(NextKey()++),
      action_(std::move(action)),
      delay_(std::max(delay, 0.0f)),
      interval_(std::max(interval, 0.0f)),
      count_(std::max(count, 0)),
      timeScale_(timeScale) {}

// With delay 2, interval 1 and count 3, the delay ends at 2 s and the first run comes one frame
// later. The next two follow about 1 s apart, and the third disables the event.
void TimerEvent::Update() {
    time_ += timeScale_ ? Engine::Time::DeltaTime() : Engine::Time::UnscaledDeltaTime();
    if (delay_ > 0.0f) {
        if (time_ >= delay_) {
            // A negative delay sends later updates to the interval branch.
            delay_ = -1.0f;
            // A single run happens in the frame the delay ends, without waiting for another
            // update.
            if (count_ == 1) {
                DoAction();
                enable_ = false;
                return;
            }
            time_ = interval_;  // the first interval run comes in the next frame
        }
    } else if (time_ >= interval_) {
        // The overshoot is dropped: if an interval of 1 s is noticed at 1.2 s, the next run is
        // still a full second away. A long frame therefore gives one run, not several.
        time_ = 0.0f;
        DoAction();
    }
    // A count of 0 never gets here, so such an event runs until it is stopped.
    if (count_ >= 1 && runs_ == count_) enable_ = false;
}

void TimerEvent::Start() {
    time_ = 0.0f;
    runs_ = 0;
    enable_ = true;
}

void TimerEvent::Stop() { enable_ = false; }

void TimerEvent::DoAction() {
    // Counted before the call, so an empty action also uses up a run.
    ++runs_;
    if (action_) action_();
}

Engine::Dictionary<int32_t, std::shared_ptr<TimerEvent>>& Timer::TimerEventDic() {
    static Engine::Dictionary<int32_t, std::shared_ptr<TimerEvent>> dic;
    return dic;
}
std::vector<std::shared_ptr<TimerEvent>>& Timer::TimerEventList() {
    static std::vector<std::shared_ptr<TimerEvent>> list;
    return list;
}

int32_t Timer::Delay(ActionType action, float delay, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, 0.0f, 1, timeScale);
}
int32_t Timer::Delay(ActionType action, float delay, float interval, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, interval, 0, timeScale);
}
int32_t Timer::Delay(ActionType action, float delay, float interval, int32_t count, bool timeScale) {
    return CreateTimerEvent(std::move(action), delay, interval, count, timeScale);
}
int32_t Timer::Interval(ActionType action, float interval, bool timeScale) {
    return CreateTimerEvent(std::move(action), 0.0f, interval, 0, timeScale);
}
int32_t Timer::Interval(ActionType action, float interval, int32_t count, bool timeScale) {
    return CreateTimerEvent(std::move(action), 0.0f, interval, count, timeScale);
}
int32_t Timer::UpdateTimer(ActionType action, int32_t hour, int32_t count) {
    // The first wait lasts until the given hour and the repeat is 24 x 3600 = 86400 seconds, both
    // in unscaled time.
    return CreateTimerEvent(std::move(action), static_cast<float>(GetSecondsToNextHour(hour)), 86400.0f, count, false);
}

int32_t Timer::CreateTimerEvent(ActionType action, float delay, float interval, int32_t count, bool timeScale) {
    auto entry = std::make_shared<TimerEvent>(std::move(action), delay, interval, count, timeScale);
    TimerEventDic().Add(entry->Key(), entry);
    TimerEventList().push_back(entry);
    return entry->Key();
}

int64_t Timer::GetSecondsToNextHour(int32_t hour) {
    Engine::DateTime now = Engine::DateTime::Now();
    return Util::TimeUtil::SecondsToNextHour(now, now, hour);
}

std::shared_ptr<TimerEvent> Timer::GetTimerEvent(int32_t key) const {
    std::shared_ptr<TimerEvent> entry;
    TimerEventDic().TryGetValue(key, entry);
    return entry;
}

int32_t Timer::Count() const { return static_cast<int32_t>(TimerEventDic().Count()); }

void Timer::Stop(int32_t key) {
    // An unknown or already stopped key ends here, which makes repeated stops harmless.
    if (!TimerEventDic().Remove(key)) return;
    auto& list = TimerEventList();
    list.erase(std::remove_if(list.begin(), list.end(), [key](const auto& e) { return e->Key() == key; }), list.end());
}

void Timer::Stop(const std::vector<int32_t>* keys) {
    if (!keys) return;
    for (int32_t key : *keys) Stop(key);
}

void Timer::StopAll() {
    auto& keys = RemoveKeys();
    keys.clear();
    // Keys are collected first because Stop erases from the list being walked.
    for (const auto& entry : TimerEventList()) keys.push_back(entry->Key());
    Stop(&keys);
}

void Timer::Update() {
    auto& keys = RemoveKeys();
    keys.clear();
    auto& list = TimerEventList();
    // By index, re-reading the size: actions may add entries (updated in this walk) or stop some.
    for (size_t i = 0; i < list.size(); ++i) {
        // An action may stop its own timer; this copy keeps the event and its running action alive
        // until the update returns.
        std::shared_ptr<TimerEvent> entry = list[i];
        if (entry->Enable()) entry->Update();
        else keys.push_back(entry->Key());
    }
    std::vector<int32_t> ended;
    // Stop gets a local vector because releasing an action may run code that calls StopAll, which
    // rewrites the shared buffer. Keys left there by a StopAll during the walk are simply not
    // found.
    ended.swap(keys);
    Stop(&ended);
}

Engine::RoutineHandle Delay::Invoke(std::function<void()> action, float delaySeconds, bool timeScale,
                                    const Engine::Ref<Engine::ScriptComponent>& host) {
    Engine::Routine routine = DoEvent(std::move(action), delaySeconds, timeScale);
    if (host) return host->StartRoutine(std::move(routine));
    return StartRoutine(std::move(routine));
}

namespace {
// The parameters are taken by value so that the coroutine frame owns them across the wait;
// references could dangle by then.
Engine::Routine DelayedAction(std::function<void()> action, float delaySeconds, bool timeScale) {
    co_yield timeScale ? Engine::Wait::Seconds(delaySeconds) : Engine::Wait::SecondsRealtime(delaySeconds);
    action();
}
}  // namespace

// Not a coroutine itself, so an empty action throws straight to the caller instead of inside the
// routine.
Engine::Routine Delay::DoEvent(std::function<void()> action, float delaySeconds, bool timeScale) {
    if (!action) throw Engine::ArgumentNullException(Engine::String("action"));
    return DelayedAction(std::move(action), delaySeconds, timeScale);
}

}  // namespace Veko::Timers
