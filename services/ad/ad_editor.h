#pragma once
// The built-in ad channel (no ad network here): interstitials and rewarded videos are always
// ready and their keyless shows succeed at once; Init builds no location, so the keyed shows
// never answer and the banner calls do nothing.
#include "services/ad/ad_channel_base.h"
#include "services/ad/ad_editor_source.h"

class ADEditorLocationBanner : public ADLocationBase<ADEditorSourceBanner> {};
class ADEditorLocationInterstitial : public ADLocationBase<ADEditorSourceInterstitial> {};
class ADEditorLocationRewardedVideo : public ADLocationBase<ADEditorSourceRewardedVideo> {};

class ADEditor : public ADChannelBase<ADEditorLocationBanner, ADEditorLocationInterstitial, ADEditorLocationRewardedVideo> {
public:
    using ADChannelBase::ShowBanner;
    using ADChannelBase::ShowInterstitial;
    using ADChannelBase::ShowRewardedVideo;

    void Init(const ADArgs& args) override;
    void ShowBanner() override;
    bool IsInterstitialReady() override { return true; }
    bool IsRewardedVideoReady() override { return true; }
    void ShowInterstitial(ADBoolCallback onDone) override;
    void ShowRewardedVideo(ADBoolCallback onDone) override;
};
