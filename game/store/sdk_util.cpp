#include "game/store/sdk_util.h"

#include "framework/runtime/async/main_thread.h"
#include "platform/engine/host.h"
#include "platform/lang/exceptions.h"
#include "services/ad/ad_manager.h"
#include "services/analysis/analysis_manager.h"

namespace {

ADChannelBase<>& Channel() {
    if (!ADManager::Instance) throw Engine::InvalidOperationException("SDKUtil.Init has not run: there is no ad channel.");
    return *ADManager::Instance;
}

void Report(const Engine::String& eventID) { AnalysisManager::Instance()->Event(eventID); }

}  // namespace

void SDKUtil::Init() {
    AnalysisManager::Instance()->Init();
    ADManager::Init();
    Channel().ShowBanner();
}

bool SDKUtil::IsRewardVideoReady(const Engine::String& key) {
    const bool ready = Channel().IsRewardedVideoReady();
    Report(Engine::String("RewardVideo ") + key + " is ready : " + (ready ? "True" : "False"));
    return ready;
}

void SDKUtil::RewardVideo(const Engine::String& key, Action onSuccess, Action onFail, Action onNoAds) {
    ADChannelBase<>& channel = Channel();
    if (!channel.IsRewardedVideoReady()) {
        if (onNoAds) onNoAds();
        return;
    }
    Report(Engine::String("RewardVideo ") + key + " Start");
    auto complete = [key, onSuccess = std::move(onSuccess), onFail = std::move(onFail)](bool success) {
        Report(Engine::String("RewardVideo ") + key + (success ? " Success" : " Fail"));
        const Action& then = success ? onSuccess : onFail;
        if (then) then();
    };
    // The outcome writes saved values and touches windows: it runs on the main thread, at once
    // when the channel answers there (the built-in channel answers before this returns).
    Veko::Async::MainThread::Ins();  // the drain that brings a worker's answer back must exist
    channel.ShowRewardedVideo([complete = std::move(complete)](bool success) {
        if (Engine::Host::IsMainThread()) {
            complete(success);
        } else {
            Veko::Async::MainThread::ExecuteUpdate([complete, success] { complete(success); });
        }
    });
}
