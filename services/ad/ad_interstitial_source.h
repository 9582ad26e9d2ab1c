#pragma once
#include "services/ad/ad_source.h"

// An interstitial source: the show callback gets true when the ad closes.
class ADInterstitialSource : public ADSource {
public:
    ADInterstitialSource() { type = ADLocationType::Interstitial; }

    void Show(ADBoolCallback onDone) override;
    void OnClose() override;

protected:
    ADBoolCallback showCallback;
};
