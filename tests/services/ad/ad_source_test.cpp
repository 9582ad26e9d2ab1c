/*
 * Checks a single ad source: the state it moves through, the events it raises, the log lines it
 * writes and when it answers callbacks. Requests such as Load and Show store a callback and raise
 * a request event; the On... methods are the network's side and bring the answer. A load callback
 * is answered inside OnLoad and an interstitial's show callback inside OnClose, while a rewarded
 * show is answered by the main-thread dispatcher on a later frame.
 */
#include "services/ad/ad_source.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/services/ad/ad_fixture.h"

namespace {

using namespace ServicesTest;
using Engine::String;

// Takes its source from a real location, because a source gets its ID and location link there.
// Watching starts after the location's Init, so events raised during that setup are not recorded.
class ADSourceTest : public AdFrames {
protected:
    void SetUp() override {
        AdFrames::SetUp();
        location = std::make_shared<TestBannerLocation>();
        location->Init(ADArgs{rttr::variant(Row("L", {"u1"}))});
        source = SourceAt<ADSource>(location, 0);
        events.Watch(source->OnInited, "Inited");
        events.Watch(source->OnLoaded, "Loaded");
        events.Watch(source->OnShowed, "Showed");
        events.Watch(source->OnCloseed, "Closeed");
        events.Watch(source->OnResult, "Result");
        events.Watch(source->OnShowRequest, "ShowRequest");
        events.Watch(source->OnLoadRequest, "LoadRequest");
    }

    std::shared_ptr<TestBannerLocation> location;
    std::shared_ptr<ADSource> source;
    Recorder events;
};

TEST_F(ADSourceTest, RequestsAndAnswersMoveTheStateRaiseEventsAndLogALine) {
    EXPECT_EQ(source->ID, 1);
    // A plain pointer back to the location, which holds the source.
    EXPECT_EQ(source->Location, location.get());
    EXPECT_EQ(source->UnitID, String("u1"));
    EXPECT_TRUE(source->IsInited);
    // The bare source has no Type member of its own: its Name shows the number.
    EXPECT_EQ(source->Name(), String("0_1"));
    // ToString is the name followed by the unit ID, and it begins the source's log lines.
    EXPECT_EQ(source->ToString(), String("0_1_u1"));

    // One call on the source together with everything it must leave behind.
    struct Step {
        const char* Name;
        std::function<void(ADSource&, Recorder&)> Do;
        SourceState State;
        std::vector<std::string> Events;  // source events, then callback answers
        const char* Line;                 // after "0_1_u1"
    };
    // The steps share one source and run in order, each starting from the state the last one left,
    // so a step cannot be moved or removed alone. For example, loaded finds the callback that load
    // stored, and loaded again proves that it is gone. A reward already takes Showing to Unload,
    // so closed changes no state and just raises its event.
    const Step steps[] = {
        {"load", [](ADSource& s, Recorder& r) { s.Load(r.Callback("loadDone")); }, SourceState::Loading,
         {"LoadRequest"}, "\t Load request"},
        {"loaded", [](ADSource& s, Recorder&) { s.OnLoad(true, "ignored"); }, SourceState::Ready,
         {"Loaded:true", "loadDone:true"}, "\t OnLoad Success!"},
        {"loaded again: the callback was forgotten", [](ADSource& s, Recorder&) { s.OnLoad(true, ""); },
         SourceState::Ready, {"Loaded:true"}, "\t OnLoad Success!"},
        {"show", [](ADSource& s, Recorder& r) { s.Show(r.Callback("showDone")); }, SourceState::Showing,
         {"ShowRequest"}, "\t Show request"},
        {"shown", [](ADSource& s, Recorder&) { s.OnShow(true, ""); }, SourceState::Showing, {"Showed"},
         "\t OnShow Success!"},
        {"rewarded", [](ADSource& s, Recorder&) { s.OnReward(); }, SourceState::Unload, {"Result:true"}, "\t OnReward"},
        {"closed", [](ADSource& s, Recorder&) { s.OnClose(); }, SourceState::Unload, {"Closeed"}, "\t OnClose"},
        {"close request", [](ADSource& s, Recorder&) { s.Close(); }, SourceState::Unload, {}, "\t Close request"},
        {"load again", [](ADSource& s, Recorder& r) { s.Load(r.Callback("again")); }, SourceState::Loading,
         {"LoadRequest"}, "\t Load request"},
        {"load failed", [](ADSource& s, Recorder&) { s.OnLoad(false, "no fill"); }, SourceState::Unload,
         {"Loaded:false", "again:false"}, "\t OnLoad Failed! no fill"},
        {"show failed", [](ADSource& s, Recorder&) { s.OnShow(false, "busy"); }, SourceState::Unload, {},
         "\t OnShow Failed! busy"},
        {"init answer", [](ADSource& s, Recorder&) { s.OnInit(true, ""); }, SourceState::Unload, {"Inited:true"},
         "\t OnInit Success!"},
        {"init failed", [](ADSource& s, Recorder&) { s.OnInit(false, "x"); }, SourceState::Unload, {"Inited:false"},
         "\t OnInit Failed! x"},
        {"init request", [](ADSource& s, Recorder&) { s.Init(ADArgs{rttr::variant(String("u9"))}); },
         SourceState::Unload, {}, "\t Init request"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        // A new capture for each step, so a step that logs two lines or none fails under its own
        // name.
        Engine::Log::Capture capture;
        step.Do(*source, events);
        EXPECT_EQ(source->GetState(), step.State);
        EXPECT_EQ(source->IsReady(), step.State == SourceState::Ready);
        // IsLoading must agree with the state on every step, including after a failed load.
        EXPECT_EQ(source->IsLoading, step.State == SourceState::Loading);
        EXPECT_FALSE(source->IsShowing);  // left to back-ends
        EXPECT_EQ(events.Take(), step.Events);
        // ToString is read after the step has run. The init request changes the unit ID to u9
        // first, so its line is expected to begin with 0_1_u9.
        EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{"<color=green>[AD]</color>\t" + source->ToString().ToUtf8() + step.Line}));
    }
    EXPECT_EQ(source->UnitID, String("u9"));
}

TEST_F(ADSourceTest, InitWithoutATextLeavesNoUnitID) {
    // An argument that is not text clears the u1 from the fixture instead of keeping it or being
    // converted.
    source->Init(ADArgs{rttr::variant(42)});
    EXPECT_TRUE(source->UnitID.IsNull());
    source->Init(ADArgs{});
    EXPECT_TRUE(source->UnitID.IsNull());
    // A null unit ID prints as nothing, but the separator before it stays.
    EXPECT_EQ(source->ToString(), String("0_1_"));
}

TEST_F(ADSourceTest, ALoadCallbackMayStartTheNextLoad) {
    int answers = 0;
    // Starts a new load from inside the first answer and then stops, so two answers end the chain.
    std::function<void(bool)> retry = [&](bool) {
        if (++answers == 1) source->Load(retry);
    };
    source->Load(retry);
    // OnLoad has to let go of the stored callback before calling it. Clearing it afterwards would
    // wipe the one that retry has just stored, and answers would stay at 1.
    source->OnLoad(false, "");
    source->OnLoad(true, "");  // the second request's callback survived the first answer
    EXPECT_EQ(answers, 2);
}

TEST_F(ADSourceTest, RewardedThenClosedAnswersOnceAtTheFirstFrameThatFindsItClosed) {
    auto rewardLocation = std::make_shared<TestRewardLocation>();
    rewardLocation->Init(ADArgs{rttr::variant(Row("R", {"r1"}))});
    auto reward = SourceAt<ADRewardSource>(rewardLocation, 0);
    EXPECT_EQ(reward->Name(), String("RewardedVideo_1"));

    struct Case {
        const char* Name;
        bool Rewarded;
        std::vector<std::string> Answers;
    };
    // Both cases use the same source, with the rewarded one first, so a reward left over from it
    // would wrongly answer the skipped one.
    for (const Case& c : {Case{"rewarded", true, {"done:true"}}, Case{"skipped", false, {}}}) {
        SCOPED_TRACE(c.Name);
        Recorder answers;
        // OnLoad without a request makes the source ready, so the Show below takes it at once
        // instead of loading first.
        reward->OnLoad(true, "");
        rewardLocation->Show(answers.Callback("done"));
        Frames(2);
        if (c.Rewarded) reward->OnReward();
        // The reward alone must not answer, however many frames pass; the close is needed as well.
        Frames(3);
        EXPECT_TRUE(answers.Lines.empty());  // not closed yet
        reward->OnClose();
        EXPECT_TRUE(answers.Lines.empty());  // the dispatcher answers, not the close
        Frames(1);
        // A show closed without a reward is never answered with false: the callback stays silent.
        EXPECT_EQ(answers.Lines, c.Answers);
        Frames(3);
        EXPECT_EQ(answers.Lines, c.Answers);  // once
    }
}

TEST_F(ADSourceTest, AClosedInterstitialAnswersTrueBeforeOnCloseed) {
    auto interstitialLocation = std::make_shared<TestInterstitialLocation>();
    interstitialLocation->Init(ADArgs{rttr::variant(Row("I", {"i1"}))});
    auto interstitial = SourceAt<ADInterstitialSource>(interstitialLocation, 0);
    Recorder order;
    // The event and the callback write to one recorder, so their order can be compared.
    order.Watch(interstitial->OnCloseed, "Closeed");
    interstitial->OnLoad(true, "");
    interstitial->Show(order.Callback("done"));
    interstitial->OnShow(false, "failed");  // a failed show leaves the callback unanswered
    EXPECT_TRUE(order.Lines.empty());
    interstitial->OnClose();
    // Closing answers true even though the show was reported as failed, and does so without a
    // frame.
    EXPECT_EQ(order.Take(), (std::vector<std::string>{"done:true", "Closeed"}));
    interstitial->OnClose();
    // The first close used the callback up, so a second one raises the event alone.
    EXPECT_EQ(order.Take(), (std::vector<std::string>{"Closeed"}));
}

}  // namespace
