/*
 * Steps the engine by chosen frame lengths and checks in which frame timer callbacks run, how many
 * entries remain and what the daily clock arithmetic returns. The timer is a singleton that
 * outlives a single test, so the fixture empties it before and after each one. Expected frame
 * numbers come from adding up the frame lengths; several tests use 0.25 s because it sums exactly
 * in floats.
 */
#include "framework/runtime/timers/timer.h"

#include <gtest/gtest.h>

#include "platform/lang/date_time.h"
#include "platform/lang/time_zone_info.h"
#include "tests/runtime/async/async_fixture.h"

namespace Veko::Timers {
namespace {

class TimerTest : public RuntimeTest::EngineFrames {
protected:
    void SetUp() override {
        EngineFrames::SetUp();
        timer_ = Timer::Ins();
        ASSERT_TRUE(timer_);
        timer_->StopAll();
        Frames(1, 0.0f);  // the singleton has started
    }
    void TearDown() override {
        if (timer_) timer_->StopAll();
        // The local zone is static state; without this the UTC zone set by the daily test would
        // carry over into later tests.
        Engine::TimeZoneInfo::SetLocal(nullptr);
        EngineFrames::TearDown();
    }
    Engine::Ref<Timer> timer_;
};

TEST_F(TimerTest, OneShotDelayRunsOnceThenLeaves) {
    int runs = 0;
    int key = timer_->Delay([&] { ++runs; }, 2.0f, true);
    Frames(19);
    EXPECT_EQ(runs, 0);
    Frames(1);  // 2 s accumulated
    EXPECT_EQ(runs, 1);
    // A finished entry still counts in the frame it ran and is gone after the next one.
    EXPECT_EQ(timer_->Count(), 1);
    Frames(1);
    EXPECT_EQ(timer_->Count(), 0);
    EXPECT_FALSE(timer_->GetTimerEvent(key));
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, IntervalsDelaysAndCounts) {
    std::vector<int> intervalFrames, delayedFrames;
    int frame = 0;
    timer_->Interval([&] { intervalFrames.push_back(frame); }, 1.0f, 3, true);
    // Eight frames of 0.25 s use up the 2 s delay, the first run comes in frame 9, and the 1 s
    // interval adds four frames each time: 13, then 17.
    timer_->Delay([&] { delayedFrames.push_back(frame); }, 2.0f, 1.0f, 3, true);
    for (frame = 1; frame <= 60; ++frame) Frames(1, 0.25f);
    EXPECT_EQ(intervalFrames, (std::vector<int>{4, 8, 12}));
    // First run in the frame after the delay, then two more one interval apart.
    EXPECT_EQ(delayedFrames, (std::vector<int>{9, 13, 17}));
    EXPECT_EQ(timer_->Count(), 0);
}

TEST_F(TimerTest, ScaledEntriesStopWithTheTimeScaleAndRealOnesGoOn) {
    int scaled = 0, real = 0;
    timer_->Interval([&] { ++scaled; }, 1.0f, true);
    timer_->Interval([&] { ++real; }, 1.0f, false);
    Engine::Time::TimeScale(0.0f);
    Frames(10, 0.25f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 2);
}

TEST_F(TimerTest, StoppingAndConstructorClamps) {
    int runs = 0;
    int key = timer_->Interval([&] { ++runs; }, 0.0f, true);  // every frame
    // Stops the other entry from inside a callback, while the timer is walking its entries.
    int other = timer_->Interval([&] { timer_->Stop(key); }, 0.5f, 1, true);
    Frames(3, 0.25f);
    EXPECT_EQ(runs, 2);  // stopped during the second frame's walk, after it ran
    EXPECT_FALSE(timer_->GetTimerEvent(key));
    timer_->Stop(12345);
    timer_->Stop(nullptr);
    (void)other;
    TimerEvent e(nullptr, -1.0f, -2.0f, -3, true);
    EXPECT_EQ(e.Delay(), 0.0f);
    EXPECT_EQ(e.Interval(), 0.0f);
    EXPECT_EQ(e.Count(), 0);
    TimerEvent next(nullptr, 0, 0, 0, true);
    EXPECT_EQ(next.Key(), e.Key() + 1);
}

TEST_F(TimerTest, DailyTimerUnderAnInjectedClock) {
    Engine::TimeZoneInfo::SetLocal(Engine::TimeZoneInfo::Utc());
    Engine::ScopedClock clock(Engine::DateTime(2021, 5, 1, 9, 30, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(Timer::GetSecondsToNextHour(10), 1800);
    // Hour 30 counts as 23, 13.5 hours after 9:30; below, -1 counts as 0, the midnight 14.5 hours
    // away.
    EXPECT_EQ(Timer::GetSecondsToNextHour(30), 13 * 3600 + 1800);
    EXPECT_EQ(Timer::GetSecondsToNextHour(-1), 14 * 3600 + 1800);
    clock.Set(Engine::DateTime(2021, 5, 1, 10, 30, 0, Engine::DateTimeKind::Utc));
    int key = timer_->UpdateTimer([] {}, 10, 0);
    auto entry = timer_->GetTimerEvent(key);
    // 10:00 has passed at 10:30, so the wait is 23.5 hours, 84600 s.
    EXPECT_EQ(entry->Delay(), 84600.0f);
    EXPECT_EQ(entry->Interval(), 86400.0f);
    EXPECT_FALSE(entry->TimeScale());
}

TEST_F(TimerTest, DelayInvokeRunsOnItselfInRealTime) {
    auto delay = Delay::Ins();
    ASSERT_TRUE(delay);
    int runs = 0;
    delay->Invoke([&] { ++runs; }, 1.0f, false);
    Engine::Time::TimeScale(0.0f);
    Frames(9, 0.1f);
    EXPECT_EQ(runs, 0);
    // Two frames take the total to 1.1 s, clear of float rounding at exactly 1 s.
    Frames(2, 0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(Delay::DoEvent(nullptr, 1.0f, true), Engine::ArgumentNullException);
}

}  // namespace
}  // namespace Veko::Timers
