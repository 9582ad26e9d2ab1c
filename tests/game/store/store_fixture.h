#pragma once
// A clean engine with fresh saved values and service statics, an analytics back-end that records
// event texts, and an ad channel whose readiness and answers the test drives.
#include <memory>
#include <string>
#include <vector>

#include <deque>
#include <optional>

#include "framework/data/persistent/save_data.h"
#include "framework/extension/ilist_extension.h"
#include "framework/extension/list_extension.h"
#include "game/core/save_manager.h"
#include "platform/lang/random.h"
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

// Gives the scripted draws in order (each must lie in the asked range), then fails.
class ScriptedRandom : public Engine::Random {
public:
    explicit ScriptedRandom(std::deque<int32_t> draws) : draws_(std::move(draws)) {}
    using Engine::Random::Next;
    int32_t Next(int32_t minValue, int32_t maxValue) override {
        if (draws_.empty()) {
            ADD_FAILURE() << "an unscripted draw in [" << minValue << ", " << maxValue << ")";
            return minValue;
        }
        const int32_t draw = draws_.front();
        draws_.pop_front();
        EXPECT_TRUE(draw >= minValue && draw < maxValue) << draw << " outside [" << minValue << ", " << maxValue << ")";
        return draw;
    }
    size_t Left() const { return draws_.size(); }

private:
    std::deque<int32_t> draws_;
};

// A saved value as stored under its key, or nothing when the key holds none.
template <typename T>
std::optional<T> Stored(const char* key) {
    using Veko::Data::Persistent::SaveData;
    const T a = SaveData::GetValue<T>(key, T(0));
    const T b = SaveData::GetValue<T>(key, T(1));
    if (a != b) return std::nullopt;
    return a;
}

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
        Veko::Extension::IListExtension::Rand.Use(nullptr);
        Veko::Extension::ListExtension::Rand.Use(nullptr);
        Veko::Data::Persistent::SaveData::Reset();
        Engine::Preferences::DeleteAll();
        Analysis = std::make_shared<RecordingAnalysis>(Journal);
        AnalysisManager::Instance(Analysis);
    }
    void TearDown() override {
        Engine::Preferences::DeleteAll();
        Veko::Data::Persistent::SaveData::Reset();
        ResetServices();
        Veko::Extension::IListExtension::Rand.Use(nullptr);
        Veko::Extension::ListExtension::Rand.Use(nullptr);
        GameFixture::TearDown();
    }
    // The test's channel as ADManager's, before SDKUtil::Init.
    std::shared_ptr<FakeChannel> UseFakeChannel() {
        auto channel = std::make_shared<FakeChannel>(Journal);
        ADManager::Instance = channel;
        return channel;
    }

    // IListExtension's draws (the unlock candidate) come from the script.
    std::shared_ptr<ScriptedRandom> ScriptPicks(std::deque<int32_t> draws) {
        auto random = std::make_shared<ScriptedRandom>(std::move(draws));
        Veko::Extension::IListExtension::Rand.Use(random);
        return random;
    }
    // A save manager holding that many coins.
    Engine::Ref<SaveManager> Coins(int32_t coin) {
        auto save = Make("Save")->AddComponent<SaveManager>();
        save->Data->Coin = coin;
        return save;
    }

    std::vector<std::string> Journal;
    std::shared_ptr<RecordingAnalysis> Analysis;
};

}  // namespace StoreTest
