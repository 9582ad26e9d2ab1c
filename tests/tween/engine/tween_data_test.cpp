/*
 * Feeds a TweenData fixed time steps and checks the factors its tweeners receive, the events it
 * raises and the state it ends in. MakeData builds a reset data with recording tweeners, and an
 * EventLog attached afterwards turns events into names; attaching before Reset would be useless,
 * since Reset drops listeners. Play raises nothing by itself: the Play event comes with the first
 * tick. The later tests call sampling, the phase hooks and DeSpawn directly, without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lang/exceptions.h"
#include "tests/tween/engine/tween_test_support.h"
#include "tween/engine/pool.h"

namespace {

using namespace Veko::Mirel;
using TweenTests::EventLog;
using TweenTests::MakeData;
using TweenTests::RecordingTweener;
using Names = std::vector<std::string>;

// What one tick must produce, compared exactly and in order. An empty list is a check too: that
// tick must raise no event or apply no sample.
struct TickRow {
    Names events;
    std::vector<float> samples;
};

// Ticks the data once per row and compares the events and samples of each tick.
void Trace(TweenData& data, RecordingTweener& tweener, EventLog& log, float delta, const std::vector<TickRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Both records are emptied before the tick, so a row holds only its own tick and anything
        // left from setup is dropped.
        log.Take();
        tweener.Samples.clear();
        data.Tick(delta);
        EXPECT_EQ(log.Names, rows[i].events) << "tick " << i + 1;
        EXPECT_EQ(tweener.Samples, rows[i].samples) << "tick " << i + 1;
    }
}

class TweenDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = MakeData(1, &tweeners);
        // The listeners capture the log's address, so the log must not be moved or copied in place
        // of this one while the data can still raise events.
        log.Attach(*data);
    }
    RecordingTweener& Tweener() { return *tweeners[0]; }

    std::vector<std::shared_ptr<RecordingTweener>> tweeners;
    std::shared_ptr<TweenData> data;
    EventLog log;
};

// Duration is the 1 second set by Reset. At 0.5 a tick, the first tick is spent on the delay, two
// go out, one waits at the turn and two come back. Both legs raise LoopStart, but out and back
// count as one loop, so LoopEnd comes once and the counter ends at 1. A tick that reaches either
// end applies its sample without raising Update.
TEST_F(TweenDataTest, PingPongTraceWithDelayAndTurnInterval) {
    data->Delay = 0.5f;
    data->PlayMode = PlayMode::PingPong;
    data->Interval2 = 0.5f;
    data->Play(true);
    Trace(*data, Tweener(), log, 0.5f,
          {
              {{"Play", "LoopStart"}, {}},
              {{"Start", "Update"}, {0.5f}},
              {{}, {1.0f}},
              {{"LoopStart"}, {}},
              {{"Update"}, {0.5f}},
              {{"LoopEnd", "Complete", "Stop"}, {0.0f}},
          });
    EXPECT_EQ(data->State(), PlayState::Completed);
    EXPECT_EQ(data->LoopCounter(), 1);
    EXPECT_EQ(data->RuntimeNormalizedProgress(), 0.0f);
}

// Six ticks of 0.5 make three rounds of 1 second. LoopStart opens each round, while LoopEnd waits
// for the last one, just before Complete. The samples show the end value 1.0 applied in each round
// before the next starts again from 0.5.
TEST_F(TweenDataTest, LoopCountedThreeTimes) {
    data->PlayMode = PlayMode::Loop;
    data->PlayCount = 3;
    data->Play(true);
    for (int i = 0; i < 6; ++i) data->Tick(0.5f);
    EXPECT_EQ(log.Names, (Names{"Play", "LoopStart", "Start", "Update", "LoopStart", "Update", "LoopStart", "Update",
                                "LoopEnd", "Complete", "Stop"}));
    EXPECT_EQ(data->LoopCounter(), 3);
    EXPECT_EQ(Tweener().Samples, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
}

// The turn wait of 0.2 takes the whole third tick, and the 0.3 left over is not carried on: the
// fourth tick samples 0.5, not 0.2. Interval, at 1.0, would need two more ticks if it were waited
// for after the return, yet the fifth tick already completes.
TEST_F(TweenDataTest, PingPongEndsWithoutTheReturnInterval) {
    data->PlayMode = PlayMode::PingPong;
    data->Interval2 = 0.2f;
    data->Interval = 1.0f;
    data->Play(true);
    Trace(*data, Tweener(), log, 0.5f,
          {
              {{"Play", "LoopStart", "Start", "Update"}, {0.5f}},
              {{}, {1.0f}},
              {{"LoopStart"}, {}},
              {{"Update"}, {0.5f}},
              {{"LoopEnd", "Complete", "Stop"}, {0.0f}},
          });
}

// Two ticks of 0.125 use up the delay of 0.25, and the third samples 0.125 with nothing lost.
// These steps are exact in binary, so the float comparisons need no tolerance. FrameCounter ends
// at 1 because the delay ticks are not counted.
TEST_F(TweenDataTest, DelayIsCountedWithoutSamplingAndOnPlayFiresOnce) {
    data->Delay = 0.25f;
    data->Play(true);
    Trace(*data, Tweener(), log, 0.125f,
          {
              {{"Play"}, {}},
              {{}, {}},
              {{"Start", "Update"}, {0.125f}},
          });
    EXPECT_EQ(data->FrameCounter, 1);
}

// With no time to divide by, the first tick goes straight to factor 1.0 and completes. Update is
// absent, as on other ticks that reach the end.
TEST_F(TweenDataTest, ZeroDurationAppliesTheEndValueAtOnce) {
    data->Duration = 0.0f;
    Tweener().Duration = 0.0f;
    data->Play(true);
    data->Tick(0.016f);
    EXPECT_EQ(Tweener().Samples, std::vector<float>{1.0f});
    EXPECT_EQ(log.Names, (Names{"Play", "Start", "Complete", "Stop"}));
    EXPECT_EQ(data->State(), PlayState::Completed);
}

// Backward overrides the argument of Play: a quarter second into a 1 second run gives 1 - 0.25 =
// 0.75 for both values.
TEST_F(TweenDataTest, BackwardRunsFromTheEndEitherWay) {
    data->Backward = true;
    for (bool forward : {true, false}) {
        Tweener().Samples.clear();
        // Needed for the second pass, where the data is still playing and Play would otherwise do
        // nothing.
        data->Stop();
        data->Play(forward);
        data->Tick(0.25f);
        EXPECT_EQ(Tweener().Samples, std::vector<float>{0.75f}) << forward;
        EXPECT_FALSE(data->StartForward);
    }
}

// A tick while paused applies the last factor again and raises Update, but the play timer stays at
// 0.25. In the log the first Pause precedes Play, because the Play event waits for the first tick.
TEST_F(TweenDataTest, PausedDataResamplesAndTimersRun) {
    data->Play(true);
    data->Pause();  // undone by the first tick's initialisation
    data->Tick(0.25f);
    EXPECT_EQ(data->State(), PlayState::Playing);
    data->Pause();
    data->Tick(0.25f);
    EXPECT_EQ(data->PlayTimer(), 0.25f);
    EXPECT_EQ(Tweener().Samples, (std::vector<float>{0.25f, 0.25f}));
    data->Resume();
    data->Play(true);  // playing: nothing
    EXPECT_EQ(log.Take(), (Names{"Pause", "Play", "Start", "Update", "Pause", "Update", "Resume"}));
    data->Resume();  // not paused: nothing
    EXPECT_TRUE(log.Names.empty());
}

// Pause and Resume before any Play are ignored without an event. Calling Play on a paused data
// continues the current run, so IsInitialized stays set and Resume is not raised.
TEST_F(TweenDataTest, ControlsFromPausedAndPlayingStates) {
    data->Pause();
    data->Resume();
    EXPECT_TRUE(log.Names.empty());
    data->Play(true);
    data->Tick(0.25f);
    data->Pause();
    data->Play(true);  // from Paused: only the state, no event, no new play
    EXPECT_EQ(data->State(), PlayState::Playing);
    EXPECT_TRUE(data->IsInitialized);
    EXPECT_EQ(log.Count("Resume"), 0);
}

// However a run ends, OnStop fires once for it. Complete raises it as well, so a Stop that follows
// adds nothing and leaves the state at Completed. A new Play arms it again, even if no tick came
// between.
TEST_F(TweenDataTest, OneOnStopPerPlay) {
    struct Row {
        const char* name;
        std::function<void(TweenData&)> act;
        int stops;
        PlayState state;
    };
    const std::vector<Row> rows = {
        {"never played", [](TweenData& d) { d.Stop(); }, 1, PlayState::Stopped},
        {"stopped twice", [](TweenData& d) { d.Play(true); d.Tick(0.25f); d.Stop(); d.Stop(); }, 1, PlayState::Stopped},
        {"stopped after the end",
         [](TweenData& d) {
             d.Play(true);
             d.Tick(1.0f);
             d.Stop();
         },
         1, PlayState::Completed},
        {"completed alone", [](TweenData& d) { d.Complete(); d.Stop(); }, 1, PlayState::Completed},
        {"played again", [](TweenData& d) { d.Play(true); d.Stop(); d.Play(true); d.Stop(); }, 2, PlayState::Stopped},
    };
    for (const auto& row : rows) {
        auto fresh = MakeData(1);
        EventLog events;
        events.Attach(*fresh);
        // Starts away from zero, so that the zero checked below proves the action put the progress
        // back.
        fresh->RuntimeNormalizedProgress(0.5f);
        row.act(*fresh);
        EXPECT_EQ(events.Count("Stop"), row.stops) << row.name;
        EXPECT_EQ(fresh->State(), row.state) << row.name;
        EXPECT_EQ(fresh->RuntimeNormalizedProgress(), 0.0f) << row.name;
        EXPECT_EQ(fresh->NormalizedProgress(), 0.0f) << row.name;  // the application is not playing
    }
}

// Reset restores settings, not the run: Duration returns to 1 and PlayMode to Once, in the
// tweener's case its Duration too, while the state and the 0.25 already played survive. Calling it
// in mid-play therefore does not stop the data.
TEST_F(TweenDataTest, ResetKeepsIdentifierListAndState) {
    data->Identifier = "tip";
    data->Duration = 3.0f;
    data->PlayMode = PlayMode::Loop;
    data->Play(true);
    data->Tick(0.25f);
    Tweener().Duration = 5.0f;
    data->Reset();
    EXPECT_EQ(data->Identifier, Engine::String("tip"));
    EXPECT_EQ(data->TweenerList.size(), 1u);
    EXPECT_EQ(data->State(), PlayState::Playing);
    EXPECT_TRUE(data->IsInitialized);
    EXPECT_EQ(data->PlayTimer(), 0.25f);
    EXPECT_EQ(data->Duration, 1.0f);
    EXPECT_EQ(data->PlayMode, PlayMode::Once);
    EXPECT_EQ(data->PreSampleMode, PreSampleMode::Enabled);
    EXPECT_EQ(Tweener().Duration, 1.0f);
    // Clears the events of the earlier tick, so the empty log below speaks for OnStop alone.
    log.Take();
    data->OnStop.Invoke();  // listeners dropped
    EXPECT_TRUE(log.Names.empty());
}

// A data that was only constructed has no usable settings: Duration and SelfScale are 0 until
// Reset, which is why MakeData calls it first.
TEST(TweenDataFresh, StartsZeroed) {
    TweenData data;
    EXPECT_TRUE(data.FoldOut);
    EXPECT_EQ(data.PreSampleMode, PreSampleMode::None);
    EXPECT_EQ(data.SelfScale, 0.0f);
    EXPECT_EQ(data.Duration, 0.0f);
    EXPECT_EQ(data.State(), PlayState::None);
    EXPECT_EQ(data.Tweener(), nullptr);
}

// The middle of three tweeners throws: the first keeps its sample, the third gets none, and the
// exception goes to the hook instead of the caller. The later tick fails again, raising the count
// to 2, but still raises Update.
TEST(TweenDataSample, AnExceptionEndsThePassAndReachesTheHookOnce) {
    std::vector<std::shared_ptr<RecordingTweener>> tweeners;
    auto data = MakeData(3, &tweeners);
    tweeners[1]->ThrowOnSample = true;
    int reported = 0;
    // Declared after the counter it captures, so the old hook is back before the counter goes
    // away.
    TweenTests::HookGuard guard([&](const std::exception&) { ++reported; });
    data->Forward = true;
    data->Sample(0.5f);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(tweeners[0]->Samples.size(), 1u);
    EXPECT_TRUE(tweeners[2]->Samples.empty());
    // The tick goes on after a failed sample.
    EventLog log;
    log.Attach(*data);
    data->Play(true);
    data->Tick(0.25f);
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(log.Count("Update"), 1);
}

// Active gates PreSample and Sample but not StopSample, which reaches both tweeners. Clearing a
// tweener's Data leaves it in the list, so the next pass still finds it.
TEST(TweenDataSample, InactiveTweenersAreSkippedAndUnboundOnesBound) {
    std::vector<std::shared_ptr<RecordingTweener>> tweeners;
    auto data = MakeData(2, &tweeners);
    tweeners[0]->Active = false;
    tweeners[1]->Data(nullptr);
    data->Forward = true;
    data->PreSample();
    EXPECT_EQ(tweeners[0]->PreSamples, 0);
    EXPECT_EQ(tweeners[1]->PreSamples, 1);
    // Unbound a second time, so the binding checked below is the work of Sample and not of
    // PreSample.
    tweeners[1]->Data(nullptr);
    data->Sample(0.5f);
    EXPECT_EQ(tweeners[1]->Data(), data);
    EXPECT_TRUE(tweeners[0]->Samples.empty());
    EXPECT_EQ(tweeners[1]->Samples.size(), 1u);
    data->StopSample();
    EXPECT_EQ(tweeners[0]->StopSamples, 1);
    EXPECT_EQ(tweeners[1]->StopSamples, 1);
}

// A tweener belongs to one data at a time. Adding it twice keeps one entry, and adding it to
// another data takes it out of the first list.
TEST(TweenDataTweeners, AddMovesBetweenDataAndRemoveUnbinds) {
    auto first = MakeData(0);
    auto second = MakeData(0);
    auto tweener = std::make_shared<RecordingTweener>();
    first->AddTweener(tweener);
    first->AddTweener(tweener);
    EXPECT_EQ(first->TweenerList.size(), 1u);
    second->AddTweener(tweener);
    EXPECT_TRUE(first->TweenerList.empty());
    EXPECT_EQ(tweener->Data(), second);
    EXPECT_TRUE(second->SingleMode());
    second->RemoveTweener(tweener);
    EXPECT_EQ(tweener->Data(), nullptr);
    EXPECT_THROW(second->AddTweener(nullptr), Engine::ArgumentNullException);
}

// Each mode picks a single phase: the starting factor 0.0 is sampled in OnCreated and not again in
// OnEnabled, and play begins only in OnStarted.
TEST(TweenDataPhases, PreSampleAndAutoPlayFollowTheirModes) {
    std::vector<std::shared_ptr<RecordingTweener>> tweeners;
    auto data = MakeData(1, &tweeners);
    data->PreSampleMode = PreSampleMode::Created;
    data->AutoPlay = AutoPlayMode::Started;
    data->OnCreated();
    EXPECT_EQ(tweeners[0]->Samples, std::vector<float>{0.0f});
    EXPECT_EQ(data->State(), PlayState::None);
    data->OnEnabled();
    EXPECT_EQ(tweeners[0]->Samples.size(), 1u);
    data->OnStarted();
    EXPECT_EQ(data->State(), PlayState::Playing);
    EventLog log;
    log.Attach(*data);
    data->OnDisabled();
    EXPECT_EQ(data->State(), PlayState::Stopped);
    data->OnDisabled();  // not playing: no second stop
    EXPECT_EQ(log.Count("Stop"), 1);
}

// TickInternal takes the normal, unscaled and smooth deltas in that order and multiplies the
// chosen one by SelfScale: 0.1, 0.2 and 0.3 become 0.2, 0.4 and 0.6. A mode that matches none of
// them advances nothing.
TEST(TweenDataTime, TickInternalPicksTheDeltaOfTheTimeMode) {
    struct Row {
        TimeMode mode;
        float expected;
    };
    for (const auto& row : {Row{TimeMode::Normal, 0.2f}, Row{TimeMode::UnScaled, 0.4f}, Row{TimeMode::Smooth, 0.6f},
                            Row{static_cast<TimeMode>(9), 0.0f}}) {
        auto data = MakeData(1);
        // Long enough that no row comes near the end of the run.
        data->Duration = 10.0f;
        data->TimeMode = row.mode;
        data->SelfScale = 2.0f;
        data->Play(true);
        data->TickInternal(0.1f, 0.2f, 0.3f);
        EXPECT_FLOAT_EQ(data->PlayTimer(), row.expected);
    }
}

TEST(TweenDataDeSpawn, PooledDataGoesBackWithItsTweeners) {
    auto& dataList = Pool::GetPoolList<TweenData>();
    auto& tweenerList = Pool::GetPoolList<RecordingTweener>();
    auto data = Pool::Spawn<TweenData>();
    data->Reset();
    auto tweener = Pool::Spawn<RecordingTweener>();
    tweener->Reset();
    data->AddTweener(tweener);
    // The pool lists outlive a test, so the counts are compared with these starting values and not
    // with fixed numbers.
    const int dataParked = dataList.DeActiveCount();
    const int tweenersParked = tweenerList.DeActiveCount();
    data->DeSpawn();
    EXPECT_EQ(tweener->StopSamples, 1);
    EXPECT_TRUE(data->TweenerList.empty());
    EXPECT_EQ(tweener->Data(), data);  // kept until reset on reuse
    EXPECT_EQ(dataList.DeActiveCount(), dataParked + 1);
    EXPECT_EQ(tweenerList.DeActiveCount(), tweenersParked + 1);

    // Under Component control the tweener stays in the list after DeSpawn, unlike the pooled data
    // above.
    auto owned = MakeData(1);
    owned->ControlMode = TweenControlMode::Component;
    owned->DeSpawn();
    EXPECT_EQ(owned->TweenerList.size(), 1u);
}

}  // namespace
