/*
 * Plays an ad network against the auto-loading channel and checks which unit it asks for next.
 * Tests initialise the channel from a setting built in memory, watch the sources' load requests
 * through a recorder, then alternate running frames, which let the channel poll, with calls on a
 * source that stand in for a show or a network answer. Watching must come after Init, because Init
 * creates the sources. Take empties the recorder, so an expectation covers what happened since the
 * previous Take.
 */
#include "services/ad/ad_channel_auto_load_able.h"

#include <gtest/gtest.h>

#include "tests/services/ad/ad_fixture.h"

namespace {

using namespace ServicesTest;
using Engine::String;

// Opens the loader's inherited state to the tests: the queue, the source being loaded and the
// registered sources. Init goes straight to OnInit, so the channel is set up before Init returns.
class TestAutoChannel : public ADChannelAutoLoadAble<TestBannerLocation, TestInterstitialLocation, TestRewardLocation> {
public:
    void Init(const ADArgs& args) override { OnInit(args); }
    size_t Waiting() const { return waiting.size(); }
    // Null means that no source holds the loading slot.
    std::shared_ptr<ADSource> Current() const { return current_sources ? current_sources->Source : nullptr; }
    size_t Registered() const { return autoLoadSources.size(); }
};

class ADChannelAutoLoadAbleTest : public AdFrames {
protected:
    void SetUp() override {
        AdFrames::SetUp();
        // Undoes the ShowLog(true) of AdFrames; these tests judge requests and state, not log
        // lines.
        SDKDebug::ShowLog(false);
        channel = std::make_unique<TestAutoChannel>();
    }
    void TearDown() override {
        // Released while the base fixture is still set up, because the channel removes its
        // listener object from the scene as it goes.
        channel.reset();
        AdFrames::TearDown();
    }
    // Banner b1; interstitial i1; rewarded r1, r2.
    void InitStandard() {
        channel->Init(ADArgs{rttr::variant(MakeSetting({Row("B", {"b1"})}, {Row("I", {"i1"})}, {Row("R", {"r1", "r2"})}))});
        for (const char* id : {"r1", "r2", "i1"}) {
            auto source = channel->GetSource(id);
            // ASSERT leaves this helper only, so the calling test still runs on after a failure
            // here.
            ASSERT_TRUE(source) << id;
            requests.Watch(source->OnLoadRequest, id);
        }
    }
    std::shared_ptr<ADSource> Banner() { return SourceAt<ADSource>(channel->Banner(), 0); }

    std::unique_ptr<TestAutoChannel> channel;
    Recorder requests;
};

TEST_F(ADChannelAutoLoadAbleTest, LoadsOneSourceAtATimeRewardedFirstBannersNever) {
    InitStandard();
    Frames(1);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(channel->Current(), channel->GetSource("r1"));
    // Three sources are registered and r1 has left the queue to become current, which leaves r2
    // and i1.
    EXPECT_EQ(channel->Waiting(), 2u);
    Frames(3);
    EXPECT_TRUE(requests.Take().empty());  // one load in flight
    channel->GetSource("r1")->OnLoad(true, "");
    // The answer itself frees the slot at once, but the next request waits for a poll.
    EXPECT_EQ(channel->Current(), nullptr);
    Frames(1);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"r2"}));
    channel->GetSource("r2")->OnLoad(false, "no fill");  // a failure reports too
    Frames(1);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"i1"}));
    channel->GetSource("i1")->OnLoad(true, "");
    Frames(1);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"r2"}));  // the failed one, again at the next poll
    EXPECT_EQ(Banner()->GetState(), SourceState::Unload);
    // r1, r2 and i1; the banner is not counted.
    EXPECT_EQ(channel->Registered(), 3u);
}

TEST_F(ADChannelAutoLoadAbleTest, AFailedLoadIsAskedAgainAtTheNextPoll) {
    channel->Init(ADArgs{rttr::variant(MakeSetting({}, {}, {Row("R", {"only"})}))});
    requests.Watch(channel->GetSource("only")->OnLoadRequest, "only");
    Frames(1);
    // A failure puts the source back to Unload, so the next poll finds it in need of a load even
    // though it is the sole source.
    channel->GetSource("only")->OnLoad(false, "");
    Frames(1);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"only", "only"}));
}

TEST_F(ADChannelAutoLoadAbleTest, ALoadWithoutAnswerIsAskedAgainAfterTwentySecondsOfGameTime) {
    InitStandard();
    Frames(1, 0.25f);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"r1"}));
    Frames(79, 0.25f);  // 19.75 s after the request
    EXPECT_TRUE(requests.Take().empty());
    // Frame 80 after the request lands on 20.00 s and frame 81 on 20.25 s, so the check holds
    // whether the limit itself counts or must be passed.
    Frames(2, 0.25f);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"r1"}));

    Engine::Time::TimeScale(0.0f);  // game time stands still
    // 200 frames of 0.25 s are 50 s unscaled, well past the limit, yet add nothing to game time.
    Frames(200, 0.25f);
    EXPECT_TRUE(requests.Take().empty());
    Engine::Time::TimeScale(1.0f);
    // 82 frames make 20.5 s of game time: enough for one more timeout, too little for two.
    Frames(82, 0.25f);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"r1"}));
    // A timed-out source stays current and is asked again in place, so r2 and i1 are still queued.
    EXPECT_EQ(channel->Waiting(), 2u);
}

TEST_F(ADChannelAutoLoadAbleTest, AnUnreachableNetworkLeavesQueueAndCurrentAlone) {
    Engine::Application::InternetReachability(Engine::NetworkReachability::NotReachable);
    InitStandard();
    Frames(5);
    EXPECT_TRUE(requests.Take().empty());
    // The queue is filled by a poll that finds a network, not by Init, so it is still empty here.
    EXPECT_EQ(channel->Waiting(), 0u);
    EXPECT_EQ(channel->Current(), nullptr);

    Engine::Application::InternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Frames(1);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"r1"}));
    Engine::Application::InternetReachability(Engine::NetworkReachability::NotReachable);
    channel->GetSource("r2")->OnLoad(true, "");  // would leave the queue if it were polled
    // 50 s of game time would also have run out r1's 20 s limit, so this covers the timeout as
    // well as the queue.
    Frames(200, 0.25f);
    EXPECT_TRUE(requests.Take().empty());
    EXPECT_EQ(channel->Current(), channel->GetSource("r1"));
    EXPECT_EQ(channel->Waiting(), 2u);
}

TEST_F(ADChannelAutoLoadAbleTest, AQueuedSourceThatBecameReadyHoldsTheLoader) {
    InitStandard();
    Frames(1);
    auto r1 = channel->GetSource("r1"), r2 = channel->GetSource("r2");
    r2->OnLoad(true, "");  // ready before its turn (loaded by a show, say)
    r1->OnLoad(true, "");
    requests.Take();
    Frames(3);
    // The slot is freed by an OnLoad that arrives while the source is current. The one for r2 came
    // earlier, so r2 keeps the slot and i1 has to wait.
    EXPECT_EQ(channel->Current(), r2);  // current although it needs no load
    EXPECT_TRUE(requests.Take().empty());
    r2->Show(nullptr);
    Frames(1);
    EXPECT_TRUE(requests.Take().empty());  // showing, settled for 10 s
    // Closing returns r2 to Unload, so the current source now does need a load.
    r2->OnClose();
    Frames(1);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"r2"}));
    r2->OnLoad(true, "");
    Frames(1);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"i1"}));
}

TEST_F(ADChannelAutoLoadAbleTest, AShowWithoutCloseIsLoadedAgainAfterTenSeconds) {
    channel->Init(ADArgs{rttr::variant(MakeSetting({}, {}, {Row("R", {"only"})}))});
    auto only = channel->GetSource("only");
    requests.Watch(only->OnLoadRequest, "only");
    Frames(1, 0.25f);
    only->OnLoad(true, "");
    only->Show(nullptr);
    // 39 frames are 9.75 s since the show, so the one line taken below is the request from the
    // first frame.
    Frames(39, 0.25f);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"only"}));
    // These frames reach 10.00 s and 10.25 s, on and past the limit.
    Frames(2, 0.25f);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"only"}));
}

TEST_F(ADChannelAutoLoadAbleTest, SharedUnitIDsFindTheSourceRegisteredLast) {
    channel->Init(ADArgs{rttr::variant(MakeSetting({Row("B", {"dup"})}, {Row("I", {"dup"})}, {Row("R", {"dup"})}))});
    // Rewarded sources are registered before interstitials, so the interstitial is the later
    // holder of the shared ID and wins the lookup.
    EXPECT_EQ(channel->GetSource("dup"), SourceAt<ADSource>(channel->Interstitial(), 0));
    EXPECT_EQ(channel->GetSource("missing"), nullptr);
    // Both sources count although they share one unit ID; the ID is not what keeps them apart in
    // the registration.
    EXPECT_EQ(channel->Registered(), 2u);  // banners are never registered
}

TEST_F(ADChannelAutoLoadAbleTest, TheListenerIsOneHiddenObjectThatSurvivesRebuilds) {
    InitStandard();
    auto listeners = Engine::Object::FindObjectsOfType<FrameListener>();
    ASSERT_EQ(listeners.size(), 1u);
    auto holder = listeners[0]->SceneObject();
    EXPECT_EQ(holder->Name(), String("ADChannelAutoLoadAble"));
    EXPECT_TRUE(Engine::HasFlag(holder->Flags(), Engine::HideFlags::HideInHierarchy));
    Frames(1);
    requests.Take();

    // A later OnInit rebuilds the registration from the new locations; still one listener.
    channel->Init(ADArgs{rttr::variant(MakeSetting({}, {}, {Row("New", {"n1"})}))});
    EXPECT_EQ(Engine::Object::FindObjectsOfType<FrameListener>().size(), 1u);
    EXPECT_EQ(channel->GetSource("r1"), nullptr);
    // r1 was current before the second Init; a source of the old locations must not stay in the
    // slot.
    EXPECT_EQ(channel->Current(), nullptr);
    EXPECT_EQ(channel->Waiting(), 0u);
    requests.Watch(channel->GetSource("n1")->OnLoadRequest, "n1");
    Frames(1);
    EXPECT_EQ(requests.Take(), (std::vector<std::string>{"n1"}));

    channel.reset();  // the channel takes its listener with it
    // The frame gives the engine the chance to finish removing the object before the search.
    Frames(1);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<FrameListener>().empty());
}

TEST_F(ADChannelAutoLoadAbleTest, WithoutSettingsOrBeforeOnInitNothingRunsOrBreaks) {
    channel->Load();  // before OnInit: nothing
    Recorder inited;
    inited.Watch(channel->OnInited, "Inited");
    channel->Init(ADArgs{});
    EXPECT_EQ(inited.Take(), (std::vector<std::string>{"Inited:false"}));
    EXPECT_EQ(channel->Registered(), 0u);
    // Without a setting no listener object is created, so the frames below have nothing to poll.
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<FrameListener>().empty());
    Frames(2);

    InitStandard();
    channel->Load();  // banners only
    EXPECT_EQ(Banner()->GetState(), SourceState::Loading);
    // No frame has run since InitStandard, so a request here could come from Load alone.
    EXPECT_TRUE(requests.Take().empty());
}

}  // namespace
