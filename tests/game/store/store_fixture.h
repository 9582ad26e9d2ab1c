#pragma once
// A clean engine with fresh saved values and service statics, an analytics back-end that records
// event texts, and an ad channel whose readiness and answers the test drives.
#include <memory>
#include <string>
#include <vector>

#include "framework/data/persistent/save_data.h"
#include "platform/engine/preferences.h"
#include "services/ad/ad_channel_base.h"
#include "services/ad/ad_manager.h"
#include "services/ad/ad_setting.h"
#include "services/analysis/analysis_manager.h"
#include "services/sdk/sdk_debug.h"
#include "services/sdk/sdk_setting.h"
#include "tests/game/game_fixture.h"

namespace StoreTest {

class RecordingAnalysis : public AnalysisBase {
public:
    using AnalysisBase::Event;
    explicit RecordingAnalysis(std::vector<std::string>& journal) : journal_(journal) {}
    void Init() override { journal_.push_back("analytics Init"); }
    void Event(const Engine::String& eventID, const AnalysisParams&) override { Events.push_back(eventID.ToUtf8()); }
    std::vector<std::string> Events;

private:
    std::vector<std::string>& journal_;
};

// Ready when told; keeps the show's callback for the test to answer.
class FakeChannel : public ADChannelBase<> {
public:
    explicit FakeChannel(std::vector<std::string>& journal) : journal_(journal) {}
    bool Ready = true;
    ADBoolCallback Pending;

    void Init(const ADArgs&) override { journal_.push_back("ad Init"); }
    void OnInit(const ADArgs&) override {}
    void Load() override {}
    void ShowBanner(const Engine::String&) override {}
    void ShowBanner() override { journal_.push_back("ShowBanner"); }
    void CloseBanner() override {}
    void ShowInterstitial(const Engine::String&, ADBoolCallback) override {}
    void ShowInterstitial(ADBoolCallback) override {}
    bool IsInterstitialReady() override { return false; }
    void ShowRewardedVideo(const Engine::String&, ADBoolCallback) override {}
    void ShowRewardedVideo(ADBoolCallback onDone) override { Pending = std::move(onDone); }
    bool IsRewardedVideoReady() override { return Ready; }
    bool IsRewardedVideoShowing() override { return static_cast<bool>(Pending); }

private:
    std::vector<std::string>& journal_;
};

inline void ResetServices() {
    SDKSetting::Unload();
    ADSetting::Unload();
    SDKDebug::Reset();
    ADManager::Instance.reset();
    AnalysisManager::Reset();
}

class StoreFixture : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetServices();
        Veko::Data::Persistent::SaveData::Reset();
        Engine::Preferences::DeleteAll();
        Analysis = std::make_shared<RecordingAnalysis>(Journal);
        AnalysisManager::Instance(Analysis);
    }
    void TearDown() override {
        Engine::Preferences::DeleteAll();
        Veko::Data::Persistent::SaveData::Reset();
        ResetServices();
        GameFixture::TearDown();
    }
    // The test's channel as ADManager's, before SDKUtil::Init.
    std::shared_ptr<FakeChannel> UseFakeChannel() {
        auto channel = std::make_shared<FakeChannel>(Journal);
        ADManager::Instance = channel;
        return channel;
    }

    std::vector<std::string> Journal;
    std::shared_ptr<RecordingAnalysis> Analysis;
};

}  // namespace StoreTest
