#pragma once
#include <vector>

#include "services/sdk/sdk_setting_base.h"

// One ad location of the settings: its name and one unit ID per source, in order.
struct ADLocationParam {
    Engine::String Key;
    std::vector<Engine::String> IDs;
};

class ADSetting : public SDKSettingBase<ADSetting> {
public:
    Engine::String AppID;  // for network back-ends
    std::vector<ADLocationParam> Banners;
    std::vector<ADLocationParam> Interstitials;
    std::vector<ADLocationParam> RewardedVideos;
};
