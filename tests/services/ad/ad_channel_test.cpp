/*
 * Checks the channel base and the manager that starts a channel. The channel turns a setting into
 * banner, interstitial and rewarded locations, passes their events on as its own and routes show
 * requests to them by key or to the first location. Tests act as the network by calling OnLoad,
 * OnShow, OnReward and OnClose on the sources, then compare the recorded lines, whose order
 * matters as much as their content. The manager tests put a setting asset, a channel or neither in
 * place before ADManager::Init and look at what it started.
 */
#include "services/ad/ad_channel_base.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/lang/exceptions.h"
#include "services/ad/ad_editor.h"
#include "services/ad/ad_manager.h"
#include "tests/services/ad/ad_fixture.h"

namespace {

using namespace ServicesTest;
using Engine::String;

// Subscribes to the channel before Init, so the Inited event raised during Init is recorded too.
// The handlers point back at the recorder, which must therefore outlive every event the channel
// raises.
class ADChannelTest : public AdFrames {
protected:
    void SetUp() override {
        AdFrames::SetUp();
        r.Watch(channel.OnInited, "Inited");
        r.Watch(channel.OnRewardedVideoLoaded, "RewardedVideoLoaded");
        r.Watch(channel.OnRewardedVedioResult, "RewardedVedioResult");
        r.Watch(channel.OnBannerShowed, "BannerShowed");
        r.Watch(channel.OnInterstitialShowed, "InterstitialShowed");
        r.Watch(channel.OnInterstitialClosed, "InterstitialClosed");
        r.Watch(channel.OnRewardedVedioShowed, "RewardedVedioShowed");
        r.Watch(channel.OnRewardedVedioCloseed, "RewardedVedioCloseed");
    }
    // Gives one banner unit, one interstitial location with two units, and two rewarded locations
    // with two units and one.
    void InitTwoSources() {
        channel.Init(ADArgs{rttr::variant(MakeSetting({Row("B", {"b1"})}, {Row("I", {"i1", "i2"})},
                                                      {Row("R", {"r1", "r2"}), Row("R2", {"r3"})}))});
    }

    TestChannel channel;
    Recorder r;
};

TEST_F(ADChannelTest, OnInitBuildsTheLocationsAndForwardsTheirEvents) {
    InitTwoSources();
    EXPECT_TRUE(channel.IsInit);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"Inited:true"}));
    ASSERT_EQ(channel.RewardedVideos->size(), 2u);
    EXPECT_EQ(channel.RewardedVideosDic.Keys(), (std::vector<String>{"R", "R2"}));
    EXPECT_EQ(channel.RewardedVideo(), channel.RewardedVideos->front());
    EXPECT_EQ(channel.InterstitialDic.At("I"), channel.Interstitial());
    EXPECT_EQ(channel.BannerDic.At("B"), channel.Banner());
    EXPECT_EQ(channel.Interstitial()->Sources.size(), 2u);

    // Index 1 is r2. Making it ready while r1 is not shows that a location is ready as soon as one
    // of its sources is, whatever its place.
    auto reward = SourceAt<ADRewardSource>(channel.RewardedVideo(), 1);
    EXPECT_FALSE(channel.IsRewardedVideoReady());
    reward->OnLoad(true, "");
    EXPECT_TRUE(channel.IsRewardedVideoReady());
    channel.ShowRewardedVideo(r.Callback("done"));
    reward->OnShow(true, "");
    reward->OnReward();
    reward->OnClose();
    // The rewarded callback is answered by the main-thread dispatcher on the next frame, not
    // inside OnClose, which is why done:true comes last.
    Frames(1);
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"RewardedVideoLoaded:true", "RewardedVedioShowed", "RewardedVedioResult:true",
                                                  "RewardedVedioCloseed", "done:true"}));
    EXPECT_FALSE(channel.IsRewardedVideoShowing());
    // Set by hand, because the source leaves this flag to the back-ends; OnShow above did not
    // raise it.
    reward->IsShowing = true;
    EXPECT_TRUE(channel.IsRewardedVideoShowing());

    auto interstitial = SourceAt<ADInterstitialSource>(channel.Interstitial(), 0);
    interstitial->OnLoad(true, "");
    EXPECT_TRUE(channel.IsInterstitialReady());
    channel.ShowInterstitial("I", r.Callback("inter"));
    interstitial->OnShow(true, "");
    interstitial->OnClose();
    // No frame is needed here: an interstitial answers its callback inside OnClose, ahead of the
    // closed event. Its load adds no line because the fixture does not watch that event.
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"InterstitialShowed", "inter:true", "InterstitialClosed"}));

    auto banner = SourceAt<ADSource>(channel.Banner(), 0);
    channel.ShowBanner();  // not ready: nothing
    // The channel checks readiness first. Calling Show on the location directly would have started
    // a load instead.
    EXPECT_EQ(banner->GetState(), SourceState::Unload);
    channel.Load();  // every location loads
    EXPECT_EQ(banner->GetState(), SourceState::Loading);
    // The second rewarded location, R2, is checked as well, since Load must not stop at the first
    // one.
    EXPECT_EQ(SourceAt<ADSource>(channel.RewardedVideos->at(1), 0)->GetState(), SourceState::Loading);
    banner->OnLoad(true, "");
    channel.ShowBanner();
    banner->OnShow(true, "");
    EXPECT_EQ(r.Take(), (std::vector<std::string>{"BannerShowed"}));
    channel.ShowBanner("nowhere");  // an unknown key does nothing
    // The callback is dropped unanswered, so a caller cannot count on a reply for an unknown key.
    channel.ShowRewardedVideo("nowhere", r.Callback("never"));
    EXPECT_TRUE(r.Take().empty());
}

TEST_F(ADChannelTest, ARepeatedKeyIsTheDuplicateKeyError) {
    EXPECT_THROW(channel.Init(ADArgs{rttr::variant(MakeSetting({}, {Row("I", {"a"}), Row("I", {"b"})}, {}))}),
                 Engine::ArgumentException);
    // The exception leaves OnInit before the channel is marked as initialised, and OnInited is not
    // raised, not even with false.
    EXPECT_FALSE(channel.IsInit);
    EXPECT_TRUE(r.Take().empty());
}

TEST_F(ADChannelTest, WithoutSettingsOnInitedIsFalse) {
    // Three ways to have no setting: no argument, an argument of another type, and a null
    // reference of the right type.
    for (const ADArgs& args : {ADArgs{}, ADArgs{rttr::variant(String("ADSetting"))}, ADArgs{rttr::variant(Engine::Ref<ADSetting>())}}) {
        channel.Init(args);
        EXPECT_FALSE(channel.IsInit);
        EXPECT_EQ(r.Take(), (std::vector<std::string>{"Inited:false"}));
        // The location list is not created at all, so code that reads it must allow for null.
        EXPECT_FALSE(channel.Banners);
    }
}

TEST_F(ADChannelTest, AnUninitialisedChannelDoesNothing) {
    Recorder answers;
    const std::vector<std::function<void()>> operations = {
        [&] { channel.Load(); },
        [&] { channel.ShowBanner(); },
        [&] { channel.ShowBanner("B"); },
        [&] { channel.CloseBanner(); },
        [&] { channel.ShowInterstitial(answers.Callback("i")); },
        [&] { channel.ShowInterstitial("I", answers.Callback("i")); },
        [&] { channel.ShowRewardedVideo(answers.Callback("r")); },
        [&] { channel.ShowRewardedVideo("R", answers.Callback("r")); },
    };
    // An exception from one of these calls would fail the test; the callbacks must also stay
    // unanswered, as checked below.
    for (const auto& op : operations) op();
    EXPECT_FALSE(channel.IsInterstitialReady());
    EXPECT_FALSE(channel.IsRewardedVideoReady());
    EXPECT_FALSE(channel.IsRewardedVideoShowing());
    EXPECT_EQ(channel.Banner(), nullptr);
    EXPECT_TRUE(answers.Lines.empty());
}

// Remembers how it was started instead of starting a network.
class RecordingChannel : public TestChannel {
public:
    // One entry per Init call, holding a copy of its arguments.
    std::vector<ADArgs> Inits;
    // Does not call OnInit, so no locations are built and no event is raised.
    void Init(const ADArgs& args) override { Inits.push_back(args); }
};

TEST_F(ADChannelTest, ManagerStartsTheBuiltInChannelWithTheSetting) {
    RegisterSDKSetting(false, true);
    SDKDebug::Reset();
    auto setting = MakeSetting({}, {}, {});
    // ADManager::Init looks the setting up by this resource path; without the asset it stops with
    // an error, as the last test shows.
    Engine::Resources::Register("Setting/ADSetting", setting);
    Engine::Log::Capture capture;
    ADManager::Init();
    EXPECT_EQ(InfoLines(capture), (std::vector<std::string>{"<color=green>[AD]</color>\tInit.",
                                                           "<color=green>[AD]</color>\tInit Editor."}));
    // With no channel chosen beforehand, Init creates the built-in one itself; the cast proves its
    // class.
    auto editor = std::dynamic_pointer_cast<ADEditor>(ADManager::Instance);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->IsInit);  // the built-in Init builds nothing

    Recorder answers;
    // Readiness of the built-in channel does not depend on IsInit, which was false just above.
    EXPECT_TRUE(editor->IsRewardedVideoReady());
    EXPECT_TRUE(editor->IsInterstitialReady());
    ADManager::Instance->ShowRewardedVideo(answers.Callback("video"));
    EXPECT_EQ(answers.Take(), (std::vector<std::string>{"video:true"}));  // before it returns
    ADManager::Instance->ShowInterstitial(answers.Callback("inter"));
    EXPECT_EQ(answers.Take(), (std::vector<std::string>{"inter:true"}));
    // From here on the answers must stay away: the keyed shows of the built-in channel do not call
    // back, unlike those without a key.
    ADManager::Instance->ShowRewardedVideo("any", answers.Callback("keyed"));
    ADManager::Instance->ShowInterstitial("any", answers.Callback("keyed"));
    ADManager::Instance->ShowBanner();
    ADManager::Instance->ShowBanner("any");
    ADManager::Instance->CloseBanner();
    ADManager::Instance->Load();
    // Gives an answer posted to the dispatcher time to arrive, so the empty check covers late ones
    // too.
    Frames(2);
    EXPECT_TRUE(answers.Lines.empty());
    EXPECT_FALSE(ADManager::Instance->IsRewardedVideoShowing());

    // A channel set beforehand is kept and started with the setting.
    auto recording = std::make_shared<RecordingChannel>();
    ADManager::Instance = recording;
    ADManager::Init();
    // ASSERT rather than EXPECT, since the lines below index into the lists.
    ASSERT_EQ(recording->Inits.size(), 1u);
    ASSERT_EQ(recording->Inits[0].size(), 1u);
    // The same asset object is expected, not an equal copy.
    EXPECT_EQ(recording->Inits[0][0].get_value<Engine::Ref<ADSetting>>(), setting);
}

TEST_F(ADChannelTest, ManagerWithoutASettingLogsTheErrorAndStartsNothing) {
    auto recording = std::make_shared<RecordingChannel>();
    // The channel is set but no asset is registered, so the missing setting is what keeps Init
    // from being called.
    ADManager::Instance = recording;
    SDKDebug::ShowLog(false);  // the error line is written whatever DebugLog says
    Engine::Log::Capture capture;
    ADManager::Init();
    EXPECT_TRUE(recording->Inits.empty());
    EXPECT_EQ(capture.Messages(Engine::LogType::Error), (std::vector<String>{"ADSetting not found!!!"}));
    EXPECT_TRUE(InfoLines(capture).empty());
}

}  // namespace
