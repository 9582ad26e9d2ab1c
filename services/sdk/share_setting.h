#pragma once
#include "services/sdk/sdk_setting_base.h"

// Texts for sharing the game; authored for the share back-ends, read by no code here.
class ShareSetting : public SDKSettingBase<ShareSetting> {
public:
    Engine::String ShareUrl;
    Engine::String ShareTitle;
    Engine::String ShareDesc;
};
