#pragma once
#include "services/ad/ad_source.h"

// A rewarded-video source: the show callback gets whether the video rewarded, once it closed.
class ADRewardSource : public ADSource {
public:
    ADRewardSource() { type = ADLocationType::RewardedVideo; }

    void Show(ADBoolCallback onDone) override;
    void OnReward() override;
    void OnClose() override;

protected:
    ADBoolCallback showCallback;
    bool isReward = false;
    bool isClosed = false;
};
