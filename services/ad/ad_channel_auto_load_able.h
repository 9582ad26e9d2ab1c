#pragma once
// A channel base for ad-network back-ends that keeps its rewarded-video and interstitial sources
// loaded in the background: polled once per frame by a hidden "ADChannelAutoLoadAble" object, one
// load in flight at a time, nothing while the network is unreachable, and a request that has had
// no answer for a while is asked again. Main thread only.
//
// Beyond the bare rules: a failed load is loaded again at the next poll; when OnInit found no
// settings nothing is registered and no listener is made; Load() before OnInit does nothing; a
// further OnInit rebuilds the registration from the new locations and keeps the one listener.
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "services/ad/ad_channel_base.h"
#include "services/ad/ad_source.h"
#include "services/ad/frame_listener.h"
#include "services/sdk/service_objects.h"

template <typename TLocationBanner, typename TLocationInterstitial, typename TLocationRewardedVideo>
class ADChannelAutoLoadAble : public ADChannelBase<TLocationBanner, TLocationInterstitial, TLocationRewardedVideo> {
    using Generic = ADChannelBase<TLocationBanner, TLocationInterstitial, TLocationRewardedVideo>;

public:
    // One registered source and the game time until which its pending request counts as settled.
    class AutoLoaderSource {
    public:
        std::shared_ptr<ADSource> Source;
        float timer = 0.0f;

        explicit AutoLoaderSource(std::shared_ptr<ADSource> source) : Source(std::move(source)) {
            const auto self = Engine::DelegateTarget::Of(this);
            Source->OnLoadRequest += VoidHandler::FromLambda(self, &kLoadRequest, [this] { SetTimer(20.0f); });
            Source->OnLoaded += BoolHandler::FromLambda(self, &kLoaded, [this](bool ok) {
                if (!ok) SetTimer(5.0f);
            });
            Source->OnShowRequest += VoidHandler::FromLambda(self, &kShowRequest, [this] { SetTimer(10.0f); });
        }
        ~AutoLoaderSource() {
            // The source may outlive the registration (a rebuild, or a holder elsewhere).
            const auto self = Engine::DelegateTarget::Of(this);
            Source->OnLoadRequest -= VoidHandler::FromLambda(self, &kLoadRequest, [] {});
            Source->OnLoaded -= BoolHandler::FromLambda(self, &kLoaded, [](bool) {});
            Source->OnShowRequest -= VoidHandler::FromLambda(self, &kShowRequest, [] {});
        }
        AutoLoaderSource(const AutoLoaderSource&) = delete;
        AutoLoaderSource& operator=(const AutoLoaderSource&) = delete;

        void SetTimer(float time) { timer = Engine::Time::Time() + time; }
        bool OverTime() const { return Engine::Time::Time() > timer; }
        bool NeedLoad() const {
            switch (Source->GetState()) {
                case SourceState::Unload: return true;
                case SourceState::Ready: return false;
                default: return OverTime();
            }
        }
        void Load(ADBoolCallback callBack) { Source->Load(std::move(callBack)); }

    private:
        using VoidHandler = Engine::Event<void()>::Handler;
        using BoolHandler = Engine::Event<void(bool)>::Handler;
        inline static const char kLoadRequest = 0, kLoaded = 0, kShowRequest = 0;
    };

    ADChannelAutoLoadAble() = default;
    ADChannelAutoLoadAble(const ADChannelAutoLoadAble&) = delete;
    ADChannelAutoLoadAble& operator=(const ADChannelAutoLoadAble&) = delete;
    ~ADChannelAutoLoadAble() override {
        if (listener_) {
            listener_->action = nullptr;
            Engine::Object::Destroy(listener_->SceneObject());
        }
    }

    void OnInit(const ADArgs& args) override {
        Generic::OnInit(args);
        const Engine::Ref<ADSetting>* held = ADArg<Engine::Ref<ADSetting>>(args);
        if (!this->IsInit || !held || !*held) return;  // no settings: nothing to register
        AddAutoLoadSources();
        if (!listener_) {
            listener_ = ServiceObjects::CreateHidden<FrameListener>("ADChannelAutoLoadAble");
            listener_->action = [this] { PollLoader(); };
        }
    }

    // Banners only, without the generic IsInit test; the others load through the poll.
    void Load() override { this->LoadAll(this->Banners); }

    // The source registered last under the unit ID, or null.
    std::shared_ptr<ADSource> GetSource(const Engine::String& id) {
        const std::shared_ptr<ADSource>* found = allSource.Find(id);
        return found ? *found : nullptr;
    }

    // One poll of the loader.
    virtual void PollLoader() {
        if (Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable) return;
        for (const auto& entry : autoLoadSources) {
            if (entry != current_sources && entry->NeedLoad() &&
                std::find(waiting.begin(), waiting.end(), entry) == waiting.end())
                waiting.push_back(entry);
        }
        if (!current_sources) {
            if (waiting.empty()) return;
            current_sources = waiting.front();
            waiting.pop_front();
        }
        if (current_sources->NeedLoad()) {
            std::weak_ptr<AutoLoaderSource> loading = current_sources;
            std::weak_ptr<bool> alive = alive_;
            current_sources->Load([this, loading, alive](bool) {
                if (alive.expired()) return;
                if (auto entry = loading.lock(); entry && entry == current_sources) current_sources.reset();
            });
        }
    }

    // Registers the ADSource sources of the rewarded videos, then of the interstitials.
    void AddAutoLoadSources() {
        allSource.Clear();
        autoLoadSources.clear();
        waiting.clear();
        current_sources.reset();
        for (const auto* list : {&this->RewardedVideos, &this->Interstitials}) {
            if (!*list) continue;
            for (const auto& location : **list) {
                for (const auto& source : location->Sources) {
                    auto adSource = std::dynamic_pointer_cast<ADSource>(source);
                    if (!adSource) continue;
                    autoLoadSources.push_back(std::make_shared<AutoLoaderSource>(adSource));
                    allSource.Set(adSource->UnitID, adSource);
                }
            }
        }
    }

    Engine::Ref<FrameListener> Listener() const { return listener_; }

protected:
    Engine::Dictionary<Engine::String, std::shared_ptr<ADSource>> allSource;
    std::vector<std::shared_ptr<AutoLoaderSource>> autoLoadSources;
    std::deque<std::shared_ptr<AutoLoaderSource>> waiting;
    std::shared_ptr<AutoLoaderSource> current_sources;

private:
    Engine::Ref<FrameListener> listener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // load answers after the channel is gone do nothing
};
