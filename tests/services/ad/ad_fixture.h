#pragma once
// Test locations and a test channel over the ADSource family, and a recorder of events.
#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/async/main_thread.h"
#include "services/ad/ad_channel_base.h"
#include "services/ad/ad_editor.h"
#include "services/ad/ad_interstitial_source.h"
#include "services/ad/ad_reward_source.h"
#include "services/ad/ad_source.h"
#include "tests/services/services_fixture.h"

namespace ServicesTest {

class TestBannerLocation : public ADLocationBase<ADSource> {};
class TestInterstitialLocation : public ADLocationBase<ADInterstitialSource> {};
class TestRewardLocation : public ADLocationBase<ADRewardSource> {};

// A channel whose network is ready at once.
class TestChannel : public ADChannelBase<TestBannerLocation, TestInterstitialLocation, TestRewardLocation> {
public:
    void Init(const ADArgs& args) override { OnInit(args); }
};

// Collects "name" or "name:true" lines from events.
struct Recorder {
    std::vector<std::string> Lines;
    std::vector<std::unique_ptr<char>> Tokens;

    template <typename E>
    void Watch(E& event, std::string name) {
        Tokens.push_back(std::make_unique<char>());
        using Handler = typename E::Handler;
        if constexpr (std::is_invocable_v<E&, bool>) {
            event += Handler::FromLambda(Tokens.back().get(), [this, name](bool b) {
                Lines.push_back(name + (b ? ":true" : ":false"));
            });
        } else {
            event += Handler::FromLambda(Tokens.back().get(), [this, name] { Lines.push_back(name); });
        }
    }
    // A callback that records "<name>:<flag>".
    ADBoolCallback Callback(std::string name) {
        return [this, name](bool b) { Lines.push_back(name + (b ? ":true" : ":false")); };
    }
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

inline ADLocationParam Row(const char* key, std::vector<Engine::String> ids) { return ADLocationParam{key, std::move(ids)}; }

// An ADSetting asset with the given rows.
inline Engine::Ref<ADSetting> MakeSetting(std::vector<ADLocationParam> banners, std::vector<ADLocationParam> interstitials,
                                          std::vector<ADLocationParam> rewarded) {
    auto setting = Engine::Object::Create<ADSetting>();
    setting->Banners = std::move(banners);
    setting->Interstitials = std::move(interstitials);
    setting->RewardedVideos = std::move(rewarded);
    return setting;
}

// The source at that index of a location, as its class.
template <typename T>
std::shared_ptr<T> SourceAt(const std::shared_ptr<ADLocationBase<>>& location, size_t index) {
    return std::dynamic_pointer_cast<T>(location->Sources.at(index));
}

// Services frames with the dispatcher running and the ad log shown.
class AdFrames : public ServiceFrames {
protected:
    void SetUp() override {
        ServiceFrames::SetUp();
        Veko::Async::MainThread::Init();
        SDKDebug::ShowLog(true);
    }
};

}  // namespace ServicesTest
