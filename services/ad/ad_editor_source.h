/*
 * One base class carries the whole behaviour, and its three subclasses differ only in the location
 * type they report. Loading and showing call no network and finish before they return.
 */
#pragma once
// The built-in channel's sources: always ready, every request answered with success at once.
#include "services/ad/ad_source_base.h"

class ADEditorSourceBase : public ADSourceBase {
public:
    ADLocationType Type() const override { return ADLocationType::None; }
    // Does not depend on Init or Load having run, so a show needs no earlier call.
    bool IsReady() override { return true; }
    void Init(const ADArgs& args) override;
    void Load(ADBoolCallback onDone) override;
    void Show(ADBoolCallback onDone) override;
    void Close() override;
};

class ADEditorSourceBanner : public ADEditorSourceBase {
public:
    ADLocationType Type() const override { return ADLocationType::Banner; }
};

class ADEditorSourceInterstitial : public ADEditorSourceBase {
public:
    ADLocationType Type() const override { return ADLocationType::Interstitial; }
};

class ADEditorSourceRewardedVideo : public ADEditorSourceBase {
public:
    ADLocationType Type() const override { return ADLocationType::RewardedVideo; }
};
