#pragma once
// An ad channel: the banners, interstitials and rewarded videos of one ad network.
// ADChannelBase<> is the abstract channel that ADManager holds; ADChannelBase<TLocationBanner,
// TLocationInterstitial, TLocationRewardedVideo> builds its locations from an ADSetting in OnInit
// and leaves Init (the network's own start-up, which calls OnInit when ready) to the back-end.
// Until OnInit has built the locations every operation does nothing (or gives false).
#include <memory>
#include <vector>

#include "framework/extension/ilist_extension.h"
#include "platform/lang/collections.h"
#include "services/ad/ad_location_base.h"

template <typename... T>
class ADChannelBase;

template <>
class ADChannelBase<> {
public:
    using Location = std::shared_ptr<ADLocationBase<>>;
    using LocationList = std::shared_ptr<std::vector<Location>>;
    using LocationMap = Engine::Dictionary<Engine::String, Location>;

    virtual ~ADChannelBase() = default;

    bool IsInit = false;

    Engine::Event<void(bool)> OnInited;
    Engine::Event<void()> OnBannerShowed;
    Engine::Event<void()> OnInterstitialShowed;
    Engine::Event<void()> OnInterstitialClosed;
    Engine::Event<void(bool)> OnRewardedVideoLoaded;
    Engine::Event<void()> OnRewardedVedioShowed;
    Engine::Event<void()> OnRewardedVedioCloseed;
    Engine::Event<void(bool)> OnRewardedVedioResult;

    LocationList Banners;  // null until OnInit
    LocationList Interstitials;
    LocationList RewardedVideos;
    LocationMap BannerDic;
    LocationMap InterstitialDic;
    LocationMap RewardedVideosDic;

    // The first location of the list, or null.
    Location Banner() const { return First(Banners); }
    Location Interstitial() const { return First(Interstitials); }
    Location RewardedVideo() const { return First(RewardedVideos); }

    virtual void Init(const ADArgs& args) = 0;
    virtual void OnInit(const ADArgs& args) = 0;
    virtual void Load() = 0;
    virtual void ShowBanner(const Engine::String& key) = 0;
    virtual void ShowBanner() = 0;
    virtual void CloseBanner() = 0;
    virtual void ShowInterstitial(const Engine::String& key, ADBoolCallback onDone) = 0;
    virtual void ShowInterstitial(ADBoolCallback onDone) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowRewardedVideo(const Engine::String& key, ADBoolCallback onDone) = 0;
    virtual void ShowRewardedVideo(ADBoolCallback onDone) = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual bool IsRewardedVideoShowing() = 0;

protected:
    static Location First(const LocationList& list) { return list && !list->empty() ? list->front() : nullptr; }
    // A null key is the dictionary's argument-null error, as in a plain lookup.
    static Location Find(const LocationMap& map, const Engine::String& key) {
        const Location* found = map.Find(key);
        return found ? *found : nullptr;
    }
    // Each is a no-op (or false) until OnInit has built the locations.
    bool IsLocationReady(const Location& location) const { return IsInit && location && location->IsReady(); }
    void ShowReady(const Location& location, ADBoolCallback onDone) {
        if (IsLocationReady(location)) location->Show(std::move(onDone));
    }
    void ShowKeyed(const LocationMap& map, const Engine::String& key, ADBoolCallback onDone) {
        if (!IsInit) return;
        if (auto location = Find(map, key)) location->Show(std::move(onDone));
    }
    static void LoadAll(const LocationList& list) {
        if (!list) return;
        for (const auto& location : std::vector(*list)) location->Load(nullptr);
    }
    // A location of the list per settings row, each initialised with its row; `wire` subscribes
    // the location's events before its sources are made.
    template <typename TLocation, typename Wire>
    static void Build(LocationList& list, LocationMap& map, const std::vector<ADLocationParam>& rows, Wire wire) {
        list = std::make_shared<std::vector<Location>>();
        for (const ADLocationParam& row : rows) {
            Location location = std::make_shared<TLocation>();
            wire(*location);
            location->Init(ADArgs{rttr::variant(row)});
            list->push_back(std::move(location));
        }
        map = Veko::Extension::IListExtension::ToDictionary(*list, [](const Location& l) { return l->Key; });
    }
};

template <typename TLocationBanner, typename TLocationInterstitial, typename TLocationRewardedVideo>
class ADChannelBase<TLocationBanner, TLocationInterstitial, TLocationRewardedVideo> : public ADChannelBase<> {
public:
    // args[0]: the ADSetting (an Engine::Ref<ADSetting>). Without one OnInited(false) is raised;
    // a repeated Key within one kind throws the duplicate-key error before IsInit is set.
    void OnInit(const ADArgs& args) override {
        const Engine::Ref<ADSetting>* held = ADArg<Engine::Ref<ADSetting>>(args);
        if (!held || !*held) {
            OnInited(false);
            return;
        }
        const ADSetting& setting = **held;
        using VoidHandler = Engine::Event<void()>::Handler;
        using BoolHandler = Engine::Event<void(bool)>::Handler;
        Build<TLocationBanner>(Banners, BannerDic, setting.Banners, [this](ADLocationBase<>& l) {
            l.OnShowed += VoidHandler::FromLambda(&OnBannerShowed, [this] { OnBannerShowed(); });
        });
        Build<TLocationInterstitial>(Interstitials, InterstitialDic, setting.Interstitials, [this](ADLocationBase<>& l) {
            l.OnShowed += VoidHandler::FromLambda(&OnInterstitialShowed, [this] { OnInterstitialShowed(); });
            l.OnClosed += VoidHandler::FromLambda(&OnInterstitialClosed, [this] { OnInterstitialClosed(); });
        });
        Build<TLocationRewardedVideo>(RewardedVideos, RewardedVideosDic, setting.RewardedVideos, [this](ADLocationBase<>& l) {
            l.OnLoaded += BoolHandler::FromLambda(&OnRewardedVideoLoaded, [this](bool b) { OnRewardedVideoLoaded(b); });
            l.OnShowed += VoidHandler::FromLambda(&OnRewardedVedioShowed, [this] { OnRewardedVedioShowed(); });
            l.OnClosed += VoidHandler::FromLambda(&OnRewardedVedioCloseed, [this] { OnRewardedVedioCloseed(); });
            l.OnResult += BoolHandler::FromLambda(&OnRewardedVedioResult, [this](bool b) { OnRewardedVedioResult(b); });
        });
        IsInit = true;
        OnInited(true);
    }

    void Load() override {
        if (!IsInit) return;
        LoadAll(Banners);
        LoadAll(Interstitials);
        LoadAll(RewardedVideos);
    }

    void ShowBanner(const Engine::String& key) override { ShowKeyed(BannerDic, key, nullptr); }
    void ShowBanner() override { ShowReady(Banner(), nullptr); }
    void CloseBanner() override {
        if (IsLocationReady(Banner())) Banner()->Close();
    }

    void ShowInterstitial(const Engine::String& key, ADBoolCallback onDone) override {
        ShowKeyed(InterstitialDic, key, std::move(onDone));
    }
    void ShowInterstitial(ADBoolCallback onDone) override { ShowReady(Interstitial(), std::move(onDone)); }
    bool IsInterstitialReady() override { return IsLocationReady(Interstitial()); }

    void ShowRewardedVideo(const Engine::String& key, ADBoolCallback onDone) override {
        ShowKeyed(RewardedVideosDic, key, std::move(onDone));
    }
    void ShowRewardedVideo(ADBoolCallback onDone) override { ShowReady(RewardedVideo(), std::move(onDone)); }
    bool IsRewardedVideoReady() override { return IsLocationReady(RewardedVideo()); }
    bool IsRewardedVideoShowing() override {
        if (!IsInit || !RewardedVideos) return false;
        for (const auto& location : *RewardedVideos)
            if (location->IsShowing()) return true;
        return false;
    }
};
